#pragma once

#include "framework/core/manager.h"

namespace Zelvoran {

class SaveGameManager;
namespace Hierarchy {
class SceneInitialiser;
}

/// The hooks of a debug menu. The game ships without the menu, so they do nothing.
class DebugManager : public Manager {
public:
    enum class OptionFlag { None = 0, HideValue = 1, UseSubOption = 2, CloseWhenPressed = 4 };

    /// These mark described members for the menu.
    struct OptionAttribute {
        std::string Name;
        OptionFlag Flags = OptionFlag::None;
        std::string ToggleName;
        std::string DisplayFormat;
        int Order = 0;
    };
    struct ValuesAttribute {
        std::string Name;
    };
    struct RangeAttribute {
        float Minimum = 0;
        float Maximum = 0;
    };
    struct EditFieldAttribute {
        std::string Title;
        int MaximumCharacters = 0;
    };

    std::string Title;
    std::string CustomWatermark;

    Ref<Hierarchy::SceneInitialiser> GetSceneInitialiser() const;
    Ref<SaveGameManager> GetSaveGameManager() const;

    void RegisterObject(const Tracked& /*debugObject*/, std::string_view /*debugObjectName*/ = {}) {}
    void UnregisterObject(const Tracked& /*debugObject*/) {}
    void CompleteReset(bool /*clearPreferences*/) {}
    void Quit() {}
};

DESCRIBE_FLAGS(DebugManager::OptionFlag, None, HideValue, UseSubOption, CloseWhenPressed)
FLAG_OPERATORS(DebugManager::OptionFlag)

}
