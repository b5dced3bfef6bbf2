#pragma once

#include "base/colour.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class RichLabel;
class Sprite;
}

namespace Game {

/// One of an area's totals: an icon, an amount and the backing's colour.
class StatCell : public Engine::Component {
public:
    static void Describe(Reflect<StatCell>& type);

    void UpdateStatCell(const Shared<Engine::Sprite>& sprite, const std::string& text, Colour colour);

private:
    Ref<Engine::Image> icon, backgroundImage;
    Ref<Engine::RichLabel> infoText;
};

/// Marks a room's place in a menu; it has nothing of its own.
class RoomCell : public Engine::Component {};

/// The name plate of an area.
class Area : public Engine::Component {
public:
    static void Describe(Reflect<Area>& type);

private:
    Ref<Engine::RichLabel> label;
};

}
