/*
 * Ties a token to its manager, so that disposing the token ends its hold.
 */
#include "template/game/busy_blocker.h"

#include "template/game/basic_template_game_manager.h"

namespace Template {

BusyBlocker::BusyBlocker(BasicTemplateGameManager& owner) : manager(owner) {}

void BusyBlocker::Dispose() { manager->UnsetBusy(*this); }

}
