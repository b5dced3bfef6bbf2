/*
 * Registers three small menu components and binds the fields of two of them; a stat cell's icon,
 * text and backing colour are replaced together on each update.
 */
#include "game/ui/menus/stat_cell.h"

#include "base/reflection.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"

namespace Game {

REGISTER_TYPE(Game::StatCell);
REGISTER_TYPE(Game::RoomCell);
REGISTER_TYPE(Game::Area);

// Not marked as required, unlike the stat cell's fields, which are used without a null check.
void Area::Describe(Reflect<Area>& type) { type.Field("label", &Area::label); }

void StatCell::Describe(Reflect<StatCell>& type) {
    type.Field("icon", &StatCell::icon).Required();
    type.Field("backgroundImage", &StatCell::backgroundImage).Required();
    type.Field("infoText", &StatCell::infoText).Required();
}

void StatCell::UpdateStatCell(const Shared<Engine::Sprite>& sprite, const std::string& text, Colour colour) {
    icon->SetSprite(sprite);
    infoText->SetText(text);
    backgroundImage->SetColour(colour);
}

}
