#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

/// What a player would see on the screen, and where a finger would have to go.
namespace Playtest::ScreenReader {

using namespace Base;

struct Item {
    /// A text as it reads, without tags and on one line; or the path of a target.
    std::string name;
    Ref<Engine::GameObject> object;
    Vector2 point;
};

/// From back to front. A text on a canvas is left out when it is transparent, clipped away, off the screen or under a
/// solid picture; one in the world when it is out of view or under such a picture.
std::vector<Item> VisibleTexts();
/// The controls and the tappable things in the world that a finger can reach.
std::vector<Item> TappableTargets();
/// Those that take touches and are on the screen, whether or not something is in the way, without names.
std::vector<Item> TappableOnScreen();
/// Whether a finger on the item's point would reach it. A label counts as the control that it is on, and a sign in
/// the world as the thing behind it.
bool IsReachable(const Item& item);

/// Where a finger would reach the object: its middle is on the screen and nothing is in the way.
std::optional<Vector2> Reach(Engine::GameObject& object);
/// The same for a text that reads exactly so.
std::optional<Vector2> ReachText(const std::string& text);

/// Where to touch "X Y", a visible text or the object with that path, which may be shortened from the front.
/// Throws `ScriptError`, saying what is in the way, unless a finger there would reach it.
Vector2 Locate(const std::string& target);

}
