#pragma once

namespace Zelvoran::Pattern {

/// Something that can be held by a count of references.
class IReferenceCount {
public:
    virtual ~IReferenceCount() = default;

    virtual int GetReferenceCount() const = 0;
    virtual void Acquire() = 0;
    virtual void Release() = 0;
};

}
