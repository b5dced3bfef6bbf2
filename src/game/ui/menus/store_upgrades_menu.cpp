/*
 * Lists the permanent upgrades bought with hard currency in a recycling list and raises their
 * levels. Opening the menu sets the row count and refills the list, whose cells are filled by row
 * index. Each filled cell is remembered, so that a change in the balance can rewrite those cells
 * without a refill. The remembered cells and the subscription last from the opening to the end of
 * the slide out.
 */
#include "game/ui/menus/store_upgrades_menu.h"

#include "base/maths.h"
#include "base/number_format.h"
#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_label.h"
#include "engine/ui/recycling_list.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "game/ui/menus/store_upgrades_cell.h"
#include "game/ui/menus/store_upgrades_themes.h"
#include "template/data/economy_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::IAPUpgradesMenu);

namespace Game {

namespace {

using Item = MetaDataStorageIdleHardCurrencyItem;

// Looks at all levels, not just the current one, so an item whose first level has a multiplier of
// 1 is still shown as a percentage from the start.
bool Multiplies(const Item& item) {
    return std::ranges::any_of(item.levelList, [](const Item::Level& level) { return level.multiplier > 1; });
}

}

void IAPUpgradesMenu::SpriteReference::Describe(Reflect<SpriteReference>& type) {
    type.Field("id", &SpriteReference::id);
    type.Field("sprite", &SpriteReference::sprite);
}

void IAPUpgradesMenu::Describe(Reflect<IAPUpgradesMenu>& type) {
    type.Field("spriteList", &IAPUpgradesMenu::spriteList);
    type.Field("iAPThemeData", &IAPUpgradesMenu::iAPThemeData).Required();
    type.Field("list", &IAPUpgradesMenu::list).Required();
}

void IAPUpgradesMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    titleText->SetText(Localise("title", "modifiers"));
    descriptionText->SetText(Localise("subtitle", "modifiers"));
    // Emptied before the refill, which collects the cells anew.
    cellSet.clear();
    gameManager->HardCurrencyHasChanged.Add(this, &IAPUpgradesMenu::OnHardCurrencyChanged);
    list->SetItemCount(static_cast<int>(gameManager->HardCurrencyItemList().size()));
    list->Refill();
}

void IAPUpgradesMenu::OnMenuDisabled() {
    // Pairs with the `Add` on opening; without it, each further opening would subscribe again.
    // This hook runs after the slide out, so the rows stay current while the menu is still in
    // view.
    gameManager->HardCurrencyHasChanged.Remove(this, &IAPUpgradesMenu::OnHardCurrencyChanged);
    cellSet.clear();
}

// A refresh may fill cells again, so it walks a copy.
void IAPUpgradesMenu::OnHardCurrencyChanged(double, double) {
    // The index is read at each refresh, since a recycled cell may by now stand for another row
    // than when it was remembered.
    for (const Ref<IapUpgradeCell>& cell : std::vector(cellSet)) UpdateCell(*cell, cell->Index());
}

// Every item in the list needs an entry here, as a missing icon throws and stops the filling of
// its row.
const Shared<Engine::Sprite>& IAPUpgradesMenu::SpriteOf(const std::string& itemId) const {
    const auto found = std::ranges::find(spriteList, itemId, &SpriteReference::id);
    if (found == spriteList.end()) throw KeyNotFoundError("The store upgrades menu has no icon for " + itemId);
    return found->sprite;
}

void IAPUpgradesMenu::UpdateCell(UpgradeCell& cell, int index) {
    IapUpgradeCell& uCell = dynamic_cast<IapUpgradeCell&>(cell);
    const Item& item = *gameManager->HardCurrencyItemList().at(index);
    const int level = gameManager->GetHardCurrencyItemLevel(item);
    const int levels = item.LevelCount();
    // Levels count from zero: with five levels they run from 0 to 4, and 4 is the last. The label
    // below shows one more, so level 0 reads as 1.
    const bool last = level + 1 == levels;

    uCell.titleText->SetText(Localise(item.id + "_title", "modifiers"));
    uCell.desciptionText->SetText(Localise(item.id + "_description", "modifiers"));
    uCell.levelText->SetText(Localise("level", "modifiers") + " " + std::to_string(level + 1));
    Colour colour = uCell.levelText->GetColour();
    // Only the alpha changes, so the label keeps its own colour and is half transparent until the
    // first purchase.
    colour.a = level == 0 ? 0.5f : 1;
    uCell.levelText->SetColour(colour);
    // With five levels, level 2 fills 2 / 4, half the bar. An item with a single level shows a
    // full bar, which also avoids dividing by zero.
    uCell.progressBar->SetFillAmount(levels > 1 ? static_cast<float>(level) / static_cast<float>(levels - 1) : 1);
    uCell.buyButton->SetInteractable(!last);
    uCell.costText->SetText(
        last ? Localise("maximum", "modifiers")
             : Localise("upgrade", "modifiers") + " " +
                   FormatNumber(Saturate<int64_t>(gameManager->GetHardCurrencyItemUpgradeCost(item))));

    // The price is cut to a whole number, while the bonus rounds halves to the even neighbour.
    const bool multiplies = Multiplies(item);
    // A multiplier of 1.25 becomes "+25%", and 1.125 gives 12.5, which rounds to "+12%". An item
    // without multipliers shows its plain offset, with no percent sign.
    const double bonus = multiplies ? (gameManager->GetHardCurrencyItemMultiplier(item) - 1) * 100
                                    : gameManager->GetHardCurrencyItemOffset(item);
    uCell.badgeText->SetText("+" + FormatNumber(Saturate<int64_t>(Round(static_cast<float>(bonus)))) +
                             (multiplies ? "%" : ""));

    uCell.icon->SetSprite(SpriteOf(item.id));
    // Checked first because the remainder below would divide by zero. Themes repeat down the list:
    // with three of them, row 4 takes theme 1.
    if (iAPThemeData->themes.empty()) throw InvalidOperationError("The store upgrades menu needs a theme");
    uCell.ThemeCell(iAPThemeData->themes.at(static_cast<size_t>(index) % iAPThemeData->themes.size()));
    // The same cell is filled many times as it is recycled or refreshed, but is remembered once.
    if (std::ranges::find(cellSet, Ref<IapUpgradeCell>(uCell)) == cellSet.end()) cellSet.emplace_back(uCell);
}

bool IAPUpgradesMenu::BuyPressed(UpgradeCell& cell, Vector2 position, IdleUpgrade idleUpgrade) {
    gameManager->UpgradeHardCurrencyItem(*gameManager->HardCurrencyItemList().at(cell.Index()));
    // Comes after the upgrade, so the row shows the new level and the next price before the base
    // class plays the purchase effect.
    UpdateCell(cell, cell.Index());
    return BaseFullscreenMenu::BuyPressed(cell, position, idleUpgrade);
}

}
