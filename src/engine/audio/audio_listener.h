#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The place from which spatial sounds are heard. Of several, the one enabled last counts.
class AudioListener : public Component {
public:
    /// The one volume over all sound, in 0..1.
    static float Volume();
    static void SetVolume(float value);

    void OnEnable() override;
    void OnDisable() override;
};

}
