/*
 * Changes one property of a UI element, such as its position, height, edges or animation clip, to
 * suit the display and screen orientation. The scene controller gathers the adjusters at wake,
 * then calls AdjustUi on them at start and after a turn of the screen. AdjustUi, in the generic
 * base, writes the authored value back through SetUiValue and hands the first matching entry to
 * ApplyAdjustDelta. An adjuster must have woken before that, since waking caches its component and
 * records the authored value.
 */
#include "framework/ui/widgets/ui_adjust.h"

#include "base/reflection.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/ui/populators/ui_animate_populator.h"

namespace Zelvoran::Ui::UiAdjust {

// Only concrete types are registered. UiAdjustFloat and UiAdjustVector3 leave the component access
// abstract, so no object can carry them.
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustAnchoredPosition);
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustLocalPosition);
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustRectHeight);
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustCanvasScalerWidthHeightMatch);
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustUiAnchor);
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustAnimation);
REGISTER_TYPE(Zelvoran::Ui::UiAdjust::UiAdjustSceneController);

// The derived entry types in the header have an empty Describe, so the three fields they inherit
// are described here alone.
template <class T>
void UiAdjustGeneric<T>::AdjustInfo::Describe(Reflect<AdjustInfo>& type) {
    type.Field("adjustType", &AdjustInfo::adjustType);
    type.Field("screenOrientation", &AdjustInfo::screenOrientation);
    type.Field("adjustDelta", &AdjustInfo::adjustDelta);
}

// The template's Describe is defined in this source file, so other files can link to it only for
// the value types instantiated here. An adjuster for a new value type needs its own line.
template struct UiAdjustGeneric<float>::AdjustInfo;
template struct UiAdjustGeneric<Vector3>::AdjustInfo;
template struct UiAdjustGeneric<AnchorInfo>::AdjustInfo;
template struct UiAdjustGeneric<Shared<Engine::AnimationClip>>::AdjustInfo;

namespace {

/// The adjusters cannot run without the component they change, which content puts on the same object.
template <class T>
Ref<T> Required(const Engine::Component& adjuster) {
    Ref<T> found = adjuster.GetGameObject().template GetComponent<T>();
    // Failing while the component is being cached names the object at fault. The accessors below
    // use the cached reference without checking it.
    if (!found) {
        throw InvalidOperationError(adjuster.GetGameObject().Name() + " has no " + TypeOf<T>().Name() + " to adjust");
    }
    return found;
}

}

void UiAdjustFloat::Describe(Reflect<UiAdjustFloat>& type) { type.Field("adjustInfos", &UiAdjustFloat::adjustInfos); }

void UiAdjustVector3::Describe(Reflect<UiAdjustVector3>& type) {
    type.Field("adjustInfos", &UiAdjustVector3::adjustInfos);
}

// Anchored position

const TypeInfo* UiAdjustAnchoredPosition::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }
void UiAdjustAnchoredPosition::CacheUiComponent() { cachedRectTransform = Required<Engine::RectTransform>(*this); }
// The anchored position has two dimensions, so z is filled with 0 here and dropped again on the
// way back.
Vector3 UiAdjustAnchoredPosition::CurrentUiValue() const {
    const Vector2 position = cachedRectTransform->AnchoredPosition();
    return {position.x, position.y, 0};
}
void UiAdjustAnchoredPosition::SetUiValue(Vector3 setValue) {
    cachedRectTransform->SetAnchoredPosition({setValue.x, setValue.y});
}
// Adds to the current position, which is the authored one only because AdjustUi has just reset it.
// Authored (10, 20) with a delta of (0, -5) gives (10, 15), however often the adjustment runs.
void UiAdjustAnchoredPosition::ApplyAdjustDelta(Vector3 deltaAdjust) {
    cachedRectTransform->SetAnchoredPosition(cachedRectTransform->AnchoredPosition() +
                                             Vector2{deltaAdjust.x, deltaAdjust.y});
}

// Local position

const TypeInfo* UiAdjustLocalPosition::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }
void UiAdjustLocalPosition::CacheUiComponent() { cachedRectTransform = Required<Engine::RectTransform>(*this); }
Vector3 UiAdjustLocalPosition::CurrentUiValue() const { return cachedRectTransform->LocalPosition(); }
void UiAdjustLocalPosition::SetUiValue(Vector3 setValue) { cachedRectTransform->SetLocalPosition(setValue); }
// Unlike the anchored position, the local position takes the delta's z as well.
void UiAdjustLocalPosition::ApplyAdjustDelta(Vector3 deltaAdjust) {
    cachedRectTransform->SetLocalPosition(cachedRectTransform->LocalPosition() + deltaAdjust);
}

// Rectangle height

const TypeInfo* UiAdjustRectHeight::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }
void UiAdjustRectHeight::CacheUiComponent() { cachedRectTransform = Required<Engine::RectTransform>(*this); }
float UiAdjustRectHeight::CurrentUiValue() const { return cachedRectTransform->SizeDelta().y; }
// The width is read at the moment of writing, so a width set by other code since wake survives the
// reset.
void UiAdjustRectHeight::SetUiValue(float setValue) {
    cachedRectTransform->SetSizeDelta({cachedRectTransform->SizeDelta().x, setValue});
}
void UiAdjustRectHeight::ApplyAdjustDelta(float deltaAdjust) {
    const Vector2 size = cachedRectTransform->SizeDelta();
    cachedRectTransform->SetSizeDelta({size.x, size.y + deltaAdjust});
}

// Canvas scaler weight

void UiAdjustCanvasScalerWidthHeightMatch::CacheUiComponent() {
    cachedCanvasScaler = Required<Engine::CanvasScaler>(*this);
}
float UiAdjustCanvasScalerWidthHeightMatch::CurrentUiValue() const { return cachedCanvasScaler->MatchWeight(); }
void UiAdjustCanvasScalerWidthHeightMatch::SetUiValue(float setValue) { cachedCanvasScaler->SetMatchWeight(setValue); }
// Replaces the weight that the reset has just restored: authored 0.5 with an entry of 1 ends at 1,
// not 1.5. Without a matching entry this is not called and 0.5 stays.
void UiAdjustCanvasScalerWidthHeightMatch::ApplyAdjustDelta(float deltaAdjust) {
    cachedCanvasScaler->SetMatchWeight(deltaAdjust);
}

// Edge offsets

void UiAdjustUiAnchor::Describe(Reflect<UiAdjustUiAnchor>& type) {
    type.Field("adjustInfos", &UiAdjustUiAnchor::adjustInfos);
}
const TypeInfo* UiAdjustUiAnchor::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }
void UiAdjustUiAnchor::CacheUiComponent() { cachedRectTransform = Required<Engine::RectTransform>(*this); }
// The lower offset holds left and bottom, the upper one right and top. SetUiValue has to use the
// same pairing, or the reset would not restore the authored edges.
AnchorInfo UiAdjustUiAnchor::CurrentUiValue() const {
    const Vector2 lower = cachedRectTransform->OffsetMin();
    const Vector2 upper = cachedRectTransform->OffsetMax();
    return {.left = lower.x, .right = upper.x, .top = upper.y, .bottom = lower.y};
}
void UiAdjustUiAnchor::SetUiValue(AnchorInfo setValue) {
    cachedRectTransform->SetOffsetMin({setValue.left, setValue.bottom});
    cachedRectTransform->SetOffsetMax({setValue.right, setValue.top});
}
// The deltas are added to the offsets, not taken as insets: to bring both sides in by 30, an entry
// needs left 30 and right -30.
void UiAdjustUiAnchor::ApplyAdjustDelta(AnchorInfo deltaAdjust) {
    cachedRectTransform->SetOffsetMin(cachedRectTransform->OffsetMin() + Vector2{deltaAdjust.left, deltaAdjust.bottom});
    cachedRectTransform->SetOffsetMax(cachedRectTransform->OffsetMax() + Vector2{deltaAdjust.right, deltaAdjust.top});
}

// Animation clip

void UiAdjustAnimation::Describe(Reflect<UiAdjustAnimation>& type) {
    type.Field("adjustInfos", &UiAdjustAnimation::adjustInfos);
}
void UiAdjustAnimation::CacheUiComponent() {
    animationComponent = Required<Engine::ClipPlayer>(*this);
    uiAnimatePopulator = Required<UiAnimatePopulator>(*this);
}
Shared<Engine::AnimationClip> UiAdjustAnimation::CurrentUiValue() const { return animationComponent->Clip(); }
// Clips cannot be added up, so resetting and applying are the same operation. When an entry
// matches, the authored clip is therefore started first and then replaced by the entry's clip.
void UiAdjustAnimation::SetUiValue(Shared<Engine::AnimationClip> setValue) { ApplyAdjustDelta(std::move(setValue)); }
void UiAdjustAnimation::ApplyAdjustDelta(Shared<Engine::AnimationClip> deltaAdjust) {
    animationComponent->SetClip(deltaAdjust);
    // Starting rewinds the clip, so the populator's time is given after it.
    if (!animationComponent->Play()) return;
    const auto& node = uiAnimatePopulator->AnimationDataStorageNode();
    // Without a storage node there is no playback time to take over, so the clip shows its
    // beginning.
    animationComponent->State(deltaAdjust->Name()).normalisedTime = node ? node->NormalizedPlaybackTime() : 0;
    // Applies the pose for the time just set, without waiting for the next animation update.
    animationComponent->Sample();
}

// Scene controller

void UiAdjustSceneController::Describe(Reflect<UiAdjustSceneController>& type) {
    type.Field("forceAdjustType", &UiAdjustSceneController::forceAdjustType);
}

bool UiAdjustSceneController::DeviceIsIPhoneX() { return Helper::DeviceHelper::IsIPhoneX(); }

void UiAdjustSceneController::OnWake() {
    VantorBehaviour::OnWake();
    hasForcedScreenOrientation = false;
    // Recorded now so that the first frame does not repeat the refresh made at start, unless the
    // screen has turned in between.
    lastRecordedScreenOrientation = Engine::Screen::Orientation();
    CacheUiAdjustBehaviours();
}

// Adjusters record their authored values in their own OnWake. Refreshing from this object's OnWake
// could reach one that has not woken and has no component yet.
void UiAdjustSceneController::OnStart() { RefreshUiPositions(); }

void UiAdjustSceneController::OnFrame() {
    if (hasForcedScreenOrientation) return;
    const ScreenOrientation orientation = Engine::Screen::Orientation();
    if (orientation == lastRecordedScreenOrientation) return;
    RefreshUiPositions();
    lastRecordedScreenOrientation = orientation;
}

// A forced type takes precedence over the device check. With neither, this returns before touching
// the adjusters, so elements keep their present values and are not reset.
void UiAdjustSceneController::RefreshUiPositions() {
    UiAdjustDisplayType adjustType = forceAdjustType;
    if (adjustType == UiAdjustDisplayType::None) {
        if (!DeviceIsIPhoneX()) return;
        adjustType = UiAdjustDisplayType::iPhoneX;
    }
    AdjustUiPositions(adjustType, Engine::Screen::Orientation());
}

// Adjusters without an entry for this orientation are called too, because the call is what returns
// them to their authored value after a turn.
void UiAdjustSceneController::AdjustUiPositions(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation) {
    for (const Ref<UiAdjustComponent>& adjuster : cachedUiAdjustComponents) {
        if (adjuster) adjuster->AdjustUi(adjustType, screenOrientation);
    }
}

// Runs only at wake, so adjusters added to the scene later are not in the list. Without a scene
// the list stays empty and a refresh has no effect.
void UiAdjustSceneController::CacheUiAdjustBehaviours() {
    cachedUiAdjustComponents.clear();
    const Ref<Engine::Scene>& scene = GetGameObject().GetScene();
    if (!scene) return;
    // Walking all the roots reaches adjusters anywhere in the scene, not just those below the
    // controller.
    for (const Shared<Engine::GameObject>& root : scene->Roots()) {
        for (Ref<UiAdjustComponent>& found : root->GetComponentsInChildren<UiAdjustComponent>()) {
            cachedUiAdjustComponents.push_back(std::move(found));
        }
    }
}

}
