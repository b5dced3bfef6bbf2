/*
 * Mixes clips into channels, one for each animated property, and writes the results to the
 * components. `Add` binds a clip on first use and adds its weighted values to the channels;
 * `EndLayer` lays that sum over the value from below; `Apply` ends the last layer, writes, and
 * sets the values back to rest. Layers must therefore be added from the bottom up, with an
 * `EndLayer` between them. Channels are shared by all clips of the pose and keep the resting value
 * found when the property was first bound.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cstring>

#include "base/value_type.h"
#include "engine/content/content.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Property = TrackAddress::Property;

/// Reads the value of a key, in which a reference is the path of an asset.
class KeyReader : public Reader {
public:
    void ReadReference(const ReferenceSlot& slot, const Json& json) override {
        const Shared<Object> asset = Slot<Content>().Load(json.AsText(), *slot.declaredType);
        if (!asset || !slot.TryAssign(*asset)) Fault("there is no asset \"" + json.AsText() + "\"");
    }
};

/// A path may begin at any depth, so a bone needs only its name.
Ref<GameObject> FindAnimated(GameObject& root, const std::string& path) {
    // The path is tried from the root first. Failing that, its first part is sought at any depth
    // and the rest is followed from there: for "Arm/Hand", Arm may lie anywhere below the root,
    // but Hand is looked up from Arm.
    if (path.empty()) return root;
    if (const Ref<GameObject> child = root.FindChild(path)) return child;
    const size_t slash = path.find('/');
    const Ref<GameObject> start = root.FindDescendant(path.substr(0, slash));
    return start && slash != std::string::npos ? start->FindChild(path.substr(slash + 1)) : start;
}

}

void Pose::Add(const Shared<AnimationClip>& clip, double normalisedTime, float weight) {
    if (!clip || weight <= 0) return;
    const float time = clip->TimeAt(normalisedTime);
    for (const BoundTrack& bound : Bind(clip).tracks) {
        Channel& channel = channels[bound.channel];
        const Vector4 share = bound.axes * weight;
        channel.weight += share;
        if (channel.property == Property::Other) {
            // Such values cannot be mixed, so the clip added last takes the channel whole,
            // whatever its weight.
            channel.key = &bound.track->ValueOf(bound.track->KeyAt(time));
        } else {
            channel.sum += (bound.track->Evaluate(time) + bound.bias) * share;
        }
    }
}

void Pose::EndLayer() {
    for (Channel& channel : channels) {
        if (channel.weight == Vector4()) continue;
        // A total weight of 0.25 adds 0.75 of the value below. A total of 2 halves the sum, which
        // makes it an average, and leaves nothing of the value below.
        channel.value =
            channel.sum / glm::max(channel.weight, 1.0f) + channel.value * glm::max(1.0f - channel.weight, 0.0f);
        channel.isPosed = channel.isPosed || glm::greaterThan(channel.weight, Vector4());
        channel.sum = channel.weight = Vector4();
    }
}

void Pose::Apply() {
    EndLayer();
    // By index: a write can run hooks, which may bind further clips.
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        // With `ReturnToRest`, a number that was posed last time but not now is written once more.
        // Its value is the resting one by then, which is what brings it back.
        const glm::bvec4 axes = release == Release::Keep ? channel.isPosed : channel.isPosed || channel.wasPosed;
        if (!glm::any(axes)) continue;
        channel.wasPosed = std::exchange(channel.isPosed, {});
        // Starting again from rest keeps the next lowest layer from blending over this result.
        const Vector4 value = std::exchange(channel.value, channel.rest);
        if (channel.target) Write(channel, value, axes);
    }
}

// The result refers into `clips`, so it lasts only until another clip is bound.
const Pose::BoundClip& Pose::Bind(const Shared<AnimationClip>& clip) {
    for (const BoundClip& bound : clips) {
        if (bound.clip == clip) return bound;
    }

    BoundClip bound{clip};
    for (const auto& [address, track] : clip->Tracks()) {
        const std::optional<size_t> channel = ChannelFor(address);
        if (!channel) continue;
        Vector4 axes;
        // A track of width 3 with axis 1 gives (0, 1, 0, 0), and one without an axis gives (1, 1,
        // 1, 0).
        for (int axis = 0; axis < address.width; ++axis) axes[axis] = address.axis.value_or(axis) == axis ? 1 : 0;
        // The keys of a relative track are offsets from rest: a key of 2 over a rest of 5 comes to
        // 7.
        bound.tracks.push_back({track, *channel, axes, address.isRelative ? channels[*channel].rest : Vector4()});
    }
    return clips.emplace_back(std::move(bound));
}

std::optional<size_t> Pose::ChannelFor(const TrackAddress& address) {
    const Ref<GameObject> object = FindAnimated(*root, address.path);
    if (!object) return {};
    Channel channel{.property = address.property, .width = address.width};
    channel.target = address.componentType ? object->GetComponent(*address.componentType) : object->GetTransform();
    if (!channel.target) return {};

    if (!address.fields.empty()) {
        // The cast to void gives the start of the whole object, which can differ from the address
        // of its `Component` part. The fields are located from there, by way of the class that the
        // address names.
        void* const whole = dynamic_cast<void*>(channel.target.Get());
        channel.field = channel.target->GetType().Upcast(whole, address.componentType->CppType());
        for (const FieldInfo* field : address.fields) channel.field = field->Locate(channel.field);
        channel.type = address.fields.back()->type;
    }

    // Clips that animate the same property must meet in one channel, or they would overwrite each
    // other instead of blending.
    const auto known = std::ranges::find_if(channels, [&](const Channel& other) {
        return other.target == channel.target && other.property == channel.property && other.field == channel.field;
    });
    if (known != channels.end()) return known - channels.begin();
    channel.value = channel.rest = Read(channel);
    channels.push_back(std::move(channel));
    return channels.size() - 1;
}

Vector4 Pose::Read(const Channel& channel) {
    Component& target = *channel.target;
    switch (channel.property) {
        case Property::Position: return {static_cast<Transform&>(target).LocalPosition(), 0};
        case Property::Scale: return {static_cast<Transform&>(target).LocalScale(), 0};
        case Property::Rotation: {
            // Angles are blended as numbers, so a rest of 350 degrees must count as -10.
            const Vector3 angles = static_cast<Transform&>(target).LocalEulerAngles();
            // The threshold lies a little above 180, so that a rest of 180 stays as it is even
            // with a small rounding error.
            return {angles - 360.0f * glm::step(180.5f, angles), 0};
        }
        case Property::Active: return Vector4(target.GetGameObject().ActiveSelf());
        case Property::Enabled: return Vector4(target.Enabled());
        case Property::Integer: return Vector4(*static_cast<int*>(channel.field));
        case Property::Bool: return Vector4(*static_cast<bool*>(channel.field));
        case Property::Floats: {
            Vector4 value;
            std::memcpy(&value.x, channel.field, channel.width * sizeof(float));
            return value;
        }
        case Property::Other: break;
    }
    return {};
}

void Pose::Write(Channel& channel, Vector4 value, glm::bvec4 axes) {
    Component& target = *channel.target;
    // A rotation is written whole, since the same rotation can read back as different angles and
    // could not be mixed axis by axis. Angles that no clip poses hold their resting values here.
    if (channel.property == Property::Rotation) {
        auto& transform = static_cast<Transform&>(target);
        const Quaternion rotation = FromEuler(value);
        if (rotation != transform.LocalRotation()) transform.SetLocalRotation(rotation);
        return;
    }

    const Vector4 present = Read(channel);
    // Numbers that are not animated keep what the component has now, so other code may move x
    // while a clip moves y.
    value = glm::mix(present, value, axes);
    // `Read` has no value for `Other`, so that case goes on to `WriteField`, which compares keys
    // instead.
    if (value == present && channel.property != Property::Other) return;
    switch (channel.property) {
        case Property::Position: return static_cast<Transform&>(target).SetLocalPosition(value);
        case Property::Scale: return static_cast<Transform&>(target).SetLocalScale(value);
        case Property::Active: return target.GetGameObject().SetActive(value.x >= 0.5f);
        case Property::Enabled: return target.SetEnabled(value.x >= 0.5f);
        default: return WriteField(channel, value);
    }
}

void Pose::WriteField(Channel& channel, Vector4 value) {
    if (channel.property == Property::Floats) {
        std::memcpy(channel.field, &value.x, channel.width * sizeof(float));
    } else if (channel.property == Property::Integer) {
        *static_cast<int*>(channel.field) = RoundToInt(value.x);
    } else if (channel.property == Property::Bool) {
        *static_cast<bool*>(channel.field) = value.x >= 0.5f;
    } else {
        // Compares the addresses of the keys, so a key is read once when it takes over and not on
        // every frame that it holds.
        if (std::exchange(channel.writtenKey, channel.key) == channel.key) return;
        KeyReader reader;
        channel.type->read(channel.field, *channel.key, reader);
    }
    // The field was written directly, past any setter, so the component is told here.
    channel.target->OnAnimated();
}

}
