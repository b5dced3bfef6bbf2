/*
 * Answers which optional features the running game has, as a string that selector nodes can match.
 * The node reaches the game through its panel's manager and initialiser, asks about each feature,
 * and keeps the supported ones in a set from which the state string is built. The generic menu
 * looks up the same game once, when it is initialised.
 */
#include "template/ui/idle_components.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/ui/binding/ui_manager.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/startup/idle_template_initialiser.h"

namespace Template {

REGISTER_TYPE(UiDataStorageNodeSelectorSupport);
REGISTER_TYPE(IdleTemplateGenericMenu);

namespace {

// Gives an empty reference when there is no manager or its initialiser is not that of an idle
// game, whereas the selector's `GameManager` throws.
Ref<IdleTemplateGameManager> GameManagerOf(const Ref<Ui::UiManager>& manager) {
    if (!manager) return {};
    const auto initialiser = manager->GetInitialiser().As<IdleTemplateInitialiser>();
    return initialiser ? initialiser->GetGameManager() : nullptr;
}

}

bool UiDataStorageNodeSelectorSupport::IsFeatureSupported(const IdleTemplateGameManager& gameManager, Feature feature) {
    switch (feature) {
        case Feature::Manager: return gameManager.SupportsManager();
        case Feature::CrossPromotion: return gameManager.SupportsCrossPromotion();
        case Feature::Banners: return gameManager.SupportsBanners();
        case Feature::Unlocks: return gameManager.SupportsUnlocks();
        case Feature::GenericMenu1: return gameManager.SupportsGenericMenu1();
        case Feature::GenericMenu2: return gameManager.SupportsGenericMenu2();
        case Feature::GenericMenu3: return gameManager.SupportsGenericMenu3();
        case Feature::EarnEffect: return gameManager.SupportsEarnEffect();
        // The store decides it: a game that sells anything shows its gems.
        case Feature::HardCurrency: return gameManager.SupportsIaps();
        case Feature::Campaign: return gameManager.SupportsCampaign();
    }
    // The switch has no default, so a number outside the enumeration lands here: 42 reports "42 is
    // not yet supported".
    throw NotImplementedError(Concat(static_cast<int>(feature), " is not yet supported"));
}

const IdleTemplateGameManager& UiDataStorageNodeSelectorSupport::GameManager() const {
    return *GetManager()->GetInitialiser().Cast<IdleTemplateInitialiser>()->GetGameManager().operator->();
}

const std::string& UiDataStorageNodeSelectorSupport::CurrentStateStringFor(
    const IdleTemplateGameManager* gameManager) const {
    // The string is joined again only when the set has changed. At first both are empty and so
    // agree. The returned reference is to the cache, so a later call can change the text that a
    // caller still holds.
    if (RebuildFeatureSet(gameManager)) {
        std::vector<std::string> names;
        for (const Feature feature : featureSet) names.push_back(EnumName(feature));
        cachedCurrentStateString = Join(names, ",");
    }
    return cachedCurrentStateString;
}

bool UiDataStorageNodeSelectorSupport::RebuildFeatureSet(const IdleTemplateGameManager* gameManager) const {
    bool changed = false;
    // Every feature is visited even after a change is found, because adding and removing are what
    // keep the set right. With no game, each one counts as unsupported and the set empties.
    for (const Feature feature : EnumValues<Feature>()) {
        const bool supported = gameManager && IsFeatureSupported(*gameManager, feature);
        changed |= supported ? featureSet.Add(feature) : featureSet.Remove(feature);
    }
    return changed;
}

void IdleTemplateGenericMenu::OnInitialise() {
    Ui::UiPrefabInstance::OnInitialise();
    gameManager = GameManagerOf(GetManager());
}

}
