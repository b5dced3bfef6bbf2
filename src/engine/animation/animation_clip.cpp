/*
 * Loads animation clips from their described fields, checks them, and works out playback times and
 * events. `OnAfterLoad` must run before the rest: it sorts the events, resolves track names into
 * `addressed` and makes `length` positive, which `SendEvents` divides by.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/scene/game_object.h"

REGISTER_TYPE(Engine::AnimationClip);

namespace Engine {

void AnimationEvent::Describe(Reflect<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time);
    type.Field("method", &AnimationEvent::method).Required();
    type.Field("text", &AnimationEvent::text);
    // For example, [0.5, "Step"] becomes time 0.5, method "Step" and an empty text. Anything but a
    // list passes through unchanged.
    type.Shorthand([](const Json& json) {
        if (!json.IsList()) return json;
        const std::vector<Json>& items = json.Items();
        if (items.size() != 2 && items.size() != 3)
            throw FormatError("expected [time, method] or [time, method, text]");
        return Json::Object({{"time", items[0]}, {"method", items[1]}, {"text", items.size() == 3 ? items[2] : ""}});
    });
}

void AnimationClip::Describe(Reflect<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
    type.Field("events", &AnimationClip::events);
}

void AnimationClip::OnAfterLoad() {
    // Events at the same time keep their written order, and the checks below can look at just the
    // first and the last.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    float end = events.empty() ? 0 : events.back().time;
    if (!events.empty() && (events.front().time < 0 || (length > 0 && end > length))) {
        throw FormatError("an event lies outside the clip");
    }

    addressed.clear();
    for (const auto& [text, track] : tracks) {
        try {
            // The entry points into `tracks`, so it holds only while that is left unchanged.
            addressed.push_back({TrackAddress::Parse(text), &track});
            if (!track.IsNumeric() && addressed.back().address.property != TrackAddress::Property::Other) {
                throw FormatError("expected numbers");
            }
        } catch (const FormatError& error) {
            throw FormatError("the track \"" + text + "\": " + error.what());
        }
        end = std::max(end, track.EndTime());
    }
    // Without a length the clip lasts to its latest event or track end: 0.8 and 1.2 give 1.2. If
    // all of it lies at 0, it lasts 1.
    if (length <= 0) length = end > 0 ? end : 1;
}

float AnimationClip::TimeAt(double normalisedTime) const {
    // At 2.25 with a length of 2, a looping clip gives 0.5 and any other stops at 2.
    return static_cast<float>(loop ? normalisedTime - std::floor(normalisedTime) : Clamp(normalisedTime, 0, 1)) *
           length;
}

void AnimationClip::SendEvents(GameObject& target, double from, double to) const {
    if (events.empty() || to <= from) return;
    const double lastRound = loop ? std::floor(to) : 0;
    // A looping step from 0.9 to 2.1 visits rounds 0, 1 and 2, so a long frame skips no events.
    for (double round = loop ? std::max(std::floor(from), 0.0) : 0; round <= lastRound; ++round) {
        for (const AnimationEvent& event : events) {
            // The span leaves out `from` and includes `to`, so steps that follow on from each
            // other send an event once. One at time 0 goes out in the first round only if `from`
            // is negative.
            const double at = round + event.time / length;
            // A receiver that takes the event itself is told its time as well as its text.
            if (at > from && at <= to && !target.IsDestroyed())
                target.SendMessage(event.method, event.text, typeid(AnimationEvent), Writer().Write(event));
        }
    }
}

}
