/*
 * Runs one colour fade at a time over the panel's images, as a routine that paints them once a
 * frame.
 */
#include "game/ui/hud/top_panel_colour_changer.h"

#include "base/maths.h"
#include "base/reflection.h"
#include "engine/scene/time.h"
#include "framework/ui/widgets/zelvoran_image.h"

REGISTER_TYPE(Game::TopPanelColourChanger);

namespace Game {

void TopPanelColourChanger::Describe(Reflect<TopPanelColourChanger>& type) {
    type.Field("images", &TopPanelColourChanger::images);
    type.Field("defaultColour", &TopPanelColourChanger::defaultColour);
}

// An older fade left running would go on writing its own colour over the new one.
void TopPanelColourChanger::FadeTo(Colour end, float speed) {
    // OnStart fades too, so an empty list throws as soon as the component starts.
    if (images.empty()) throw InvalidOperationError("The top panel has no image to colour");
    fade.Stop();
    // The first image gives the start colour for all of them.
    fade = StartRoutine(Fade(images.front()->GetColour(), end, speed));
}

Routine TopPanelColourChanger::Fade(Colour start, Colour end, float speed) {
    for (float t = 0; t < 1;) {
        // Unscaled time keeps the fade independent of the game's time scale; at a speed of 2.5 it
        // takes 1 / 2.5 = 0.4 seconds.
        t += Engine::Time::UnscaledDelta() * speed;
        Paint(Lerp(start, end, t));
        co_await NextFrame();
    }
    Paint(end);
}

void TopPanelColourChanger::Paint(Colour colour) const {
    for (const auto& image : images) image->SetColour(colour);
}

}
