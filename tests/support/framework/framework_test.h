#pragma once

#include "framework/core/manager.h"
#include "framework/core/notifications/notification_manager.h"
#include "support/engine/runtime_test.h"

namespace Testing {

/// A `RuntimeTest` with a running initialiser.
///
///     Boot<SceneManager, AssetManager>();
///     GetManager<AssetManager>()->LoadAsset<Sprite>(...);
class FrameworkTest : public RuntimeTest {
public:
    /// Starts an initialiser that acquires the execution manager, the event bus and then these managers, and runs
    /// frames until they have started. Call it again after `Relaunch`, or to hand the managers over to a new one.
    template <class... Managers>
    void Boot() {
        BootWith({&TypeOf<Managers>()...});
    }
    void BootWith(std::vector<const TypeInfo*> managers);
    /// The same with a `SceneInitialiser`, for managers that need its scene, asset, debug or save-game manager. The
    /// last is the first of the list that is one. The asset phases have run on return, unless a manager's loads hold
    /// them up. Once for each launch.
    template <class... Managers>
    void BootScene(const std::string& assetSceneName = "") {
        BootSceneWith({&TypeOf<Managers>()...}, assetSceneName);
    }
    void BootSceneWith(std::vector<const TypeInfo*> managers, const std::string& assetSceneName = "");

    template <class T>
    Ref<T> GetManager() const {
        return initialiser->GetManager<T>();
    }
    Zelvoran::NotificationManager& Bus() const { return *initialiser->GetNotificationManager(); }

    Ref<Zelvoran::Initialiser> initialiser;
};

}
