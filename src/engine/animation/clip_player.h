#pragma once

#include <deque>
#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/scene/stepped_component.h"

namespace Engine {

class Pose;

/// How one clip of a `ClipPlayer` stands. Setting it by hand suits `Sample`; only `Play` makes time pass.
struct ClipState {
    std::string name;
    Shared<AnimationClip> clip;
    bool enabled = false;
    float weight = 0;
    float speed = 1;
    double normalisedTime = 0;
};

/// Plays or samples named clips on its object, without a state machine.
class ClipPlayer : public SteppedComponent {
public:
    static void Describe(Reflect<ClipPlayer>& type);
    ClipPlayer();
    ~ClipPlayer() override;

    void OnAfterLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Replaces a clip of that name.
    void AddClip(const Shared<AnimationClip>& added, const std::string& name);
    /// The default clip. Setting it also adds it under its own name.
    const Shared<AnimationClip>& Clip() const { return clip; }
    void SetClip(const Shared<AnimationClip>& value);
    bool AutoPlay() const { return autoPlay; }
    void SetAutoPlay(bool value) { autoPlay = value; }

    /// From the start, stopping the others. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// False once a clip that does not loop has ended.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Stops and rewinds every clip. The object keeps its pose.
    void Stop();
    void Rewind();

    /// Throws `KeyNotFoundError` for an unknown name.
    ClipState& State(std::string_view name);
    bool HasClip(std::string_view name) const { return IndexOf(name).has_value(); }
    /// Applies the enabled states at once, also while stopped or inactive. Sends no events.
    void Sample();

private:
    void Step() override;
    std::optional<size_t> IndexOf(std::string_view name) const;

    Shared<AnimationClip> clip;
    std::vector<Shared<AnimationClip>> clips;
    bool autoPlay = true;
    bool unscaledTime = false;

    /// A deque, so that a state stays where it is while clips are added.
    std::deque<ClipState> states;
    std::optional<size_t> playing;
    bool isAtStart = false;
    std::unique_ptr<Pose> pose;
};

}
