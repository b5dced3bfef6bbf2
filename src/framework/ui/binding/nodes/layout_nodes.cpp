/*
 * Registers the layout nodes and describes their fields for reflection, with no other behaviour.
 */
#include "framework/ui/binding/nodes/layout_nodes.h"

#include "base/reflection.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeLayoutElement);
REGISTER_TYPE(UiDataStorageNodeLayoutGroup);
REGISTER_TYPE(UiDataStorageNodeRadialLayoutGroup);
REGISTER_TYPE(UiDataStorageNodeAspectRatioFitter);

// The described names are plain strings apart from the members, so renaming a member in code does
// not change the name under which reflection knows it. A new member stays unknown to reflection
// until it gets a line here.
void UiDataStorageNodeLayoutElement::Describe(Reflect<UiDataStorageNodeLayoutElement>& type) {
    type.Field("ignoreLayout", &UiDataStorageNodeLayoutElement::ignoreLayout);
    type.Field("minimumWidth", &UiDataStorageNodeLayoutElement::minimumWidth);
    type.Field("minimumHeight", &UiDataStorageNodeLayoutElement::minimumHeight);
    type.Field("preferredWidth", &UiDataStorageNodeLayoutElement::preferredWidth);
    type.Field("preferredHeight", &UiDataStorageNodeLayoutElement::preferredHeight);
    type.Field("flexibleWidth", &UiDataStorageNodeLayoutElement::flexibleWidth);
    type.Field("flexibleHeight", &UiDataStorageNodeLayoutElement::flexibleHeight);
    type.Field("layoutPriority", &UiDataStorageNodeLayoutElement::layoutPriority);
}

void UiDataStorageNodeLayoutGroup::Describe(Reflect<UiDataStorageNodeLayoutGroup>& type) {
    type.Field("childAlignment", &UiDataStorageNodeLayoutGroup::childAlignment);
}

void UiDataStorageNodeRadialLayoutGroup::Describe(Reflect<UiDataStorageNodeRadialLayoutGroup>& type) {
    type.Field("rotation", &UiDataStorageNodeRadialLayoutGroup::rotation);
}

// Mode and ratio are described as two independent fields. Nothing here demands one when the other
// is given, or checks the range of the ratio.
void UiDataStorageNodeAspectRatioFitter::Describe(Reflect<UiDataStorageNodeAspectRatioFitter>& type) {
    type.Field("aspectMode", &UiDataStorageNodeAspectRatioFitter::aspectMode);
    type.Field("aspectRatio", &UiDataStorageNodeAspectRatioFitter::aspectRatio);
}

}
