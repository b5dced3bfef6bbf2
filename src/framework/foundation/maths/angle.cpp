#include "framework/foundation/maths/angle.h"

#include "base/format.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/maths/normal.h"

namespace Zelvoran::Maths {

Angle Angle::CalculateAngleBetween(Normal normal1, Normal normal2) { return Normal::AngleBetween(normal1, normal2); }

Angle Angle::CalculateAngleBetween(Base::Vector3 vector1, Base::Vector2 vector2) {
    return CalculateAngleBetween(Normal::FromNonNormalisedVector(vector1),
                                 Normal::FromNonNormalisedVector(vector2.x, vector2.y, 0));
}

std::string Angle::ToString() const { return Base::FormatNumber(ToDegrees(), "N1", Locale::CultureInfo()) + "°"; }

std::string EulerAngles::ToString() const { return Base::Concat("{", x, ", ", y, ", ", z, "}"); }

}
