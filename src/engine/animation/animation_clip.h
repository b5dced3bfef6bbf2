#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "engine/animation/track.h"
#include "engine/animation/track_address.h"
#include "engine/scene/asset.h"

namespace Engine {

/// Calls a described method, which takes nothing or one text, on every component of the animated object.
struct AnimationEvent {
    static void Describe(Reflect<AnimationEvent>& type);

    float time = 0;
    std::string method;
    std::string text;
};

/// Tracks and events over a length of time. docs/motion.md explains how to write one.
class AnimationClip : public Asset {
public:
    struct AddressedTrack {
        TrackAddress address;
        const Track* track;
    };

    static void Describe(Reflect<AnimationClip>& type);
    void OnAfterLoad() override;

    /// In seconds: as authored, or else up to the last key or event. A still pose lasts 1.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<AddressedTrack>& Tracks() const { return addressed; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Where in the clip a playback is after that many lengths.
    float TimeAt(double normalisedTime) const;
    /// Sends every event after `from` up to and including `to`, both normalised, however many loops lie between.
    /// Pass `beforeStart` for the first stretch, so that it includes time 0.
    void SendEvents(GameObject& target, double from, double to) const;
    static constexpr double beforeStart = -1e-9;

private:
    float length = 0;
    bool loop = false;
    OrderedMap<std::string, Track> tracks;
    std::vector<AnimationEvent> events;

    std::vector<AddressedTrack> addressed;
};

}
