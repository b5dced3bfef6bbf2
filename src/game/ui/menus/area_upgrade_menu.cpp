/*
 * Shows one area's upgrades for sale with its completion and totals, and moves between
 * neighbouring areas. Enabling the menu takes the manager's current building, rebuilds the cells
 * from its upgrade list and switches on its camera; building and currentAreaId are the state the
 * other methods share. A cell's buy event reaches BuyUpgradePressed, which upgrades through the
 * manager and then refreshes cells and totals. Switching areas changes the current building and
 * enables the menu again. OstrelAreaMenu extends UpdateAreaInfo to add the milestone bar, area
 * pictures and front desk texts.
 */
#include "game/ui/menus/area_upgrade_menu.h"

#include "base/number_format.h"
#include "base/reflection.h"
#include "engine/animation/tween.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/screen.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/ui/menus/gain_text.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_ui_data.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::AreaUpgradeMenu);
REGISTER_TYPE(Game::OstrelAreaMenu);

namespace Game {

void AreaUpgradeMenu::UpgradeInfo::Describe(Reflect<UpgradeInfo>& type) {
    type.Field("upgradeType", &UpgradeInfo::upgradeType);
    type.Field("upgradeText", &UpgradeInfo::upgradeText).Required();
    type.Field("totalObject", &UpgradeInfo::totalObject);
}

void AreaUpgradeMenu::PercentageCompleteUi::Describe(Reflect<PercentageCompleteUi>& type) {
    type.Field("percentageCompleteImage", &PercentageCompleteUi::percentageCompleteImage);
    type.Field("percentageCompleteText", &PercentageCompleteUi::percentageCompleteText);
}

// The share is a fraction: 0.5 fills half the image and passes 50 to the formatter. Either part
// may be absent, so a layout can show just the image or just the text.
void AreaUpgradeMenu::PercentageCompleteUi::SetPercentage(float share) const {
    if (percentageCompleteImage) percentageCompleteImage->SetFillAmount(share);
    if (percentageCompleteText) percentageCompleteText->SetText(FormatNumber(share * 100, "00") + "%");
}

void AreaUpgradeMenu::Describe(Reflect<AreaUpgradeMenu>& type) {
    type.Field("upgradeInfos", &AreaUpgradeMenu::upgradeInfos);
    type.Field("percentageCompleteUi", &AreaUpgradeMenu::percentageCompleteUi);
    type.Method("SwitchActivityLeft", &AreaUpgradeMenu::SwitchActivityLeft);
    type.Method("SwitchActivityRight", &AreaUpgradeMenu::SwitchActivityRight);
}

// The base call comes first and starts a refresh that waits a frame, so the cells built below are
// in place for its first pass. UpdateMenuInfo has to precede whatever reads building or
// currentAreaId. A repeat call while the menu is up is normal: SwitchActivity uses it to load the
// next area.
void AreaUpgradeMenu::OnMenuEnabled() {
    BaseActivityMenu::OnMenuEnabled();
    UpdateMenuInfo();
    // The exchange empties the list before the loop, so activityItemCells holds no destroyed cell
    // while the old ones go. Destroying them now, not later, keeps old and new cells from sharing
    // the parent.
    for (const Ref<ActivityItemCell>& cell : std::exchange(activityItemCells, {}))
        Engine::DestroyNow(cell->GetGameObject());
    for (size_t i = 0; i < building->Upgrades().size(); ++i) AddCell();
    SetupActivityCells();
    UpdateCells();
    UpdateAreaInfo();
    ShowFirstCells();
    UseUiCamera(true);
}

// What the menu lent its area goes back also when another menu takes its place without a close.
void AreaUpgradeMenu::OnMenuLeaving() {
    BaseActivityMenu::OnMenuLeaving();
    UseUiCamera(false);
}

// The order matters: the area id comes from the building, and Title reads the area id.
void AreaUpgradeMenu::UpdateMenuInfo() {
    building = gameManager->CurrentBuilding().Cast<Building>();
    currentAreaId = building->GetAreaId();
    titleText->SetText(Title());
}

void AreaUpgradeMenu::SwitchActivityLeft() {
    StartRoutine(SwitchActivity(false, gameManager->GetPreviousBuilding(*building)));
}

void AreaUpgradeMenu::SwitchActivityRight() {
    StartRoutine(SwitchActivity(true, gameManager->GetNextBuilding(*building)));
}

const Shared<ActivityItemData>& AreaUpgradeMenu::GetDataForUpgrade(const std::string& upgradeId) const {
    return UiData().GetDataForUpgrade(currentAreaId, upgradeId);
}

void AreaUpgradeMenu::UpdateAreaInfo() {
    percentageCompleteUi.SetPercentage(building->PercentageOfCompletedUpgrades());
    for (const UpgradeInfo& info : upgradeInfos) {
        // An entry whose type has no total in TotalOf keeps the text it had.
        if (const auto total = TotalOf(info.upgradeType)) info.upgradeText->SetText(*total);
    }
}

std::string AreaUpgradeMenu::Title() const { return Localise(EnumName(currentAreaId) + "_title", "activities"); }

int AreaUpgradeMenu::LevelOf(const std::string& upgradeId) const {
    return gameManager->GetUpgradeLevel(currentAreaId, upgradeId);
}

// One menu serves every area, so its list would otherwise keep where the last area's list was left, with the
// cheapest upgrades out of sight.
void AreaUpgradeMenu::ShowFirstCells() const {
    if (const auto list = cellsParent->GetComponentInParent<Engine::ScrollView>()) list->SetNormalisedPosition(1, 1);
}

// Cell i takes upgrade i, so there must be one cell for each upgrade, as OnMenuEnabled arranges.
// From then on a cell is known by its upgrade id and not by its place.
void AreaUpgradeMenu::SetupActivityCells() {
    for (size_t i = 0; i < activityItemCells.size(); ++i) {
        const std::string& id = building->Upgrades().at(i);
        const UpgradeType type = gameManager->GetUpgradeType(currentAreaId, id);
        const AreaClass areaClass = gameManager->GetAreaClass(currentAreaId);
        activityItemCells[i]->Setup(*gameManager, UiData().GetSpriteForUpgradeType(type, areaClass),
                                    UiData().GetSpriteColorForUpgradeType(type), id, currentAreaId, type);
    }
}

// Runs from the periodic refresh as well as after a purchase, because the player's money can
// change between presses and with it which upgrades can be paid for.
void AreaUpgradeMenu::UpdateCells() {
    for (const Ref<ActivityItemCell>& cell : activityItemCells) {
        const std::string& id = cell->UpgradeId();
        const auto [cost, isSoft] = gameManager->GetUpgradeCost(currentAreaId, id);
        cell->UpdateCell(LevelOf(id), cost, StateOf(id, isSoft), isSoft);
    }
}

// The order of the tests settles the cases that overlap. An upgrade at level 10 of 10 is MaxedOut
// even when the player has no money, and one that costs too much is CannotAfford even if it was
// never built. Unlocked is left for an affordable soft currency upgrade that is not built yet; an
// affordable hard currency one goes straight to Upgrade.
AreaUpgradeMenu::State AreaUpgradeMenu::StateOf(const std::string& id, bool isSoftCurrency) const {
    if (LevelOf(id) >= gameManager->GetMaximumUpgradeLevel(currentAreaId, id)) return State::MaxedOut;
    if (!gameManager->CanAffordUpgrade(currentAreaId, id)) return State::CannotAfford;
    return isSoftCurrency && !gameManager->HasUpgradeBeenBuilt(currentAreaId, id) ? State::Unlocked : State::Upgrade;
}

// An empty result means that the type has no total, which is not the same as a total of zero. A
// further upgrade type needs a case here before its label can change.
std::optional<std::string> AreaUpgradeMenu::TotalOf(UpgradeType type) const {
    switch (type) {
        case UpgradeType::AreaCapacity: return FormatNumber(building->ActualProcessingCapacity());
        case UpgradeType::Rate: return FormatNumber(building->ProcessingRate());
        case UpgradeType::QueueCapacity: return FormatNumber(building->QueueCapacity());
        case UpgradeType::Value: return PriceText(*gameManager, building->ProductValue());
        case UpgradeType::ValueMult: return "x" + Ui::UiManager::ShortValue(building->HCMultiplier(), "0.00");
        default: return std::nullopt;
    }
}

void AreaUpgradeMenu::BuyUpgradePressed(const std::string& upgradeId, AreaId) {
    // Tested again because the button's state may date from the last refresh, up to about a second
    // ago. A refused press returns before the vibration and changes nothing.
    if (!gameManager->CanAffordUpgrade(currentAreaId, upgradeId)) return;
    gameManager->Upgrade(upgradeId, currentAreaId, false);
    FeelPurchase();
    UpdateCells();
    UpdateAreaInfo();
}

// Each cell that comes back rebuilds the whole list, as its neighbours do after it; a cell destroyed by a rebuild
// takes its tweens with it.
Routine AreaUpgradeMenu::SwitchActivity(bool right, Ref<IBuilding> newBuilding) {
    constexpr float slideSeconds = 0.15f;
    // Going right sends the cells out to the left. On a screen 1080 wide the edge is -1080, and
    // the snap after the slide puts the cell at +1080, the side the next area comes from.
    const float edge = static_cast<float>(right ? -Engine::Screen::Width() : Engine::Screen::Width());
    for (size_t i = 0; i < activityItemCells.size(); ++i) {
        // The reference is copied because activityItemCells may be replaced while the routine
        // waits or a tween runs. The loop reads the size afresh on each pass for the same reason.
        const Ref<ActivityItemCell> cell = activityItemCells[i];
        Engine::TweenLocalX(cell->GetTransform(), edge, slideSeconds, Bind(this, [this, cell, edge, newBuilding] {
                                Engine::TweenLocalX(cell->GetTransform(), -edge, 0,
                                                    Bind(this,
                                                         [this, cell, newBuilding] {
                                                             // The camera goes off first, while building still
                                                             // refers to the old area. Once OnMenuEnabled has
                                                             // taken the new building, this menu could no longer
                                                             // reach the old camera to switch it off.
                                                             UseUiCamera(false);
                                                             gameManager->SetCurrentBuilding(newBuilding);
                                                             OnMenuEnabled();
                                                             if (cell)
                                                                 Engine::TweenLocalX(cell->GetTransform(), 0,
                                                                                     slideSeconds);
                                                         }),
                                                    {.snap = true});
                            }));
        // The pause staggers the cells: the third sets off after about 0.1 seconds, while the
        // first is still on its 0.15 second way out.
        co_await Seconds(0.05);
    }
}

// Does nothing before a building has been taken, or for a building without a camera of its own, so
// OnMenuLeaving can call it without a test.
void AreaUpgradeMenu::UseUiCamera(bool use) const {
    if (building && building->UiCamera()) building->UiCamera()->GetGameObject().SetActive(use);
}

void OstrelAreaMenu::ProgressBarForID::Describe(Reflect<ProgressBarForID>& type) {
    type.Field("progressBar", &ProgressBarForID::progressBar).Required();
    type.Field("AreaId", &ProgressBarForID::areaId);
}

void OstrelAreaMenu::ReceptionistUpgradesWithIds::Describe(Reflect<ReceptionistUpgradesWithIds>& type) {
    type.Field("upgradeId", &ReceptionistUpgradesWithIds::upgradeId);
    type.Field("receptionistText", &ReceptionistUpgradesWithIds::receptionistText).Required();
}

void OstrelAreaMenu::Describe(Reflect<OstrelAreaMenu>& type) {
    type.Field("valueMilestoneSlider", &OstrelAreaMenu::valueMilestoneSlider).Required();
    type.Field("nextMilestoneBonusText", &OstrelAreaMenu::nextMilestoneBonusText).Required();
    type.Field("levelText", &OstrelAreaMenu::levelText).Required();
    type.Field("nextLevelText", &OstrelAreaMenu::nextLevelText).Required();
    type.Field("areaImages", &OstrelAreaMenu::areaImages);
    type.Field("titleTexts", &OstrelAreaMenu::titleTexts);
    type.Field("progressBarsWithIds", &OstrelAreaMenu::progressBarsWithIds);
    type.Field("receptionistUpgrades", &OstrelAreaMenu::receptionistUpgrades);
    type.Field("ratePrefix", &OstrelAreaMenu::ratePrefix);
}

void OstrelAreaMenu::UpdateAreaInfo() {
    AreaUpgradeMenu::UpdateAreaInfo();
    // Each bar is set either on or off, so the bar of the area shown before disappears in the same
    // pass.
    for (const ProgressBarForID& bar : progressBarsWithIds) bar.progressBar->SetActive(bar.areaId == currentAreaId);
    for (const auto& label : titleTexts) label->SetText(Title());
    for (const auto& image : areaImages) image->SetSprite(UiData().GetDataForArea(currentAreaId).areaSprite);
    // Gathered over the whole loop: one value upgrade anywhere in the list keeps the milestone
    // parts on. Were there several, the last would set their texts and the bar.
    bool hasMilestones = false;
    for (const std::string& id : gameManager->GetAreaUpgrades(currentAreaId)) {
        const UpgradeType type = gameManager->GetUpgradeType(currentAreaId, id);
        if (type == UpgradeType::Value) ShowMilestone(id);
        if (type == UpgradeType::CapacityAndRate) ShowWait(id);
        hasMilestones |= type == UpgradeType::Value;
    }
    // An area without a value upgrade would go on showing the milestone of the area shown before it.
    for (const Ref<Engine::Component>& part :
         {Ref<Engine::Component>(valueMilestoneSlider), Ref<Engine::Component>(levelText),
          Ref<Engine::Component>(nextLevelText), Ref<Engine::Component>(nextMilestoneBonusText)})
        part->GetGameObject().SetActive(hasMilestones);
}

// With 2 milestones completed the labels read "Level 3" and "Level 4", the stage in progress and
// the one it leads to. These labels count milestones, while the bar works in upgrade levels.
void OstrelAreaMenu::ShowMilestone(const std::string& id) {
    const int completed = gameManager->GetMilestonesCompleted(currentAreaId, id);
    levelText->SetText("Level " + std::to_string(completed + 1));
    nextLevelText->SetText("Level " + std::to_string(completed + 2));
    nextMilestoneBonusText->SetText("+ " + gameManager->GetWorldCurrencyPrefix(0) +
                                    GainText(gameManager->GetNextMilestoneProductValueGain(currentAreaId, id)));
    const int next = gameManager->GetNextMilestoneLevel(currentAreaId, id);
    const int previous = gameManager->GetPreviousMilestoneLevel(currentAreaId, id);
    // The share of the way from the previous milestone to the next: level 30 between 25 and 50
    // gives 5 / 25 = 0.2. Equal bounds leave no span to cross, so the bar is full and nothing is
    // divided by zero.
    sliderTargetValue = next == previous ? 1 : static_cast<float>(LevelOf(id) - previous) / (next - previous);
    // Stopping the earlier fill keeps two routines from writing to the slider at once when
    // purchases follow each other within a tenth of a second.
    sliderFill.Stop();
    sliderFill = StartRoutine(SliderFill());
}

void OstrelAreaMenu::ShowWait(const std::string& id) const {
    const bool isOpen = gameManager->GetUpgradeLevel(currentAreaId, id, 0, 0) >= 1;
    const auto wait = static_cast<float>(gameManager->GetSpecifcUpgradeProcessingRate(currentAreaId, id));
    for (const ReceptionistUpgradesWithIds& entry : receptionistUpgrades) {
        // Below level 1 the label is emptied, not left alone, so no earlier number stays on it.
        // Entries that share the id all get the text; other entries keep theirs.
        if (entry.upgradeId == id) entry.receptionistText->SetText(isOpen ? ratePrefix + FormatNumber(wait) : "");
    }
}

Routine OstrelAreaMenu::SliderFill() {
    constexpr float seconds = 0.1f;
    // The fill starts from where the slider stands, so one that replaces an unfinished fill
    // carries on without a jump.
    const float start = valueMilestoneSlider->Value();
    for (float elapsed = 0; elapsed < seconds;) {
        // Time is added before the value is written, so the last write comes once the full 0.1
        // seconds have passed and the bar does not stop short.
        elapsed += Engine::Time::Delta();
        valueMilestoneSlider->SetValue(Lerp(start, sliderTargetValue, elapsed / seconds));
        co_await NextFrame();
    }
}

}
