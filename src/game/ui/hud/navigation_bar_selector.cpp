/*
 * Registers the navigation bar's bitmask selector so that reflection knows the type.
 */
#include "game/ui/hud/navigation_bar_selector.h"

#include "base/reflection.h"

REGISTER_TYPE(Game::UiDataStorageNodeSelectorNavigationBarBitmask);
