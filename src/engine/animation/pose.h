#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

/// Blends clips onto one object and its descendants. A clip is bound when it is first added; tracks whose object or
/// component is missing then are left out, so that figures with different parts can share clips.
class Pose {
public:
    /// What becomes of a property that no clip animates any more.
    enum class Release { Keep, ReturnToRest };

    Pose(GameObject& root, Release release) : root(root), release(release) {}

    /// Where the weights of a layer come to less than 1, the layer below or the resting value makes up the rest.
    void Add(const Shared<AnimationClip>& clip, double normalisedTime, float weight);
    void EndLayer();
    /// Ends the last layer and writes what has changed.
    void Apply();

private:
    /// One animated property. Every vector has an entry for each of its numbers.
    struct Channel {
        Ref<Component> target;
        TrackAddress::Property property;
        int width = 0;
        void* field = nullptr;
        Vector4 rest;
        Vector4 value;
        Vector4 sum;
        Vector4 weight;
        glm::bvec4 isPosed;
        glm::bvec4 wasPosed;
        /// For a value that is not made of numbers.
        const ValueType* type = nullptr;
        const Json* key = nullptr;
        const Json* writtenKey = nullptr;
    };
    struct BoundTrack {
        const Track* track;
        size_t channel;
        /// 1 for each number that the track animates.
        Vector4 axes;
        Vector4 bias;
    };
    struct BoundClip {
        Shared<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    const BoundClip& Bind(const Shared<AnimationClip>& clip);
    std::optional<size_t> ChannelFor(const TrackAddress& address);
    static Vector4 Read(const Channel& channel);
    static void Write(Channel& channel, Vector4 value, glm::bvec4 axes);
    static void WriteField(Channel& channel, Vector4 value);

    Ref<GameObject> root;
    Release release;
    std::vector<Channel> channels;
    std::vector<BoundClip> clips;
};

}
