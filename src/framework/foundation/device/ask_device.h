#pragma once

#include "base/errors.h"

namespace Zelvoran {

/// What `ask` gives, or `fallback` when the device cannot say.
template <class Fact, class Ask>
Fact AskDevice(Fact fallback, Ask ask) {
    Base::CatchAndReport("Device", [&] { fallback = ask(); });
    return fallback;
}

}
