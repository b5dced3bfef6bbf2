#include "engine/scene/runtime.h"

#include "engine/content/content.h"
#include "engine/scene/destruction.h"
#include "engine/scene/hook_scheduler.h"
#include "engine/scene/logger.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "platform/preferences.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

template <class... Arguments>
void Broadcast(void (Component::*hook)(Arguments...), Arguments... arguments) {
    for (const Ref<Component>& component : AllActiveComponents()) {
        if (component && component->HasWoken()) Guard("Application hook", [&] { (*component.*hook)(arguments...); });
    }
}

}

Runtime::Runtime(Platform::Services& services, uint64_t seed) : services(services), random(seed) {
    if (current) throw InvalidOperationError("There is a runtime already");
    current = this;
    // Workers use these two, and must not be the first to ask for them.
    Slot<Logger>();
    Time::SkipPause();
}

Runtime::~Runtime() {
    const auto deleteSlots = [this] {
        while (!slotOwners.empty()) {
            auto [index, owner] = std::move(slotOwners.back());
            slotOwners.pop_back();
            owner.reset();
            slots[index] = nullptr;
        }
    };

    isQuitting = true;
    // Suspended routines go first: their locals may use the objects that they belong to.
    Slot<RoutineScheduler>() = {};
    releaseQueue.Flush();
    // A destructor that asks for a slot gets a fresh one, hence the rounds.
    do {
        deleteSlots();
        releaseQueue.Flush();
        FreeAllObjects();
        releaseQueue.Flush();
    } while (!slotOwners.empty());
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw InvalidOperationError("There is no runtime");
    return *current;
}

bool Runtime::Exists() { return current; }

void Runtime::RunFrame() {
    if (isPaused || isQuitting) return;
    HookScheduler& hooks = Slot<HookScheduler>();
    RoutineScheduler& routines = Slot<RoutineScheduler>();

    Time::BeginFrame();
    services.Pump();
    RunPhase(FramePhase::Input);
    hooks.RunStarts();
    RunPhase(FramePhase::Pointer);
    while (Time::NextFixedStep()) hooks.Run(Component::FixedStepHook);
    hooks.RunStarts();
    hooks.Run(Component::FrameHook);

    routines.CompleteOperations();
    routines.Resume(false);
    hooks.RunStarts();

    for (const auto phase : {FramePhase::Navigation, FramePhase::Animation, FramePhase::Particles}) RunPhase(phase);
    hooks.Run(Component::LateFrameHook);
    // What the late updates switched on starts before it is drawn, or a label would show the text it was authored with
    // (a key that its populator has yet to translate) for a frame.
    hooks.RunStarts();
    // What the updates destroyed goes before anything is laid out or drawn: a copy that another replaced in this frame
    // would otherwise be drawn once beside it, with texts that were meant for its successor.
    Slot<DestructionQueue>().DestroyDue();
    for (const auto phase :
         {FramePhase::CameraRig, FramePhase::Audio, FramePhase::Layout, FramePhase::Draw, FramePhase::Overlay}) {
        RunPhase(phase);
    }

    routines.Resume(true);
    Slot<DestructionQueue>().DestroyDue();
    releaseQueue.Flush();
}

void Runtime::SetPaused(bool paused) {
    if (isQuitting || std::exchange(isPaused, paused) == paused) return;
    if (paused) {
        Broadcast(&Component::OnAppPause, true);
        Broadcast(&Component::OnAppFocus, false);
    } else {
        Time::SkipPause();
        Broadcast(&Component::OnAppFocus, true);
        Broadcast(&Component::OnAppPause, false);
    }
}

void Runtime::Quit() {
    if (std::exchange(isQuitting, true)) return;
    Broadcast(&Component::OnAppQuit);
    if (!isPaused) Broadcast(&Component::OnAppFocus, false);
    services.Finish();
    Slot<Scenes>().DestroyAll();
    Slot<Content>().UnloadAll();
    if (const auto preferences = services.Find<Platform::Preferences>()) preferences->Commit();
}

size_t Runtime::NextSlotIndex() {
    static std::atomic<size_t> next = 0;
    if (next >= slotCapacity) throw InvalidOperationError("The runtime is out of slots");
    return next++;
}

void* Runtime::AddSlot(size_t index, std::shared_ptr<void> slot) {
    return slots[index] = slotOwners.emplace_back(index, std::move(slot)).second.get();
}

void Runtime::RunPhase(FramePhase phase) {
    Phase(phase).ForEachHandler([](const Action<>& handler) { Guard("Frame phase", handler); });
}

}
