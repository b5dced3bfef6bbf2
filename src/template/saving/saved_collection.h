#pragma once

#include "framework/foundation/saving/collection_type.h"
#include "template/prelude.h"

namespace Template {

/// A set, list or dictionary in a saved game. One that was read from text stays JSON until the first read of its type.
class SavedCollection {
public:
    enum class Kind { Dictionary, HashSet, List };

    /// Holds the very collection, so later changes to it are saved too.
    SavedCollection(const CollectionType& type, std::any collection);

    /// Reads what `ToJson` wrote. Throws `FormatError` for an unknown kind and for elements that belie the tag.
    static SavedCollection FromJson(Json json);
    /// One whose element types are not known, and which any type of its kind may claim. Throws `FormatError`.
    static SavedCollection Untyped(Kind kind, Json elements);
    static Kind KindOf(const CollectionType& type);
    Kind GetKind() const;
    Json ToJson() const;

    /// A `Shared` of that type, or null when the collection is of another.
    const std::any* As(const CollectionType& wanted);

private:
    SavedCollection(std::string tag, Json elements);

    /// The name of a `CollectionType`, or of a bare `Kind`.
    std::string tag;
    /// Either these,
    Json elements;
    /// or these two.
    const CollectionType* type = nullptr;
    std::any collection;
};

DESCRIBE_ENUM(SavedCollection::Kind, Dictionary, HashSet, List)

}
