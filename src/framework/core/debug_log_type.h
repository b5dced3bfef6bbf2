#pragma once

namespace Zelvoran {

/// Marks a registered class whose full name is a log category.
struct IDebugLogType {};

}
