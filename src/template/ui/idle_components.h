#pragma once

#include "base/reflection.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/populators/ui_prefab_instance.h"
#include "template/prelude.h"

namespace Template {

class IdleTemplateGameManager;

enum class SupportFeature {
    Manager,
    CrossPromotion,
    Banners,
    Unlocks,
    GenericMenu1,
    GenericMenu2,
    GenericMenu3,
    EarnEffect,
    HardCurrency,
    Campaign
};
DESCRIBE_ENUM(SupportFeature, Manager, CrossPromotion, Banners, Unlocks, GenericMenu1, GenericMenu2, GenericMenu3,
              EarnEffect, HardCurrency, Campaign)

/// Selects by the features that the game supports, such as "Manager,EarnEffect". It asks the game every time, since a
/// purchase or an experiment may change the answer.
class UiDataStorageNodeSelectorSupport : public Ui::UiDataStorageNodeSelector {
public:
    using Feature = SupportFeature;

    /// Throws `NotImplementedError` for a value that is no feature.
    static bool IsFeatureSupported(const IdleTemplateGameManager& gameManager, Feature feature);

    std::vector<std::string> StateStringList() const override;
    /// Empty while the node belongs to no panel.
    std::string CurrentStateString() const override;
    /// The state for that game; none supports nothing.
    const std::string& CurrentStateStringFor(const IdleTemplateGameManager* gameManager) const;
    void SetCurrentStateString(const std::string&) override {
        throw InvalidOperationError("Set the state with 'AddState() or RemoveState()'");
    }

private:
    /// Whether the set changed.
    bool RebuildFeatureSet(const IdleTemplateGameManager* gameManager) const;

    /// One bit for each feature, by its value.
    mutable uint32_t featureSet = 0;
    mutable std::string cachedCurrentStateString;
};

/// The base of the template's menus that are made from a template object.
class IdleTemplateGenericMenu : public Ui::UiPrefabInstance {
public:
    /// Empty until the menu has been initialised.
    const Ref<IdleTemplateGameManager>& GameManager() const { return gameManager; }
    virtual void Close() {}

protected:
    void OnInitialise() override;

private:
    Ref<IdleTemplateGameManager> gameManager;
};

}
