#pragma once

#include <coroutine>
#include <exception>

#include "base/event.h"

namespace Engine {

using namespace Base;

class Component;
class RunningRoutine;

/// Engine work that ends in a later frame than the one that asked for it. A routine can `co_await` its handle.
class Operation : public Tracked {
public:
    /// Raised before the routines that wait for the operation resume.
    Event<> HasCompleted;

    bool IsDone() const { return isDone; }
    void Complete();

private:
    bool isDone = false;
};

/// Runs `work` in the next frame, between the frame hooks and the routines, and then completes `operation`.
void CompleteNextFrame(Shared<Operation> operation, Action<> work = {});

/// Names a started routine or a delayed call. It may be empty, and may outlive what it names.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const { return static_cast<bool>(routine); }
    /// Also from inside: the routine then runs on to its next wait and never resumes.
    void Stop() const;

private:
    friend struct Wait;

    Ref<RunningRoutine> routine;
};

/// What a suspended routine waits for. No wait ends in the frame in which it began, except that for the frame's end.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Operation, Routine };

    Wait(Kind kind = Kind::Frame, double seconds = 0) : kind(kind), seconds(seconds) {}
    Wait(const RoutineHandle& other) : kind(Kind::Routine), routine(other.routine) {}
    template <std::derived_from<Operation> T>
    Wait(const Shared<T>& operation) : kind(Kind::Operation), operation(operation) {}

    Kind kind;
    double seconds = 0;
    Shared<Operation> operation;
    Ref<RunningRoutine> routine;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return Wait::Kind::EndOfFrame; }
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// A frame-stepped coroutine, run by `Component::StartRoutine`. It can `co_await` any `Wait`, a `Shared` operation, a
/// `RoutineHandle`, or another `Routine`, which starts at once and whose error it then throws.
/// For a condition, write `while (!ready) co_await NextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool await_ready() const noexcept { return isReady; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;

        promise_type* promise;
        bool isReady;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension await_transform(const Wait& awaited);
        Suspension await_transform(Routine awaited);
        ~promise_type();

        Wait wait;
        /// Owned: the routine that this one is waiting for.
        Frame nested;
        std::exception_ptr error;
    };

    /// A routine that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Component;
    friend class RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Waits, then calls `action` unless it is empty. It lives as long as the routine that its owner starts.
Routine CallAfter(Wait wait, Action<> action);

}
