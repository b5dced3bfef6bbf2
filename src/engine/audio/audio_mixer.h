#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "engine/scene/asset.h"

namespace Engine {

class AudioMixer;

/// A volume control that sources and other groups are routed through.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Reflect<AudioMixerGroup>& type);

    const Ref<AudioMixer>& Mixer() const { return mixer; }
    /// The factor of this group and all above it. -80 decibels or less is silence.
    float Gain() const;

private:
    friend class AudioMixer;

    float decibels = 0;
    /// The name under which the mixer exposes the volume.
    std::string parameter;
    std::string parentName;

    Shared<AudioMixerGroup> parent;
    Ref<AudioMixer> mixer;
};

/// A tree of named groups, some of whose volumes are exposed as parameters in decibels.
class AudioMixer : public Asset {
public:
    static void Describe(Reflect<AudioMixer>& type);
    void OnAfterLoad() override;

    /// Empty for an unknown name.
    Shared<AudioMixerGroup> FindGroup(const std::string& name) const;
    /// Nothing, and false, for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    bool SetFloat(std::string_view parameter, float decibels);

private:
    Ref<AudioMixerGroup> Exposing(std::string_view parameter) const;

    OrderedMap<std::string, Shared<AudioMixerGroup>> groups;
    /// A group of another mixer, into which the top groups play.
    Shared<AudioMixerGroup> output;
};

}
