/*
 * Emits particles by time, moves them in the system's local space and removes them when they age
 * out or arrive. `Play` arms a round and starts the stepping; each step then emits, moves and
 * removes, in that order. Stepping ends by itself once the emission is over and the last particle
 * is gone. Between steps `time` holds the place in the round and `owed` the fraction of a particle
 * not yet emitted.
 */
#include "engine/animation/particle_system.h"

#include "base/reflection.h"
#include "engine/physics/collider.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::ParticleSystem);

namespace Engine {
namespace {

// The least length in seconds of a round and of a life. It keeps the loop in `EmitFor` finite and
// the division by the lifetime in `Move` defined.
constexpr float shortestTime = 0.01f;

/// Sparkle has numbers of its own, so that changing an effect never changes the course of a seeded game.
Random& ParticleRandom() {
    struct Numbers {
        Random random;
    };
    return Slot<Numbers>().random;
}

float Signed() { return ParticleRandom().Range(-1.0f, 1.0f); }

}

// A lone number becomes both ends, so 3 reads as [3, 3]. A list of any length but two throws.
RandomRange RandomRange::FromJson(const Json& json) {
    if (!json.IsList()) return {json.AsFloat(), json.AsFloat()};
    if (json.Items().size() != 2) throw FormatError("expected a number or [least, most]");
    return {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
}

float RandomRange::Draw() const { return ParticleRandom().Range(least, most); }

void ParticleSystem::Describe(Reflect<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("unscaledTime", &ParticleSystem::unscaledTime);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("maximum", &ParticleSystem::maximum);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("box", &ParticleSystem::box);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("flat", &ParticleSystem::flat);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("endSize", &ParticleSystem::endSize);
    type.Field("fadeOut", &ParticleSystem::fadeOut);
    type.Field("startColour", &ParticleSystem::startColour);
    type.Field("tints", &ParticleSystem::tints);
    type.Field("target", &ParticleSystem::target);
    type.Field("targetName", &ParticleSystem::targetName);
}

ParticleSystem::ParticleSystem() : SteppedComponent(FramePhase::Particles) {}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Each system is played without its children, so that no branch is walked twice.
        for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Play(false);
        return;
    }
    // A system that does not loop starts its round over here, and the particles it already has
    // live on.
    if (!Enabled() || !GetGameObject().ActiveInScene() || (loop && isEmitting)) return;
    isEmitting = isBurstDue = true;
    // Time below 0 is the delay: with a delay of 0.5 the clock starts at -0.5, and nothing is
    // emitted until it reaches 0.
    time = -delay;
    owed = 0;
    StartStepping();
}

void ParticleSystem::Stop(bool withChildren) {
    isEmitting = false;
    if (!withChildren) return;
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Stop(false);
}

// Unlike `Stop` this drops the living particles too. It raises the event itself, since a step
// stays silent once the list is empty.
void ParticleSystem::Reset() {
    isEmitting = false;
    particles.clear();
    HasChanged();
}

void ParticleSystem::Step() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Emission must come before the move: `Emit` leaves position, size and colour unset, and
    // `Move` fills them in before `HasChanged` is raised.
    if (isEmitting) EmitFor(seconds);
    if (!particles.empty()) {
        Move(seconds);
        RemoveFinished();
        HasChanged();
    }
    if (!IsPlaying()) StopStepping();
}

// Each pass of the loop handles one round, so a long step can finish several. With a looping
// duration of 1 and a rate of 10, a step of 0.5 from 0.8 brings the time to 1.3. The first pass
// owes 10 * (1 - 0.8) = 2, then the time drops to 0.3 and the second pass owes 3.
void ParticleSystem::EmitFor(float seconds) {
    const float roundLength = std::max(duration, shortestTime);
    float from = time;
    time += seconds;
    while (isEmitting && time >= 0) {
        if (std::exchange(isBurstDue, false)) {
            // The name is looked up when a burst falls due, so a looping system tries again each
            // round until it finds the collider.
            if (!target && !targetName.empty()) {
                if (const Ref<GameObject> named = FindObject(targetName)) target = named->GetComponent<Collider>();
            }
            // Once set this stays set, and a name alone is enough, so particles still arrive when
            // no such object was found.
            seeksTarget |= target || !targetName.empty();
            Emit(burst);
        }
        owed += rate * (std::min(time, roundLength) - std::max(from, 0.0f));
        Emit(FloorToInt(owed));
        // The fraction waits for the next step: at a rate of 10, a step of 0.25 owes 2.5, emits 2
        // and keeps 0.5. Particles held back by `maximum` are not owed again.
        owed -= std::floor(owed);

        if (time < roundLength) return;
        // Without `loop` this ends both the emission and the while loop; with it the next burst is
        // armed.
        isEmitting = isBurstDue = loop;
        time -= roundLength;
        from = 0;
    }
}

void ParticleSystem::Emit(int count) {
    Random& random = ParticleRandom();
    for (int i = 0; i < count && ParticleCount() < maximum; ++i) {
        Particle& particle = particles.emplace_back();
        particle.freePosition = (flat ? Vector3(random.InsideUnitCircle(), 0) : random.InsideUnitSphere()) * radius;
        // `Signed` gives -1 to 1, so half the box on each side covers its full width.
        particle.freePosition += Vector3{Signed(), Signed(), Signed()} * box / 2.0f;
        particle.velocity = DrawDirection();
        particle.velocity *= speed.Draw();
        particle.lifetime = std::max(lifetime.Draw(), shortestTime);
        particle.startSize = size.Draw();
        particle.angle = angle.Draw();
        particle.spin = spin.Draw();
        particle.startColour = startColour;
        if (!tints.empty()) particle.startColour = startColour * tints[random.Range(0, static_cast<int>(tints.size()))];
    }
}

Vector3 ParticleSystem::DrawDirection() const {
    const float widest = spread * degreesToRadians;
    if (flat) {
        const float heading = std::atan2(direction.y, direction.x) + Signed() * widest;
        return {std::cos(heading), std::sin(heading), 0};
    }
    // An even spread of heights covers the cap of a sphere evenly.
    const float ahead = ParticleRandom().Range(std::cos(widest), 1.0f);
    // The max keeps a rounding error from putting a negative number under the root.
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float around = Signed() * pi;
    // The cap is built around the z axis and then turned towards `direction`. A spread of 60 gives
    // heights from 0.5 to 1, and one of 180 gives -1 to 1, the whole sphere.
    return LookRotation(direction) * Vector3(aside * std::cos(around), aside * std::sin(around), ahead);
}

void ParticleSystem::Move(float seconds) {
    // An exponential slows by the same factor over one step as over two of half the length, so
    // drag does not depend on the frame rate.
    const float slowing = std::exp(-drag * seconds);
    // Taken anew each step, so that the particles follow a target that moves.
    const Vector3 goal = target ? GetTransform().InverseTransformPoint(target->WorldCentre()) : Vector3();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.freePosition += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;

        const float life = Clamp01(particle.age / particle.lifetime);
        // The cube leaves the flight nearly free at first: half way through a life the pull is
        // 0.125, and at the end the particle lies on the goal.
        particle.position = target ? Lerp(particle.freePosition, goal, life * life * life) : particle.freePosition;
        particle.size = particle.startSize * Lerp(1.0f, endSize, life);
        particle.colour = particle.startColour;
        // With a `fadeOut` of 0.25 the alpha is whole until 0.75 of the life, and at 0.9 it is
        // down to 0.1 / 0.25 = 0.4.
        if (fadeOut > 0) particle.colour.a *= Clamp01((1 - life) / fadeOut);

        // A particle whose target is missing still arrives, since it may be carrying a share of a reward.
        particle.hasArrived =
            seeksTarget &&
            (life == 1 || (target && target->Contains(GetTransform().TransformPoint(particle.position))));
    }
}

void ParticleSystem::RemoveFinished() {
    // One at a time and by index: a listener counts the living, and may switch the system off.
    for (size_t i = 0; i < particles.size();) {
        if (particles[i].hasArrived) {
            if (const auto listener = FindListener()) Guard("OnParticleHit", [&] { listener->OnParticleHit(); });
            // Switching the system off empties the list through `Reset`, so the index must be
            // checked again before the erase.
            if (i >= particles.size()) return;
        } else if (particles[i].age < particles[i].lifetime) {
            ++i;
            continue;
        }
        // The later particles move down by one, so the index stays where it is.
        particles.erase(particles.begin() + static_cast<ptrdiff_t>(i));
    }
}

Ref<ParticleHitListener> ParticleSystem::FindListener() const { return GetComponentInParent<ParticleHitListener>(); }

}
