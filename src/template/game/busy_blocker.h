#pragma once

#include "framework/core/disposable.h"
#include "template/prelude.h"

namespace Template {

class BasicTemplateGameManager;

/// One hold of the busy panel, from `BasicTemplateGameManager::SetBusy`. Disposing it hands it back.
class BusyBlocker : public IDisposable {
public:
    explicit BusyBlocker(BasicTemplateGameManager& owner);

    void Dispose() override;

    const Ref<BasicTemplateGameManager> manager;
};

}
