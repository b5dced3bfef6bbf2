/*
 * Holds a collection either as a tag with JSON elements or as a live object with its
 * `CollectionType`; a non-null `type` marks the live form. Data from text starts as JSON, is
 * checked against its tag on construction, and becomes live when `As` first asks for a fitting
 * type. `ToJson` writes both forms in the same layout, which `FromJson` reads back.
 */
#include "template/saving/saved_collection.h"

#include <algorithm>

#include "base/parse.h"

namespace Template {
namespace {

using Kind = SavedCollection::Kind;

// `List<Int32>` gives `List`; a bare `List` has no bracket and is taken whole.
Kind KindOfTag(const std::string& tag) {
    const std::string name = tag.substr(0, tag.find('<'));
    for (const Kind kind : EnumValues<Kind>()) {
        if (name == EnumName(kind)) return kind;
    }
    throw FormatError("A saved game cannot hold a " + tag);
}

/// Only plain values are judged here; records and enumerations are when their type is asked for.
bool Fits(const Json& value, std::string_view typeName) {
    if (typeName == "String") return value.IsText();
    if (typeName == "Boolean") return value.IsBoolean();
    if (typeName == "Int64") return value.IsInteger();
    // A 64-bit value such as 3000000000 is refused here, so it cannot be cut down when the
    // collection is converted.
    if (typeName == "Int32") return value.IsInteger() && std::in_range<int32_t>(value.AsInteger());
    if (typeName == "Single" || typeName == "Double") {
        return value.IsNumber() || (value.IsText() && TryParseDouble(value.AsText()));
    }
    // Also reached with the empty name of a bare tag, so an untyped collection accepts any
    // element.
    return true;
}

/// Throws `FormatError` when the elements do not have the shape of the tag's kind.
bool AllFit(const Json& elements, const std::string& tag) {
    const bool isDictionary = KindOfTag(tag) == Kind::Dictionary;
    // In `Dictionary<String,Int32>` the comma is at 17 of 24 characters, so five characters from
    // 18 give `Int32`. Only a dictionary's values are judged, not its keys.
    const size_t before = tag.find(isDictionary ? ',' : '<');
    const std::string typeName = before == std::string::npos ? "" : tag.substr(before + 1, tag.size() - before - 2);
    const auto fits = [&](const Json& value) { return Fits(value, typeName); };
    return isDictionary ? std::ranges::all_of(elements.Members(), fits, &Json::Member::second)
                        : std::ranges::all_of(elements.Items(), fits);
}

}

// Keeps the address of the type, which therefore has to outlive this object.
SavedCollection::SavedCollection(const CollectionType& type, std::any collection)
    : tag(type.name()), type(&type), collection(std::move(collection)) {}

SavedCollection::SavedCollection(std::string newTag, Json newElements)
    : tag(std::move(newTag)), elements(std::move(newElements)) {
    if (!AllFit(elements, tag)) throw FormatError("A saved " + tag + " holds something else");
}

SavedCollection SavedCollection::FromJson(Json json) {
    // Taking the tag out leaves a dictionary with nothing but its own entries.
    const std::string tag = json.Take("$type").AsText();
    return {tag, KindOfTag(tag) == Kind::Dictionary ? std::move(json) : json.Take("$values")};
}

SavedCollection SavedCollection::Untyped(Kind kind, Json elements) {
    // Elements may also come wrapped as `ToJson` writes them; the tag is dropped and the list
    // unwrapped.
    if (elements.Find("$type")) elements.Take("$type");
    if (kind != Kind::Dictionary && elements.IsObject()) elements = elements.Take("$values");
    return {EnumName(kind), std::move(elements)};
}

Kind SavedCollection::KindOf(const CollectionType& type) { return KindOfTag(type.name()); }

Kind SavedCollection::GetKind() const { return KindOfTag(tag); }

Json SavedCollection::ToJson() const {
    Json contents = type ? Json::Parse(type->serialise(collection)) : elements;
    // A JSON list cannot carry a tag, so it is wrapped in an object, while a dictionary takes the
    // tag as its first member.
    if (contents.IsList()) return Json::Object({{"$type", tag}, {"$values", std::move(contents)}});
    contents.Members().emplace(contents.Members().begin(), "$type", tag);
    return contents;
}

const std::any* SavedCollection::As(const CollectionType& wanted) {
    // Types are compared by address, so one type has to be represented by one object throughout.
    if (type) return type == &wanted ? &collection : nullptr;

    const std::string wantedTag = wanted.name();
    // A bare `List` may become a `List<Int32>` if all its elements fit; a `List<String>` may not,
    // even when it is empty.
    const bool claimable = tag == EnumName(KindOf(wanted)) && AllFit(elements, wantedTag);
    if (tag != wantedTag && !claimable) return nullptr;
    std::any converted = wanted.deserialise(elements.ToString());
    // Nothing has been changed yet, so the JSON form remains.
    if (wanted.isNone(converted)) return nullptr;
    *this = SavedCollection(wanted, std::move(converted));
    return &collection;
}

}
