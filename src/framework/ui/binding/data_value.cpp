/*
 * Compiles the kinds of data value the UI uses, so that other files need only the declarations,
 * and holds the parts that do not depend on the value type. It also keeps a localised value's
 * converter, constant and run-time string in step.
 */
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_clip.h"
#include "framework/content/cache/cache_url.h"
#include "framework/ui/binding/data_value_definitions.h"

namespace Zelvoran::Ui {

// The number 5 becomes {"constant": 5}, and so does an object without one of the three keys. An
// empty object stays as it is and so gives neither a constant nor a link.
Json DataValues::ExpandShorthand(const Json& written) {
    const bool isWrittenOut = written.IsObject() && (written.Members().empty() || written.Find("constant") ||
                                                     written.Find("link") || written.Find("shaderName"));
    return isWrittenOut ? written : Json::Object({{"constant", written}});
}

void DataValues::ThrowUnassigned() {
    throw InvalidOperationError(
        "Value has not been set. Either use the element's default value or check the value of 'Assigned' to see is a "
        "value is set");
}

// Instantiates value and node together, since `DataValue` calls the methods of its linked node.
#define UI_INSTANTIATE_VALUE(Name, Type) \
    template class DataValue<Type>;      \
    template class UiDataStorageNodeValue<Type>;
UI_PLAIN_VALUE_NODES(UI_INSTANTIATE_VALUE)
UI_INSTANTIATE_VALUE(UiDataStorageNodeStringValue, std::string)
UI_INSTANTIATE_VALUE(UiDataStorageNodeLocalisationValue, LocalisationString)
template class UiDataStorageNodeValue<ConstantString>;

void CacheUrlValue::SetEmpty() { SetValue(MakeShared<Cache::CacheUrl>()); }

void LocalisationValue::Initialise(Ref<ILocalisationConverter> localisationConverter) {
    // Stored first because `SetValue` builds its strings from it.
    Converter = std::move(localisationConverter);
    if (constantValue) constantValue->Initialise(Converter);
    currentValue.Initialise(Converter);
}

void LocalisationValue::Refresh() {
    if (constantValue) constantValue->Refresh();
    currentValue.Refresh();
}

void LocalisationValue::SetValue(LocalisationString value) {
    // Only the key is taken over; the converter is always this value's own.
    const LocalisationString held(Converter, value.Key());
    // After an `Unset` the old string stays in place, so that `Assign` sees the step from nothing
    // to something and reports a change.
    if (!holdsNothing) currentValue = held;
    DataValue::SetValue(held);
}

}
