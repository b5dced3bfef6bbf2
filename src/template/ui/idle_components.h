#pragma once

#include "base/reflection.h"
#include "engine/animation/particle_system.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/populators/ui_prefab_instance.h"
#include "template/prelude.h"
#include "template/utilities/pool.h"

namespace Engine {
class Animator;
}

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

/// Coins that fly from a place in the world to the counter. Each particle that arrives reports the whole amount.
class EarnEffect : public Engine::Component, public IPooledObject, public Engine::ParticleHitListener {
public:
    void MoveToTarget(const IdleTemplateGameManager& gameManager, double amount, Vector3 worldPosition,
                      const Ref<Engine::Animator>& bounceAnimator, Action<double, bool> onParticleHit);

    void OnParticleHit() override;
    void Reuse(const GameObject&) override {}
    void Recycle() override { GetGameObject().SetActive(false); }

    double Amount() const { return amount; }

private:
    double amount = 0;
    Ref<Engine::Animator> bounceAnimator;
    Action<double, bool> onParticleHit;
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
