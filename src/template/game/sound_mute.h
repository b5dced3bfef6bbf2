#pragma once

#include "framework/core/disposable.h"
#include "template/prelude.h"

namespace Template {

class BasicTemplateGameManager;

/// A hold of the game's silence: the sound stays off while any of them lives.
class SoundMute : public IDisposable {
public:
    explicit SoundMute(BasicTemplateGameManager& manager);

    /// Releases the hold; again, or after the manager has gone, it does nothing.
    void Dispose() override;

    const Ref<BasicTemplateGameManager> Manager;
};

}
