#pragma once

#include <vector>

#include "base/handles.h"

namespace Engine {

using namespace Base;

class CameraSelector;
class VirtualCamera;

/// The enabled virtual cameras and selectors, which it moves on after the late hooks.
class CameraRig : public Tracked {
public:
    CameraRig();

    Ref<VirtualCamera> Live() const;

    /// In the order in which they were enabled.
    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraSelector>> selectors;

private:
    void Advance();
};

}
