#pragma once

#include <string>

#include "framework/core/disposable.h"
#include "framework/prelude.h"

namespace Engine {
class Sprite;
}

namespace Zelvoran::Ui {

/// Keeps its object inactive for as long as anybody holds one of its handles.
class GameObjectDisabler : public Engine::Component {
public:
    static void Describe(Reflect<GameObjectDisabler>& type);

    class Handle : public Tracked, public IDisposable {
    public:
        explicit Handle(Action<Handle&> disposedAction) : DisposedAction(std::move(disposedAction)) {}
        /// Throws `InvalidOperationError` the second time.
        void Dispose() override { DisposedAction(*this); }

    private:
        Action<Handle&> DisposedAction;
    };

    /// Matches the disabler to an entry of a prefab node's `enableList`.
    const std::string& Id() const { return id; }
    bool Disabled() const { return !handleSet.empty(); }
    [[nodiscard]] Shared<Handle> Disable();

private:
    void OnHandleDisposed(Handle& handle);

    std::string id;
    OrderedSet<Ref<Handle>> handleSet;
};

/// Turns its object about its forward axis, on scaled time.
class UiSpinner : public Engine::Component {
public:
    static void Describe(Reflect<UiSpinner>& type);

    /// In degrees a second.
    float speed = 1;

    void OnFrame() override;
};

/// On the root of a template, lets an image-reference node load a sprite by the template's name.
class SpriteReference : public Engine::Component {
public:
    static void Describe(Reflect<SpriteReference>& type);

    Shared<Engine::Sprite> sprite;
};

/// Marks a scene for build tools; it does nothing in the running game.
class AddSceneToBuild : public Engine::Component {};

}
