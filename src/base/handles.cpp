/*
 * Throws the exceptions for failed handle access and casts, naming the types.
 */
#include "base/handles.h"

#include "base/type_name.h"

namespace Base::Detail {

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = SourceNameOf(pointerType);
    // Drops the star, since the type passed in is a pointer.
    name.pop_back();
    throw NullReferenceError("There is no " + name + " behind this reference");
}

void ThrowBadCast(const std::type_info& from, const std::type_info& to) {
    throw InvalidCastError("Cannot cast " + SourceNameOf(from) + " to " + SourceNameOf(to));
}

}
