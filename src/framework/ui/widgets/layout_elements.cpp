/*
 * Registers the layout elements and runs what changes in them with time or device. Converted sizes
 * are not stored: the getters derive them from the authored ones on every read. Expand and
 * Contract only set a target; OnFrame moves the expansion towards it and marks the element dirty,
 * so that the layout reads the new sizes.
 */
#include "framework/ui/widgets/layout_elements.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/scene/time.h"
#include "framework/foundation/device/device_helper.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ScaledLayoutElement);
REGISTER_TYPE(Zelvoran::Ui::ResizableLayoutElement);
REGISTER_TYPE(Zelvoran::Ui::PixelLayoutElement);
REGISTER_TYPE(Zelvoran::Ui::PointLayoutElement);
REGISTER_TYPE(Zelvoran::Ui::IPhoneXNotchLayoutElement);

void ScaledLayoutElement::Describe(Reflect<ScaledLayoutElement>& type) { DescribeScale(type); }

void ResizableLayoutElement::Describe(Reflect<ResizableLayoutElement>& type) {
    type.Field("expansion", &ResizableLayoutElement::expansion);
    type.Field("targetExpansion", &ResizableLayoutElement::targetExpansion);
    type.Field("moveSpeed", &ResizableLayoutElement::moveSpeed);
    type.Method("Expand", &ResizableLayoutElement::Expand);
    type.Method("Contract", &ResizableLayoutElement::Contract);
}

void ResizableLayoutElement::Expand() {
    targetExpansion = 1;
    if (std::abs(expansion - 1) <= epsilon) return;
    expansion = 0;
    active = true;
}

// Closes from wherever the expansion stands, so a half-open element does not jump.
void ResizableLayoutElement::Contract() {
    targetExpansion = 0;
    if (std::abs(expansion) > epsilon) active = true;
}

void ResizableLayoutElement::OnFrame() {
    if (!active) return;
    const float seconds = deltaTimeFunction ? deltaTimeFunction() : Engine::Time::Delta();
    expansion = MoveTowards(expansion, targetExpansion, moveSpeed * seconds);
    if (std::abs(targetExpansion - expansion) < epsilon) {
        // Cleared before the event, so that a handler calling Expand or Contract can start the
        // next movement.
        active = false;
        ElementHasResized(targetExpansion);
    } else {
        ElementIsResizing(expansion);
    }
    SetDirty();
}

void PixelLayoutElement::Describe(Reflect<PixelLayoutElement>& type) {
    type.Field("canvas", &PixelLayoutElement::canvas).Required();
}

// With a screen of 480 dpi and a point density of 160, a point is 3 pixels; at a canvas factor of
// 2, 10 points become 10 / 2 * 3 = 15 units. Until OnEnable has read the density, the factor is 1.
float PointLayoutElement::Scale() const {
    return devicePointDpi > epsilon ? Helper::DeviceHelper::ScreenDpi() / devicePointDpi : 1;
}

void PointLayoutElement::OnEnable() {
    PixelLayoutElement::OnEnable();
    devicePointDpi = Helper::DeviceHelper::PointDpi();
}

void IPhoneXNotchLayoutElement::Describe(Reflect<IPhoneXNotchLayoutElement>& type) {
    type.Field("placement", &IPhoneXNotchLayoutElement::placement);
    type.Field("orientation", &IPhoneXNotchLayoutElement::orientation);
}

}
