/*
 * Gives an asset its update wrapper in OnEnable and takes it away in OnDisable or Dispose; both
 * can happen to one asset.
 */
#include "framework/core/vantor_scriptable_object.h"

#include "framework/foundation/reflection/type_helper.h"

REGISTER_TYPE(Zelvoran::VantorScriptableObject);

namespace Zelvoran {

void VantorScriptableObject::OnEnable() { CreateWrapper(); }

void VantorScriptableObject::OnDisable() { DisposeWrapper(); }

void VantorScriptableObject::Dispose() { DisposeWrapper(); }

std::string VantorScriptableObject::ToString() const { return Helper::TypeHelper::GetDebugString(*this); }

}
