#pragma once

#include "game/ui/menus/game_menu.h"

namespace Template {
class MetaDataStorageIdleAchievement;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
}

namespace Game {

class AchievementManager;
class AchievementsCell;

/// The goals in play, a card each. A claimed card leaves at once, and the goal that takes its place slides in a
/// moment later.
class AchievementsMenu : public GameMenu {
public:
    using Row = Shared<MetaDataStorageIdleAchievement>;

    static void Describe(Reflect<AchievementsMenu>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void OnMenuEnabled() override;
    void Close() override;

    AchievementManager& GetAchievementManager() const;
    /// Throws `KeyNotFoundError` when no card shows that goal.
    Ui::ZelvoranButton& GetAchievementButtonFromId(const std::string& achievementId) const;
    std::string GetDynamicAchievementLocalisation(const MetaDataStorageIdleAchievement& row) const;
    const std::vector<Ref<AchievementsCell>>& Cells() const { return achievementCells; }
    void UpdateCells() override;
    /// The index is not used.
    void UpdateCell(AchievementsCell& aCell, int index);
    /// A card for the goal, a moment later, while at most two are on show.
    void AchievementActivated(const Row& row);
    /// Pays a goal that is reached, once; a goal that is not becomes a go-to.
    void ClaimPressed(AchievementsCell& aCell);
    /// Opens the menu where the goal is worked on.
    void GoToAchievement(const MetaDataStorageIdleAchievement& row);

private:
    void AddCell(const Row& row);
    bool HasCell(const Row& row) const;
    bool IsInPlay(const Row& row) const;
    void FollowGoalsInPlay();
    Routine SpawnLater(Row row);
    std::string AreaTitle(AreaId areaId) const;

    std::vector<Ref<AchievementsCell>> achievementCells;
    std::vector<Ref<AchievementsCell>> achievementCellsToDestroy;
    Shared<AchievementsCell> prefabAchievementCell;
    Ref<Engine::RichLabel> achievementsCompleteText;
    Ref<GameObject> achievementsCompleteTransform;
    float achievementSpawnRate = 0.5f;
    Ref<Engine::RichLabel> taglineText, descriptionText;
};

}
