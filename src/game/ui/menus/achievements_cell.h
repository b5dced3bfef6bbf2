#pragma once

#include "base/gradient.h"
#include "game/world/forward.h"

namespace Engine {
class GradientEffect;
class Image;
class RichLabel;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
}
namespace Template {
class MetaDataStorageIdleAchievement;
}

namespace Game {

class AchievementsMenu;

/// The card of one goal in play: what to do, how far the player is, the reward, and a button that claims the goal
/// once it is reached or else leads to where it can be worked on.
class AchievementsCell : public Engine::Component {
public:
    static void Describe(Reflect<AchievementsCell>& type);

    Event<AchievementsCell&> claimPressed;

    void OnInstantiate(const Shared<MetaDataStorageIdleAchievement>& row);
    void AchievementComplete();
    void UpdateCell(const std::string& titleString, const std::string& descriptionString, const std::string& costString,
                    bool goToActive);
    void ClaimPressed();

    const Shared<MetaDataStorageIdleAchievement>& AchievementData() const { return achievementData; }
    bool AchievementFinished() const { return achievementFinished; }
    Ui::ZelvoranButton& ClaimButtonTransform() const { return *buyButton; }
    /// Takes the card away: the button goes dead at once and the card a moment later.
    void Remove();

private:
    Routine RemoveLater();
    std::string Localise(const std::string& key) const;

    Ref<Engine::RichLabel> titleText, descriptionText, costText, progressText, claimText;
    Ref<Engine::Animator> cellAnimator, buttonAnimator;
    Ref<Ui::ZelvoranButton> buyButton;
    Gradient inProgGradient, completeGradient;
    Ref<Engine::GradientEffect> uiGradient;
    Ref<Engine::Image> progressSliderImage;

    Ref<AchievementsMenu> gameMenu;
    Shared<MetaDataStorageIdleAchievement> achievementData;
    bool achievementFinished = false;
    bool removing = false;

    // The menu fills the progress itself.
    friend class AchievementsMenu;
};

}
