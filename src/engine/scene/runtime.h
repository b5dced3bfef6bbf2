#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/random.h"
#include "platform/services.h"

namespace Engine {

using namespace Base;

/// Where the engine's systems run in a frame, in this order. Fixed steps, frame hooks and routines come after
/// `Pointer`, late hooks after `Particles`, and end-of-frame routines and destruction after `Overlay`.
enum class FramePhase { Input, Pointer, Navigation, Animation, Particles, CameraRig, Audio, Layout, Draw, Overlay };

/// One launch of the game. It owns all process-wide state, so a test can quit and launch again. One exists at a time.
class Runtime : public Tracked {
public:
    /// The services must outlive the runtime and provide a `Platform::Clock`.
    explicit Runtime(Platform::Services& services, uint64_t seed = 1);
    /// Without a `Quit` before it this is a crash as far as the game can tell: no hook runs and nothing is committed.
    ~Runtime() override;
    Runtime(const Runtime&) = delete;

    /// Throws `InvalidOperationError` when there is none.
    static Runtime& Current();
    static bool Exists();

    /// Steps by the time that the steady clock has moved. Does nothing while paused and after quitting.
    void RunFrame();
    /// Leaving sends pause and then focus lost; returning sends focus gained and then resume. A repeat is ignored.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    /// Sends the quit hook and focus lost, destroys every scene and asset, and commits the preferences.
    void Quit();
    bool IsQuitting() const { return isQuitting; }
    /// Asks the host to quit after this frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

    /// A system subscribes when its slot is made. Each handler's error is reported and ends only that handler.
    Event<>& Phase(FramePhase phase) { return phases[static_cast<size_t>(phase)]; }

    Platform::Services& GetServices() const { return services; }
    Random& GetRandom() { return random; }

    /// The one `T` of this launch, made on first use (on the main thread). Slots are deleted newest first.
    template <class T>
    T& Slot() {
        static const size_t index = NextSlotIndex();
        void* slot = slots[index];
        return *static_cast<T*>(slot ? slot : AddSlot(index, std::make_shared<T>()));
    }

private:
    static constexpr size_t slotCapacity = 256;

    static size_t NextSlotIndex();
    void* AddSlot(size_t index, std::shared_ptr<void> slot);
    void RunPhase(FramePhase phase);

    ReleaseQueue releaseQueue;
    Platform::Services& services;
    Random random;
    /// Of a fixed size, so that workers can read their slots while the main thread adds others.
    std::array<void*, slotCapacity> slots{};
    std::vector<std::pair<size_t, std::shared_ptr<void>>> slotOwners;
    std::array<Event<>, static_cast<size_t>(FramePhase::Overlay) + 1> phases;
    bool isPaused = false;
    bool isQuitting = false;
    bool isQuitRequested = false;
};

template <class T>
T& Slot() {
    return Runtime::Current().Slot<T>();
}

/// `Service<Platform::Clock>()`. Throws when the host provides none.
template <class Interface>
Interface& Service() {
    return Runtime::Current().GetServices().Get<Interface>();
}

/// The game's random numbers: one seed gives one game.
inline Random& GetRandom() { return Runtime::Current().GetRandom(); }

}
