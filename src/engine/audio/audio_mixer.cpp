/*
 * Computes the volume of mixer groups and gives access to it by parameter name. After loading,
 * `OnAfterLoad` links each group to its parent and its mixer; `Gain` then multiplies the factors
 * up that chain. `GetFloat` and `SetFloat` find their group through `Exposing`, and a change takes
 * effect at the next call of `Gain`.
 */
#include "engine/audio/audio_mixer.h"

#include "base/reflection.h"

REGISTER_TYPE(Engine::AudioMixer);
REGISTER_TYPE(Engine::AudioMixerGroup);

namespace Engine {

void AudioMixerGroup::Describe(Reflect<AudioMixerGroup>& type) {
    type.Field("decibels", &AudioMixerGroup::decibels);
    type.Field("parameter", &AudioMixerGroup::parameter);
    type.Field("parent", &AudioMixerGroup::parentName);
}

float AudioMixerGroup::Gain() const {
    constexpr float silence = -80;
    if (decibels <= silence) return 0;
    // -20 decibels give a factor of 0.1, and below a parent that is also at -20 the result is
    // 0.01. One silent group makes all below it silent.
    return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

void AudioMixer::Describe(Reflect<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups);
    type.Field("output", &AudioMixer::output);
}

void AudioMixer::OnAfterLoad() {
    for (const auto& [name, group] : groups) {
        group->SetName(name);
        group->parent = group->parentName.empty() ? output : FindGroup(group->parentName);
        // Only an earlier group has its mixer already, which also rules out a circle.
        if (!group->parentName.empty() && !(group->parent && group->parent->mixer)) {
            // Unlinked before throwing, so that a group naming itself, for instance, does not stay
            // its own parent and send `Gain` into endless recursion.
            group->parent = nullptr;
            throw FormatError("the parent of \"" + name + "\" must be a group before it");
        }
        // Set last, since a group that has its mixer counts as a valid parent for the groups after
        // it.
        group->mixer = this;
    }
}

Shared<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const { return groups.GetOr(name); }

Ref<AudioMixerGroup> AudioMixer::Exposing(std::string_view parameter) const {
    for (const auto& [name, group] : groups) {
        // Groups that expose nothing have an empty parameter, so an empty name must not match. Of
        // several groups with the same parameter, the first is taken.
        if (!parameter.empty() && group->parameter == parameter) return group;
    }
    return nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Ref<AudioMixerGroup> group = Exposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Ref<AudioMixerGroup> group = Exposing(parameter);
    if (group) group->decibels = decibels;
    return static_cast<bool>(group);
}

}
