#pragma once

#include <span>

#include "base/colour.h"
#include "base/json.h"
#include "engine/scene/stepped_component.h"

namespace Engine {

class Collider;

/// For a component that hears of particles reaching their target: the nearest one on the system's object or above it.
class ParticleHitListener {
public:
    virtual ~ParticleHitListener() = default;
    /// The particle still counts among the living.
    virtual void OnParticleHit() = 0;
};

/// A number drawn anew for each particle, written as `[least, most]` or as one number.
struct RandomRange {
    static RandomRange FromJson(const Json& json);
    Json ToJson() const { return Json::List({least, most}); }
    float Draw() const;

    float least = 0;
    float most = 0;
};

/// One particle, in the local space of its system.
struct Particle {
    Vector3 position;
    float size = 0;
    /// In degrees.
    float angle = 0;
    Colour colour;

    /// Where it would be if no target drew it.
    Vector3 freePosition;
    Vector3 velocity;
    Colour startColour;
    float startSize = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    bool hasArrived = false;
};

/// Emits and moves particles. A `ParticleRenderer` beside it draws them in the world, a `UiParticles` over the UI.
class ParticleSystem : public SteppedComponent {
public:
    static void Describe(Reflect<ParticleSystem>& type);
    ParticleSystem();

    void OnEnable() override;
    void OnDisable() override { Reset(); }

    /// Starts to emit from the beginning. A looping system that is emitting carries on; an inactive one ignores it.
    void Play(bool withChildren = true);
    /// Ends the emission. The particles live on.
    void Stop(bool withChildren = true);
    /// Whether it emits or has living particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return particles; }

    /// Of the emission, in seconds.
    float Duration() const { return duration; }
    Colour StartColour() const { return startColour; }
    void SetStartColour(Colour value) { startColour = value; }

    /// The particles have moved, or the last one has gone.
    Event<> HasChanged;

private:
    void Step() override;
    void Reset();
    void EmitFor(float seconds);
    void Emit(int count);
    Vector3 DrawDirection() const;
    void Move(float seconds);
    void RemoveFinished();
    Ref<ParticleHitListener> FindListener() const;

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    /// Emitted at the start of each round.
    int burst = 0;
    /// Emitted each second.
    float rate = 0;
    int maximum = 500;

    /// Particles start within this radius and box, heading at most `spread` degrees away from `direction`.
    float radius = 0;
    Vector3 box;
    Vector3 direction = Direction::up;
    float spread = 180;
    /// Keeps them in the xy plane, as the UI needs.
    bool flat = false;

    RandomRange lifetime{1, 1};
    RandomRange speed{1, 1};
    RandomRange size{1, 1};
    RandomRange angle;
    RandomRange spin;
    Vector3 gravity;
    /// The share of the speed lost each second, as an exponent.
    float drag = 0;
    /// As a multiple of the starting size.
    float endSize = 1;
    /// The last share of a life, over which the particle fades away.
    float fadeOut = 0;
    Colour startColour = Colour::White();
    /// When there are any, each particle is also tinted by one of these.
    std::vector<Colour> tints;

    /// Every particle flies here, and arrives by the end of its life.
    Ref<Collider> target;
    /// For a template, which cannot refer to a scene: the name of the active object that has the collider.
    std::string targetName;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    bool seeksTarget = false;
    float time = 0;
    float owed = 0;
};

}
