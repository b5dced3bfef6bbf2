#pragma once

#include "base/ordered_set.h"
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
DESCRIBE_FLAGS(SupportFeature, Manager, CrossPromotion, Banners, Unlocks, GenericMenu1, GenericMenu2, GenericMenu3,
               EarnEffect, HardCurrency, Campaign)

/// Selects by the features that the game supports, such as "Manager,EarnEffect". It asks the game every time, since a
/// purchase or an experiment may change the answer. The names follow the order in which the features came to be
/// supported. The flag operations of the base work on its own `bitmask`, which the state string does not read.
class UiDataStorageNodeSelectorSupport : public Ui::UiDataStorageNodeSelectorBitmaskEnumeration<SupportFeature> {
public:
    using Feature = SupportFeature;

    /// Asks the game of the node's panel. Throws `NotImplementedError` for a value that is no feature.
    bool IsFeatureSupported(Feature feature) const { return IsFeatureSupported(GameManager(), feature); }
    static bool IsFeatureSupported(const IdleTemplateGameManager& gameManager, Feature feature);
    /// Whether the set changed.
    bool RebuildFeatureSet() const { return RebuildFeatureSet(&GameManager()); }

    std::string CurrentStateString() const override { return CurrentStateStringFor(&GameManager()); }
    /// The state for that game; none supports nothing.
    const std::string& CurrentStateStringFor(const IdleTemplateGameManager* gameManager) const;

private:
    /// Throws while the node belongs to no panel of an idle game.
    const IdleTemplateGameManager& GameManager() const;
    bool RebuildFeatureSet(const IdleTemplateGameManager* gameManager) const;

    mutable OrderedSet<Feature> featureSet;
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
