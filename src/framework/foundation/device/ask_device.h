#pragma once

#include "base/errors.h"

namespace Zelvoran {

/// What `ask` gives, or `fallback` when the device cannot say; the failure is reported under `category`.
template <class Fact, class Ask>
Fact AskDevice(std::string_view category, Fact fallback, Ask ask) {
    Base::CatchAndReport(category, [&] { fallback = ask(); });
    return fallback;
}

}
