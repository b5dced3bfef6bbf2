/*
 * Turns each line of a script into touches, keys, waits or checks on the simulated game. Perform
 * picks the handler by the first word, the handler takes its arguments from the same line in
 * order, and a failure leaves as an exception. Targets named by text are located through the
 * screen reader and touched by the finger, which runs the game's frames as it moves. The greedy
 * buyer lives as long as the player, so what it reached in one line can be asked about in a later
 * one.
 */
#include "player.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/text.h"
#include "desktop/sandbox_store.h"
#include "desktop/test_adverts.h"
#include "engine/input/screen.h"
#include "saved_values.h"
#include "screen_reader.h"

namespace Playtest {

using Duration = Testing::Finger::Duration;
using ScreenReader::Item;

namespace {

/// Time enough for the pinch that stands for the wheel to play out.
constexpr double wheelSeconds = 0.5;

// Any part of a visible text counts, with case respected: "Up" is found in "Upgrade". A short text
// can therefore make expect-no fail because of a longer one.
bool IsShown(const std::string& text) {
    return std::ranges::any_of(ScreenReader::VisibleTexts(),
                               [&](const Item& item) { return item.name.find(text) != std::string::npos; });
}

// Braces evaluate from left to right, so the first number is x. In a call's parentheses the order
// would be open.
Vector2 TakePoint(Arguments& arguments) { return Vector2{arguments.Number(), arguments.Number()}; }

void Print(std::string_view kind, const std::vector<Item>& items) {
    for (const Item& item : items)
        fmt::print("{:6} {:4.0f} {:4.0f}  {}\n", kind, item.point.x, item.point.y, item.name);
}

}

// The finger is declared before the buyer in the class, so it is ready when the buyer takes a
// reference to it. The game has to outlive the player.
Player::Player(Simulation& game, uint64_t seed)
    : game(game), finger([&game] { game.RunFrame(); }), buyer(game, finger), random(seed) {}

// The line is taken by value because reading a word uses it up. A blank line does nothing.
void Player::Perform(Arguments line) {
    static const std::map<std::string, void (Player::*)(Arguments&)> commands = {
        {"wait", &Player::Wait},
        {"away", &Player::Away},
        {"suspend", &Player::Suspend},
        {"relaunch", &Player::Relaunch},
        {"clock", &Player::Clock},
        {"resize", &Player::Resize},
        {"tap", &Player::Tap},
        {"hold", &Player::Hold},
        {"drag", &Player::Drag},
        {"wheel", &Player::Wheel},
        {"back", &Player::Back},
        {"type", &Player::Type},
        {"next", &Player::Next},
        {"expect", &Player::Expect},
        {"expect-no", &Player::ExpectNo},
        {"saved", &Player::Saved},
        {"expect-saved", &Player::ExpectSaved},
        {"screen", &Player::PrintScreen},
        {"screenshot", &Player::Screenshot},
        {"monkey", &Player::Monkey},
        {"greedy", &Player::Greedy},
        {"expect-reached", &Player::ExpectReached},
        {"income", &Player::Income},
    };
    if (line.IsEmpty()) return;
    const auto command = commands.find(line.Word());
    if (command == commands.end()) throw ScriptError("there is no such command");
    (this->*command->second)(line);
    // Checked after the handler, the only one to know how many words it takes. A command with
    // words too many has therefore already acted when it fails.
    line.RequireEnd();
}

void Player::Wait(Arguments& arguments) { game.Wait(arguments.Seconds()); }

void Player::Next(Arguments& arguments) {
    // Runs after the kind has been read, so the word it takes is the outcome. It only sets what
    // comes next and starts no advert or purchase.
    const auto script = [&]<class StandIn>(StandIn& standIn) {
        standIn.nextOutcome = ParseEnum<typename StandIn::Outcome>(arguments.Word());
    };
    const std::string what = arguments.Word();
    // The cast is to a reference, so it throws when the running service is of another kind.
    if (what == "advert")
        return script(dynamic_cast<Desktop::TestAdverts&>(Engine::Service<Platform::AdvertNetwork>()));
    if (what == "purchase") return script(dynamic_cast<Desktop::SandboxStore&>(Engine::Service<Platform::Store>()));
    throw ScriptError("only an advert or a purchase can be scripted");
}

void Player::Away(Arguments& arguments) { game.Away(arguments.Seconds()); }

void Player::Suspend(Arguments& arguments) { game.Suspend(arguments.Seconds()); }

void Player::Relaunch(Arguments& arguments) { game.Relaunch(arguments.Seconds()); }

void Player::Clock(Arguments& arguments) { game.SetClockBy(arguments.Number()); }

void Player::Resize(Arguments& arguments) {
    const std::string size = arguments.Word();
    const auto sides = Split(size, "x");
    // Front and back are the same part when there is no "x", so "800" would pass as 800 by 800 and
    // "800x600x400" as 800 by 400. The count of parts below refuses both.
    const std::optional<double> width = ToNumber(sides.front()), height = ToNumber(sides.back());
    if (sides.size() != 2 || !width || !height || *width < 1 || *height < 1) {
        throw ScriptError("\"" + size + "\" is not a size in pixels");
    }
    Engine::Screen::SetSize(Saturate(*width), Saturate(*height));
    game.RunFrame();
}

void Player::Tap(Arguments& arguments) {
    finger.Tap(ScreenReader::Locate(arguments.Text()));
    // Bound nodes show a change in the frame after it.
    game.RunFrame();
}

void Player::Hold(Arguments& arguments) {
    // The duration is taken from the end first, since the text takes the rest of the line and may
    // hold spaces.
    const Duration duration(arguments.LastSeconds());
    finger.Hold(ScreenReader::Locate(arguments.Text()), duration);
    game.RunFrame();
}

void Player::Drag(Arguments& arguments) {
    const Vector2 from = TakePoint(arguments);
    // The finger wants a distance, not an end point: "drag 100 200 150 180" moves it by 50 and
    // -20. The start is read in a statement of its own to keep the two pairs in order.
    finger.Drag(from, TakePoint(arguments) - from);
}

void Player::Wheel(Arguments& arguments) {
    Engine::Slot<Engine::Input>().FeedWheel(static_cast<float>(arguments.Number()));
    // Without the wait, the next command would act in the middle of the pinch.
    game.Wait(wheelSeconds);
}

void Player::Back(Arguments&) { finger.PressKey(Engine::Key::Escape); }

void Player::Type(Arguments& arguments) { finger.Type(arguments.Text()).PressKey(Engine::Key::Return); }

void Player::Expect(Arguments& arguments) {
    if (!IsShown(arguments.Text())) throw ScriptError("it is not on the screen");
}

void Player::ExpectNo(Arguments& arguments) {
    if (IsShown(arguments.Text())) throw ScriptError("it is on the screen");
}

void Player::Saved(Arguments& arguments) {
    const std::string key = arguments.Text();
    // A missing key is printed as such and does not fail the script, unlike in expect-saved.
    fmt::print("{} = {}\n", key, SavedValue(key).value_or("(nothing)"));
}

void Player::ExpectSaved(Arguments& arguments) {
    const std::optional<std::string> value = SavedValue(arguments.Word());
    const std::string comparison = arguments.Word();
    // Nothing saved fails under every comparison, "!=" included.
    if (!value) throw ScriptError("nothing is saved under that key");
    if (!Compare(*value, comparison, arguments.Text())) throw ScriptError("it is " + *value);
}

void Player::PrintScreen(Arguments&) {
    Print("text", ScreenReader::VisibleTexts());
    Print("target", ScreenReader::TappableTargets());
}

void Player::Screenshot(Arguments& arguments) { game.Screenshot(arguments.Text()); }

void Player::Monkey(Arguments& arguments) {
    // A move that quits the game still counts, and zero or less plays none. Errors other than the
    // quit end the script.
    for (int moves = Saturate(arguments.Number()); moves > 0; --moves) {
        // A monkey may well find the way out; it comes straight back.
        try {
            MonkeyMove();
            game.Wait(random.Range(0.0f, 0.5f));
        } catch (const GameHasQuit&) {
            game.Relaunch(0);
        }
    }
}

void Player::Greedy(Arguments& arguments) { buyer.Play(arguments.Seconds()); }

void Player::ExpectReached(Arguments& arguments) {
    if (!buyer.HasReached(arguments.Text())) throw ScriptError("the greedy buyer has not got there");
}

void Player::Income(Arguments&) { buyer.PrintIncome(); }

void Player::MonkeyMove() {
    // The shares are 65 in 100 for a tap, 10 for a hold, 15 for a fling, 7 for the back key and 3
    // for time away. A draw of 70, for one, is a hold.
    const int percent = random.Range(0, 100);
    if (percent < 65) {
        finger.Tap(RandomTarget());
    } else if (percent < 75) {
        // Drawn before the duration in a statement of its own, so that the order of draws is fixed
        // and a seed repeats the same moves.
        const Vector2 target = RandomTarget();
        finger.Hold(target, Duration(random.Range(0.3f, 2.0f)));
    } else if (percent < 90) {
        const Vector2 from = RandomPoint();
        finger.Fling(from, RandomPoint() - from);
    } else if (percent < 97) {
        finger.PressKey(Engine::Key::Escape);
    } else {
        // The exponent is drawn evenly, so short absences are as likely as long ones at each
        // scale: from 1 second to about 31,600, nearly nine hours, with half of them under 3
        // minutes.
        game.Away(std::pow(10, random.Range(0.0f, 4.5f)));
    }
}

// One less than the size keeps the point on the screen: at a width of 800, x ends at 799.
Vector2 Player::RandomPoint() { return Vector2{random.Value(), random.Value()} * (Engine::Screen::Size() - 1.0f); }

Vector2 Player::RandomTarget() {
    // One draw in five ignores the targets, so that places which take no taps are tried as well.
    if (random.Range(0, 5) == 0) return RandomPoint();
    // Drawing until one is reachable picks evenly among the reachable ones, and tests few of them.
    std::vector<Item> targets = ScreenReader::TappableOnScreen();
    while (!targets.empty()) {
        const auto drawn = targets.begin() + random.Range(0, static_cast<int>(targets.size()));
        if (ScreenReader::IsReachable(*drawn)) return drawn->point;
        // Each round returns or removes one target, so the loop ends; with none left, any point
        // will do.
        targets.erase(drawn);
    }
    return RandomPoint();
}

}
