#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// Clips the graphics below its object, and hits on them, to its rectangle on the screen.
class RectMask : public UiComponent, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) override {
        return GetRectTransform().ContainsScreenPoint(screenPoint, camera);
    }
};

/// A graphic that draws nothing and is hit all the same.
class HitArea : public Graphic {
protected:
    void FillMesh(MeshBuilder&) override {}
};

}
