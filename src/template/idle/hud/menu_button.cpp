/*
 * Wraps one copied menu cell: the constructor looks up its nodes once, and the setters then write
 * values straight into them. World, zone and game manager are read through the panel at each call,
 * so nothing here goes stale. Most setters use their node without a check, so a cell needs the
 * node for every setter called on it.
 */
#include "template/idle/hud/menu_button.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {

MenuButton::MenuButton(MainMenuPanel& panel, Shared<Ui::UiDataStorageNodeCell> cell)
    : Panel(panel), Cell(std::move(cell)) {
    // The panel's nodes act as keys here: FindNode gets the panel's node and yields the one
    // belonging to this cell.
    const UiDataPanelIdleMainMenu& nodes = *panel.PanelData;
    UiButton = Cell->FindNode(nodes.menuButton);
    Title = Cell->FindNode(nodes.menuButtonTitle);
    Subtitle = Cell->FindNode(nodes.menuButtonSubtitle);
    Level = Cell->FindNode(nodes.menuButtonLevel);
    LevelName = Cell->FindNode(nodes.menuButtonLevelName);
    Cost = Cell->FindNode(nodes.menuButtonCost);
    Enable = Cell->FindNode(nodes.menuButtonEnable);
    PressEffect = Cell->FindNode(nodes.menuButtonPressEffect);
    // A cell may lack the effect or the button, and then no handler is added.
    if (PressEffect && UiButton) UiButton->pressedAction.Add(this, [this] { PressEffect->Trigger(); });
}

int MenuButton::ActiveWorld() const { return Panel->ActiveWorld(); }
int MenuButton::ActiveZone() const { return Panel->ActiveZone(); }
IdleTemplateGameManager& MenuButton::GameManager() const { return Panel->GameManager(); }

void MenuButton::SetSubtitleString(const std::string& text) { Subtitle->text.SetValue(text); }
void MenuButton::ClearSubtitleString() { Subtitle->text.Unset(); }
void MenuButton::SetCurrentLevel(double level) { Level->SetNumber(level); }
void MenuButton::SetCurrentLevelName(const std::string& name) {
    name.empty() ? LevelName->text.Unset() : LevelName->text.SetValue(name);
}
void MenuButton::SetUpgradeCost(double cost) { Cost->SetNumber(cost); }
void MenuButton::SetMaximum(bool maximum) { Cost->bypassFormatting = maximum; }
void MenuButton::SetVisible(bool visible) { Enable->enabledSelf.SetValue(visible); }
void MenuButton::SetEnabled(bool enabled) { UiButton->pressEnabled.SetValue(enabled); }

// Selector is used on both paths and UnlockLevel on the locked one, so they must be supplied
// before the first call.
bool WorldButton::Update() {
    IdleTemplateGameManager& game = GameManager();
    if (!game.GetWorldUnlocked(World())) {
        // Shown one higher than the stored level: a stored 9 reads as 10.
        UnlockLevel->SetNumber(game.GetWorldUnlockLevel(World()) + 1);
        Selector->SetCurrentState(UnlockState::Locked);
        return false;
    }
    Selector->SetCurrentState(UnlockState::Unlocked);
    const bool canGo = World() != ActiveWorld();
    SetEnabled(canGo);
    return canGo;
}

}
