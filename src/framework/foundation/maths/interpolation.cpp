#include "framework/foundation/maths/interpolation.h"

#include "base/type_info.h"

namespace Zelvoran::Maths {

REGISTER_TYPE(BaseInterpolator);
REGISTER_TYPE(BaseInterpolatorErrorCorrection);

}
