#include "game/ui/utilities/ui_timer_border.h"

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

REGISTER_TYPE(Game::UiTimerBorder);

namespace Game {

void UiTimerBorder::Describe(Reflect<UiTimerBorder>& type) {
    type.Field("image", &UiTimerBorder::image).Required();
    type.Field("time", &UiTimerBorder::time);
    type.Method("StartTimer", &UiTimerBorder::StartTimer);
}

void UiTimerBorder::StartTimer() {
    started = true;
    progress = 0;
}

// A time of 0 never runs: the fill stays empty rather than dividing by it.
void UiTimerBorder::OnFrame() {
    if (started && progress < time) {
        progress += Engine::Time::Delta();
        image->SetFillAmount(1 - progress / time);
    } else {
        image->SetFillAmount(0);
    }
}

}
