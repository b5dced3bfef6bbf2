/*
 * Registers the optional panels and describes their nodes. Each `Describe` is a single macro call,
 * since these classes have no fields besides their node lists; a field added outside a list would
 * need its own `type.Field` line here.
 */
#include "template/ui/optional_panel_data.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/ui/template_nodes.h"

namespace Template {

// Registration is per class, so a new panel needs a line here besides its `Describe`.
REGISTER_TYPE(UiDataPanelBonus);
REGISTER_TYPE(UiDataPanelDebugMenu);
REGISTER_TYPE(UiDataPanelGdprBanner);
REGISTER_TYPE(UiDataPanelInGame);
REGISTER_TYPE(UiDataPanelStreak);
REGISTER_TYPE(UiDataPanelTips);

void UiDataPanelBonus::Describe(Reflect<UiDataPanelBonus>& type) { BONUS_NODES(DESCRIBE_NODES); }

void UiDataPanelDebugMenu::Describe(Reflect<UiDataPanelDebugMenu>& type) { DEBUG_MENU_NODES(DESCRIBE_NODES); }

void UiDataPanelGdprBanner::Describe(Reflect<UiDataPanelGdprBanner>& type) { GDPR_BANNER_NODES(DESCRIBE_NODES); }

void UiDataPanelInGame::Describe(Reflect<UiDataPanelInGame>& type) { IN_GAME_NODES(DESCRIBE_NODES); }

void UiDataPanelStreak::Describe(Reflect<UiDataPanelStreak>& type) { STREAK_NODES(DESCRIBE_NODES); }

void UiDataPanelTips::Describe(Reflect<UiDataPanelTips>& type) { TIPS_NODES(DESCRIBE_NODES); }

}
