#pragma once

namespace Zelvoran {

/// Something that is ended explicitly. `Dispose` may raise events and throw, so no destructor calls it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}
