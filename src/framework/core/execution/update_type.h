#pragma once

#include "base/enumeration.h"

namespace Zelvoran {
namespace Execution {

enum class UpdateType { Update, LateUpdate, FixedUpdate };
DESCRIBE_ENUM(UpdateType, Update, LateUpdate, FixedUpdate)

/// What an update callback answers: whether it wants the next tick too.
enum class UpdateState { Updating, Finished };
DESCRIBE_ENUM(UpdateState, Updating, Finished)

}

using Execution::UpdateState;
using Execution::UpdateType;

}
