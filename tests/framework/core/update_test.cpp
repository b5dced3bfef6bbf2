/*
 * Drives per-frame callbacks, deferred actions, coroutine executors, a work queue, operation
 * bundles and a clock estimate through frames that the tests advance by hand. A test typically
 * spawns a behaviour, registers or starts work on it, steps time with RunFrames, then checks call
 * counts or the letters gathered in the fixture's log. Since callbacks append letters as they run,
 * the log shows their order as well as their number. Callbacks capture test locals by reference,
 * so those locals must outlive the frames that use them.
 */
#include <thread>

#include "engine/scene/logger.h"
#include "framework/core/execution/execution_manager.h"
#include "framework/core/execution/vantor_async_execution.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "framework/core/timing/steady_time.h"
#include "framework/core/timing/trusted_time.h"
#include "support/framework/framework_test.h"

namespace Zelvoran {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Counts its updates and takes the answer for each from a replaceable function, staying in
// Updating while none is set. The base is a parameter so that behaviours and scriptable objects
// can be driven the same way.
template <class Base>
struct Scripted : Base {
    UpdateState OnUpdate() override {
        // The count rises before the script runs, so a script that reads calls sees the current
        // call included.
        ++calls;
        return script ? script() : UpdateState::Updating;
    }

    std::function<UpdateState()> script;
    int calls = 0;
};
using Ticker = Scripted<VantorBehaviour>;

class UpdateTest : public Testing::FrameworkTest {
public:
    // The action holds a pointer to the fixture and writes only when it is run, so a letter
    // missing from the log means that the action never ran.
    Action<> Note(char letter) {
        return [this, letter] { log += letter; };
    }

    std::string log;
};

TEST_F(UpdateTest, RunsUntilFinishedAndMayThenRegisterAgain) {
    const Ref<Ticker> ticker = Spawn<Ticker>();
    // Calls 1 and 2 answer Updating and call 3 answers Finished.
    ticker->script = [&] { return ticker->calls < 3 ? UpdateState::Updating : UpdateState::Finished; };
    const Execution::VantorAsyncExecution::DebugInfo loop(
        *HierarchyHelper::GetChildOfZelvoranRoot<Execution::VantorAsyncExecution>());
    // No debug info for the phase counts as zero delegates. The checks compare with the count
    // taken beforehand, so delegates registered by others do not disturb them.
    const auto delegates = [&] {
        const auto updates = loop.TryGetDebugInfoForUpdateType(UpdateType::Update);
        return updates ? updates->Delegates().Count() : 0;
    };
    const int before = delegates();
    ticker->RegisterForUpdate(UpdateType::Update);
    EXPECT_EQ(delegates(), before + 1);
    // One behaviour holds at most one registration for each update type; a second one is refused,
    // not counted twice.
    EXPECT_THROW(ticker->RegisterForUpdate(UpdateType::Update), ArgumentError);
    const auto unknown = static_cast<UpdateType>(3);
    EXPECT_THAT([&] { ticker->RegisterForUpdate(unknown); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq("Unexpected update-type 3")));
    // Asking about an unknown type just answers false, while registering for it throws.
    EXPECT_FALSE(ticker->IsRegisteredForUpdate(unknown));
    // Frames 4 and 5 no longer reach the ticker: Finished removed its delegate, which is also why
    // unregistering afterwards finds no key.
    RunFrames(5);
    EXPECT_EQ(ticker->calls, 3);
    EXPECT_EQ(delegates(), before);
    EXPECT_THROW(ticker->UnregisterForUpdate(UpdateType::Update), KeyNotFoundError);

    ticker->RegisterForUpdate(UpdateType::Update);
    // The script still compares with 3, so call 4 finishes at once and the second frame adds
    // nothing.
    RunFrames(2);
    EXPECT_EQ(ticker->calls, 4);
}

TEST_F(UpdateTest, AQuittingBehaviourKeepsItsRegistrations) {
    const Ref<Ticker> ticker = Spawn<Ticker>();
    ticker->RegisterForUpdate(UpdateType::Update);
    ticker->OnAppQuit();
    // After the quit this neither throws nor removes anything: the two frames below still make two
    // calls.
    ticker->UnregisterForUpdate(UpdateType::Update);
    RunFrames(2);
    EXPECT_TRUE(ticker->IsQuittingApplication());
    EXPECT_EQ(ticker->calls, 2);
}

TEST_F(UpdateTest, ACallbackMayChangeRegistrationsAndDestroyItsOwner) {
    const Ref<Ticker> first = Spawn<Ticker>(), stopped = Spawn<Ticker>(), started = Spawn<Ticker>();
    first->script = [&] {
        // The walk over the delegates is still running here. The one called stopped is registered
        // behind first and loses its turn in this same frame, while started gets its first call
        // only in frame 2.
        stopped->UnregisterForUpdate(UpdateType::Update);
        started->RegisterForUpdate(UpdateType::Update);
        // The owner goes while its own OnUpdate is on the stack. Its registration is gone at once,
        // and the loop must still cope with the Finished returned afterwards.
        Engine::DestroyNow(first);
        EXPECT_FALSE(first->IsRegisteredForUpdate(UpdateType::Update));
        return UpdateState::Finished;
    };
    first->RegisterForUpdate(UpdateType::Update);
    stopped->RegisterForUpdate(UpdateType::Update);
    RunFrames(2);
    EXPECT_EQ(stopped->calls, 0);
    EXPECT_EQ(started->calls, 1);
}

TEST_F(UpdateTest, AFailingCallbackIsCalledOnEveryTickAndNothingIsLogged) {
    Boot<>();
    std::vector<std::string> logged;
    Engine::Slot<Engine::Logger>().SetEnabled(true);
    Engine::Slot<Engine::Logger>().ReplaceHandler(
        [&](Engine::LogType, const std::string&, const std::string& message) { logged.push_back(message); });

    // Its late callback is the base one, which refuses to be called.
    const Ref<Ticker> ticker = Spawn<Ticker>();
    ticker->script = []() -> UpdateState { throw Error("always"); };
    ticker->RegisterForUpdate(UpdateType::Update);
    ticker->RegisterForUpdate(UpdateType::LateUpdate);
    // An exception does not count as Finished, so both registrations survive and every frame adds
    // one error from each phase, six in all. They arrive among the caught errors, not at the
    // logger.
    RunFrames(3);
    EXPECT_EQ(ticker->calls, 3);
    EXPECT_TRUE(ticker->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_TRUE(ticker->IsRegisteredForUpdate(UpdateType::LateUpdate));
    const std::vector<std::string> caught = TakeCaughtErrors();
    EXPECT_EQ(std::ranges::count(caught, "always"), 3);
    EXPECT_EQ(std::ranges::count(caught, "Don't call down to this base method - it's not necessary."), 3);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(UpdateTest, DeferredActionsRunInTheNextWalkOfTheirPhaseAndAgainWhileTheyThrow) {
    AsyncExecutorCollection& executors = Spawn<Ticker>()->GetAsynchronousExecutors();
    // In frame 1 the outer action runs and defers two more. The walk for LateUpdate is still to
    // come in that frame, so 'l' is written first; the walk for 'u' is already under way, so 'u'
    // waits for frame 2.
    executors.DeferExecution([&] {
        executors.DeferExecution(Note('u'));
        executors.DeferExecution(Note('l'), UpdateType::LateUpdate);
    });
    const Shared<IAsyncExecutor> cancelled = executors.DeferExecution(Note('x'));
    // Cancelling before the first frame keeps 'x' out of the log. The executor has then ended, and
    // a second Cancel is an error, not a false.
    EXPECT_TRUE(cancelled->Cancel());
    EXPECT_THAT([&] { cancelled->Cancel(); }, testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(
                                                  "Cannot cancel an update-executor that isn't currently executing.")));
    RunFrames();
    EXPECT_EQ(log, "l");
    RunFrames(2);
    EXPECT_EQ(log, "lu");

    int runs = 0;
    executors.DeferExecution([&] {
        // Runs 1 and 2 throw and run 3 returns, which ends the work: five frames give three runs
        // and two caught errors.
        if (++runs < 3) throw Error("not yet");
    });
    RunFrames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(TakeCaughtErrors(), SizeIs(2));
}

TEST_F(UpdateTest, WorkEndsWithAResetAndWithAnAssetThatIsMerelyReleased) {
    auto asset = Engine::CreateAsset<Scripted<VantorScriptableObject>>();
    asset->RegisterForUpdate(UpdateType::Update);
    asset->RegisterForUpdate(UpdateType::LateUpdate);
    asset->GetAsynchronousExecutors().DeferExecution(Note('x'));
    // A reset drops both registrations and the deferred action together, before any of them had a
    // frame to run in.
    asset->Reset();
    RunFrames();
    EXPECT_EQ(asset->calls, 0);
    EXPECT_FALSE(asset->IsRegisteredForUpdate(UpdateType::LateUpdate));

    // The comma expression appends the letter and then yields the state.
    asset->script = [&] { return log += 'u', UpdateState::Updating; };
    asset->RegisterForUpdate(UpdateType::Update);
    // Dropping the handle without a reset leaves one more update, hence a single 'u' over three
    // frames.
    asset = nullptr;
    RunFrames(3);
    EXPECT_EQ(log, "u");
}

TEST_F(UpdateTest, AnUpdateExecutorEndedByAFailureOrAnErrorStopsExecuting) {
    AsyncExecutorCollection& executors = Spawn<Ticker>()->GetAsynchronousExecutors();
    // Starts work, ends it from outside through the given callback before any frame has passed,
    // and checks that it can no longer be cancelled. Its 'x' must never be logged.
    const auto failing = [&](const Action<IAsyncExecutor&>& end) {
        const Shared<IAsyncExecutor> executor = executors.DeferExecution(Note('x'));
        end(*executor);
        EXPECT_FALSE(executor->IsExecuting());
        EXPECT_THROW(executor->Cancel(), InvalidOperationError);
    };
    failing([](IAsyncExecutor& executor) { executor.OnFailed(MakeShared<ExceptionError>(nullptr)); });
    failing([](IAsyncExecutor& executor) { executor.OnException(std::make_exception_ptr(Error("stop"))); });
    RunFrames(2);
    EXPECT_EQ(log, "");
}

TEST_F(UpdateTest, WorkStartedByAResetIsCancelledByTheNextOne) {
    const Ref<Ticker> owner = Spawn<Ticker>();
    AsyncExecutorCollection& executors = owner->GetAsynchronousExecutors();
    // This executor never finishes by itself, so only a reset can end it.
    const auto executor = Execution::UpdateExecutor::Create([] { return UpdateState::Updating; }, UpdateType::Update);
    // The first reset cancels the executor, and this callback then defers new work in the middle
    // of that reset. The second reset must catch it, or 'x' would appear in the frames that
    // follow.
    executor->GetCallbacks().onCancel.Add(owner.Get(), [&](auto&) { executors.DeferExecution(Note('x')); });
    executors.StartExecutor(executor);
    owner->Reset();
    owner->Reset();
    RunFrames(2);
    EXPECT_EQ(log, "");
}

// Writes one letter and then waits a frame, each time round. The first letter comes before the
// first suspension, and with zero frames the routine ends without waiting at all. The string must
// outlive the routine.
Routine Write(std::string* log, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        *log += 'r';
        co_await NextFrame();
    }
}

TEST_F(UpdateTest, RoutineExecutorsCompleteOrAreCancelled) {
    using Execution::CoroutineExecutor;
    const Ref<Ticker> owner = Spawn<Ticker>();
    // Zero frames give "."; one gives 'r' at the start and '.' after the frame; a hundred give 'r'
    // at the start and another in the one frame run here. The reset below then adds '!', which
    // makes ".r.rr!".
    for (const int frames : {0, 1, 100}) {
        const auto executor = CoroutineExecutor::Create(Write(&log, frames));
        Execution::IAsyncExecutorCallbacks<CoroutineExecutor>& events = executor->GetCallbacks();
        events.onComplete.Add(owner.Get(), [&](auto&) { log += '.'; });
        events.onCancel.Add(owner.Get(), [&](auto&) { log += '!'; });
        owner->GetAsynchronousExecutors().StartExecutor(executor);
        RunFrames();
    }
    owner->Reset();
    // Further frames add no 'r', so the cancelled routine is no longer resumed.
    RunFrames(2);
    EXPECT_EQ(log, ".r.rr!");
    const Ref<Execution::VantorAsyncExecution> loop = Engine::FindComponent<Execution::VantorAsyncExecution>();
    EXPECT_THAT(Execution::VantorAsyncExecution::DebugInfo(*loop).CoroutineExecutors(), SizeIs(0));

    // A routine that cannot start ends the executor with an error.
    loop->GetGameObject().SetActive(false);
    const auto refused = CoroutineExecutor::Create(Write(&log, 1));
    // Assigning replaces the letters gathered so far, so the later check sees the message alone.
    refused->GetCallbacks().onException.Add(owner.Get(),
                                            [&](auto&, std::exception_ptr error) { log = MessageOf(error); });
    // The loop's object is inactive, so the start fails within this call; no frame runs before the
    // message is checked. The executor never counted as executing and is not kept in the loop's
    // list.
    owner->GetAsynchronousExecutors().StartExecutor(refused);
    loop->GetGameObject().SetActive(true);
    EXPECT_EQ(log, "The routine could not be started");
    EXPECT_THAT([&] { refused->Cancel(); }, testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(
                                                "Cannot cancel a coroutine that isn't currently executing.")));
    EXPECT_THAT(Execution::VantorAsyncExecution::DebugInfo(*loop).CoroutineExecutors(), SizeIs(0));
    EXPECT_THROW(Engine::CreateAsset(TypeOf<CoroutineExecutor>()), InvalidOperationError);
}

// Wraps an action in an object with an identity, so that the same piece of work can be queued,
// queued again and removed.
struct Work : Execution::IExecutable {
    explicit Work(Action<> action) : action(std::move(action)) {}
    void Execute() override { action(); }

    Action<> action;
};

TEST_F(UpdateTest, QueuedWorkRunsInOrderInBatches) {
    Boot<>();
    const Ref<ExecutionManager> queue = GetManager<ExecutionManager>();
    const auto withdrawn = MakeShared<Work>(Note('x')), tooLate = MakeShared<Work>(Note('c'));
    // The join guarantees that everything is queued from the other thread before the first frame
    // takes a batch.
    std::thread([&] {
        queue->EnqueueExecution('a', [&](char letter) { log += letter; });
        queue->EnqueueExecution(withdrawn);
        queue->EnqueueExecution([&] {
            // Too late to have an effect: the running batch already contains this work, so 'c' is
            // still written. What is queued from inside a batch, like the 'd' below, waits for the
            // next frame.
            queue->RemoveExecution(tooLate);
            queue->EnqueueExecution('d', 2, [&](char letter, int count) { log.append(count, letter); });
            // The exception ends this one piece of work; the rest of the batch goes on.
            throw Error("ends only this");
        });
        queue->EnqueueExecution(withdrawn);
        queue->EnqueueExecution(tooLate);
        // One call takes out both queued entries of this object, so no 'x' is written.
        queue->RemoveExecution(withdrawn);
    }).join();
    RunFrames();
    EXPECT_EQ(log, "ac");
    RunFrames();
    EXPECT_EQ(log, "acdd");
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("ends only this"));

    // The wrappers keep the values they were given, and can be withdrawn like any work.
    std::string word = "kept";
    const auto kept = MakeShared<ExecutionManager::ExecutableActionOf<std::string>>(
        word, [&](const std::string& held) { log += held.front(); });
    const auto pair = MakeShared<ExecutionManager::ExecutableActionOf<char, int>>(
        'p', 3, [&](char letter, int count) { log.append(count, letter); });
    // Changed after wrapping but before running: the logged letter is 'k' and not 'c', so the
    // wrapper uses its own copy.
    word = "changed";
    queue->EnqueueExecution(kept);
    queue->EnqueueExecution(pair);
    queue->RemoveExecution(pair);
    RunFrames();
    EXPECT_EQ(kept->value, "kept");
    EXPECT_EQ(log, "acddk");
    // Takes the 'k' off again, so the last check shows that the closed queue wrote nothing.
    log = "acdd";

    Execution::ExecutionQueue closed;
    closed.Enqueue(withdrawn);
    // Shutting down discards the waiting work, so Process finds nothing to run, and later attempts
    // to enqueue throw.
    closed.Shutdown();
    closed.Process();
    EXPECT_THROW(closed.Enqueue(withdrawn), InvalidOperationError);
    EXPECT_EQ(log, "acdd");
}

TEST_F(UpdateTest, ABundlePassesItsOutcomesOnAndLogsAnUnheardFailure) {
    struct CountedError : IError {
        void Log() const override { ++logged; }
        // Mutable because Log is const and still has to count.
        mutable int logged = 0;
    };
    const auto error = MakeShared<CountedError>();
    const Tracked owner;
    const auto inner = MakeShared<DefaultAsynchronousOperationOf<char>>(&owner, [&](char data) { log += data; });
    inner->cancelAction.Add(&owner, Note('c'));

    const DefaultAsynchronousOperationOf<char> forwarding(inner);
    forwarding.OnComplete('a');
    // Nobody listens to the inner failure yet, so the error is logged. The same error is passed
    // again further down, when a listener exists, and is then not logged: the count stays at 1.
    forwarding.OnFailed(error);
    inner->failedAction.Add(&owner, [&](auto&) { log += 'f'; });
    // Completion goes to its own action, which writes 'b', while cancel and failure are passed to
    // the inner operation and write 'c' and 'f'.
    const DefaultAsynchronousOperation ownCompletion(Note('b'), *inner);
    ownCompletion.OnComplete();
    ownCompletion.OnCancel();
    ownCompletion.OnFailed(error);
    EXPECT_EQ(log, "abcf");
    EXPECT_EQ(error->logged, 1);
}

TEST_F(UpdateTest, TrustedTimeKeepsTheMostPreciseAnswerUntilItHasDrifted) {
    Timing::TrustedTime time;
    // The answer is taken to have been right halfway through the round trip: 500 after a trip of 2
    // means 501 on arrival.
    const auto ask = [&](double roundTrip, double answer) {
        const auto acquisition = time.StartAcquisition();
        platform.clock.Advance(roundTrip);
        acquisition->Complete(answer);
        return time.TryGetRealTime();
    };
    const auto first = time.StartAcquisition();
    const auto& handle = dynamic_cast<const Timing::TrustedTime::AcquisitionHandle&>(*first);
    EXPECT_EQ(handle.Owner().Get(), &time);
    EXPECT_EQ(handle.Time(), SteadyTime::Now());
    // A round trip of 31 is too imprecise to be accepted, so no time is known yet.
    EXPECT_EQ(ask(31, 100), std::nullopt);
    EXPECT_EQ(ask(2, 500), 501);
    // The trip of 4 is less precise than the earlier 2, so the old estimate stays and only runs
    // on: 501 + 4 = 505.
    EXPECT_EQ(ask(4, 900), 505);
    platform.clock.Advance(5 * 3600);
    // After 18000 on the clock the old estimate has lost its advantage, and the new answer
    // replaces it: 900 + 4 / 2 = 902.
    EXPECT_EQ(ask(4, 900), 902);
}

}
}
