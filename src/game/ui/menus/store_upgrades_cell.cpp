#include "game/ui/menus/store_upgrades_cell.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "game/ui/menus/game_menu.h"
#include "template/data/economy_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::IapUpgradeCell);

namespace Game {

void IapUpgradeCell::ThemedImage::Describe(Reflect<ThemedImage>& type) {
    type.Field("image", &ThemedImage::image).Required();
    type.Field("colourEnum", &ThemedImage::colourEnum);
}

void IapUpgradeCell::Describe(Reflect<IapUpgradeCell>& type) {
    type.Field("progressBar", &IapUpgradeCell::progressBar).Required();
    type.Field("themedImages", &IapUpgradeCell::themedImages);
}

IdleTemplateGameManager& IapUpgradeCell::GameManager() const {
    if (!gameMenu) throw InvalidOperationError("A store row is only used in its menu");
    return gameMenu->GameManager();
}

bool IapUpgradeCell::Affordable() const {
    IdleTemplateGameManager& game = GameManager();
    return game.GetHardCurrencyItemUpgradeCost(*game.HardCurrencyItemList().at(Index())) <= game.HardCurrency();
}

// Store rows buy on the press and at each repeat; the first use has just set this off.
void IapUpgradeCell::OnInstantiate() {
    UpgradeCell::OnInstantiate();
    canHoldBuy = true;
}

void IapUpgradeCell::CannotAfford() {
    UpgradeCell::CannotAfford();
    GameManager().ShowIapStorePanel(IapPanelSection::HardCurrency);
}

// As a cell of any list, except that one too dear is not shown as locked and one at its last level keeps its
// "Interactable".
void IapUpgradeCell::UpdateState() {
    const bool wasInteractable = animator && animator->GetBool("Interactable");
    UpgradeCell::UpdateState();
    if (!animator) return;
    if (State() == UpgradeState::cantafford) animator->SetBool("Locked", false);
    if (State() == UpgradeState::maxedOut) animator->SetBool("Interactable", wasInteractable);
}

void IapUpgradeCell::TriggerBuy() {
    if (!buyButton->Interactable()) return;
    const Vector3 at = buyButton->GetTransform().Position();
    gameMenu->BuyPressed(*this, {at.x, at.y}, idleUpgrade);
    if (animator) animator->SetTrigger("Bought");
}

void IapUpgradeCell::ThemeCell(const IAPThemeData::Theme& theme) {
    for (const ThemedImage& themed : themedImages) themed.image->SetColour(theme.Get(themed.colourEnum));
}

}
