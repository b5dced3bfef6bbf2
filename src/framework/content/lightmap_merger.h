#pragma once

#include "framework/prelude.h"

namespace Zelvoran::Utilities {

/// Gives every active mesh renderer at and below its object the authored place in the baked light when enabled, and
/// removes itself on its first frame.
class LightmapMerger : public Engine::Component {
public:
    static void Describe(Reflect<LightmapMerger>& type);

    void OnEnable() override;
    void OnFrame() override;

    float scaleInLightmap = 1;
    /// -1 leaves the renderers as they are.
    int lightMapIndex = -1;
    /// Scale x and y, then offset x and y, within the lightmap.
    Vector4 lightmapScaleOffset{};
};

}
