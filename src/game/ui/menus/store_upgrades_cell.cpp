#include "game/ui/menus/store_upgrades_cell.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/ui/menus/store_upgrades_menu.h"
#include "template/data/economy_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::IapUpgradeCell);

namespace Game {

void IapUpgradeCell::ThemedImage::Describe(Reflect<ThemedImage>& type) {
    type.Field("image", &ThemedImage::image).Required();
    type.Field("colourEnum", &ThemedImage::colourEnum);
}

void IapUpgradeCell::Describe(Reflect<IapUpgradeCell>& type) {
    type.Field("titleText", &IapUpgradeCell::titleText).Required();
    type.Field("desciptionText", &IapUpgradeCell::desciptionText).Required();
    type.Field("levelText", &IapUpgradeCell::levelText).Required();
    type.Field("costText", &IapUpgradeCell::costText).Required();
    type.Field("badgeText", &IapUpgradeCell::badgeText).Required();
    type.Field("icon", &IapUpgradeCell::icon).Required();
    type.Field("progressBar", &IapUpgradeCell::progressBar).Required();
    type.Field("buyButton", &IapUpgradeCell::buyButton).Required();
    type.Field("animator", &IapUpgradeCell::animator);
    type.Field("themedImages", &IapUpgradeCell::themedImages);
    type.Field("canHoldBuy", &IapUpgradeCell::canHoldBuy);
    type.Method("ScrollCellIndex", &IapUpgradeCell::ScrollCellIndex);
    type.Method("CellCleared", &IapUpgradeCell::CellCleared);
}

void IapUpgradeCell::OnStart() {
    buyButton->PressHasStarted.Add(this, &IapUpgradeCell::OnPressStarted);
    buyButton->PressHasRepeated.Add(this, &IapUpgradeCell::OnPressRepeated);
    buyButton->PressHasEnded.Add(this, &IapUpgradeCell::OnPressEnded);
}

IAPUpgradesMenu& IapUpgradeCell::Menu() const {
    if (!menu) throw InvalidOperationError("A store row belongs in the store upgrades menu");
    return *menu;
}

void IapUpgradeCell::ScrollCellIndex(int row) {
    index = row;
    if (!menu) menu = GetComponentInParent<IAPUpgradesMenu>();
    Menu().UpdateCell(*this, row);
}

bool IapUpgradeCell::Affordable() const {
    IdleTemplateGameManager& game = Menu().GameManager();
    return game.GetHardCurrencyItemUpgradeCost(*game.HardCurrencyItemList().at(index)) <= game.HardCurrency();
}

void IapUpgradeCell::ThemeCell(const IAPThemeData::Theme& theme) {
    for (const ThemedImage& themed : themedImages) themed.image->SetColour(theme.Get(themed.colourEnum));
}

// A row at its last level leaves "Interactable" as it is; one that is too dear is not shown as locked.
void IapUpgradeCell::UpdateState() {
    if (!animator || index < 0) return;
    IdleTemplateGameManager& game = Menu().GameManager();
    const MetaDataStorageIdleHardCurrencyItem& item = *game.HardCurrencyItemList().at(index);
    const bool maxedOut = game.GetHardCurrencyItemLevel(item) + 1 >= item.LevelCount();
    animator->SetBool("Complete", maxedOut);
    animator->SetBool("Locked", false);
    if (!maxedOut) animator->SetBool("Interactable", Affordable());
}

void IapUpgradeCell::SetScrolling(bool on) const {
    if (const Ref<Engine::ScrollView> scroll = GetComponentInParent<Engine::ScrollView>()) scroll->SetEnabled(on);
}

void IapUpgradeCell::OnPressStarted(bool startedValid) {
    if (index < 0) return;
    couldAfford = Affordable();
    SetScrolling(false);
    if (canHoldBuy && startedValid) Trigger();
    if (animator && animator->GetBool("Interactable")) animator->SetTrigger("Click");
}

void IapUpgradeCell::OnPressRepeated(bool valid) {
    if (index >= 0 && canHoldBuy && valid) Trigger();
}

void IapUpgradeCell::OnPressEnded(bool endedValid) {
    SetScrolling(true);
    if (index < 0 || !endedValid) return;
    if (!couldAfford) return CannotAfford();
    if (!canHoldBuy) Trigger();
}

void IapUpgradeCell::Trigger() {
    if (Affordable()) {
        TriggerBuy();
    } else {
        buyFailed();
    }
}

void IapUpgradeCell::TriggerBuy() {
    if (!buyButton->Interactable()) return;
    const Vector3 position = buyButton->GetTransform().Position();
    Menu().BuyPressed(*this, position.x, position.y);
    if (animator) animator->SetTrigger("Bought");
}

void IapUpgradeCell::CannotAfford() {}

}
