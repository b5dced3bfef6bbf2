#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Button;
class RichLabel;
}

namespace Game {

class ActivityItemCell;
class BuildingsUiData;

/// The base of every menu that slides over the world. While it is up the world takes no input, and its cells are
/// refreshed every real second.
class GameMenu : public Engine::Component {
public:
    static void Describe(Reflect<GameMenu>& type);

    /// Once, when it has been made.
    virtual void Setup(IdleTemplateGameManager& idleGameManager);
    virtual void Shutdown() {}
    /// At the start and the end of the slide in, and of the slide out.
    virtual void OnMenuEnabled();
    virtual void OnMenuAppeared() {}
    virtual void OnMenuLeaving() { refresh.Stop(); }
    virtual void OnMenuDisabled() {}
    /// Does nothing during a slide.
    virtual void Close();

protected:
    virtual void UpdateCells() {}
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    BuildingsController& Buildings() const;
    const BuildingsUiData& UiData() const;

    Ref<IdleTemplateGameManager> gameManager;
    Ref<GameObject> cellsParent;
    Ref<Engine::RichLabel> titleText;

private:
    Routine UpdatePanel();

    Ref<Engine::Button> closeButton;
    RoutineHandle refresh;
};

/// A menu that is a list of things to buy.
class BaseActivityMenu : public GameMenu {
public:
    static void Describe(Reflect<BaseActivityMenu>& type);

protected:
    /// Appends a cell, whose purchases go to `BuyUpgradePressed`.
    ActivityItemCell& AddCell();
    virtual void BuyUpgradePressed(const std::string& upgradeId, AreaId areaId) = 0;
    static void FeelPurchase();

    std::vector<Ref<ActivityItemCell>> activityItemCells;

private:
    Shared<ActivityItemCell> baseActivityCell;
};

}
