/*
 * Both lookups start from the manager's initialiser: one casts it to the scene's type, the other
 * asks that for its save-game manager.
 */
#include "framework/foundation/debug_manager.h"

#include "framework/core/scenes/scene_initialiser.h"

REGISTER_TYPE(Zelvoran::DebugManager);

namespace Zelvoran {

Ref<SceneInitialiser> DebugManager::GetSceneInitialiser() const { return GetInitialiser().As<SceneInitialiser>(); }

Ref<SaveGameManager> DebugManager::GetSaveGameManager() const { return GetSceneInitialiser()->GetSaveGameManager(); }

}
