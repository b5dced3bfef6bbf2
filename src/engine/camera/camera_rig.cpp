/*
 * Steps the enabled cameras and selectors in their own frame phase. Cameras go first, so that a
 * selector reads places already updated for this frame.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/camera_selector.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Engine {

CameraRig::CameraRig() { Runtime::Current().Phase(FramePhase::CameraRig).Add(this, &CameraRig::Advance); }

Ref<VirtualCamera> CameraRig::Live() const {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : cameras) {
        // Taking equals lets the later one win: priorities 10, 20, 20 give the third.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void CameraRig::Advance() {
    for (const Ref<VirtualCamera>& camera : cameras) camera->Advance(Time::Delta());
    for (const Ref<CameraSelector>& selector : selectors) selector->Advance(Time::Delta());
}

}
