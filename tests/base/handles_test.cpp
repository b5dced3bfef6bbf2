/*
 * Checks the handles, events, ordered map and random numbers on which object lifetimes and
 * callbacks rest. A `Ref` watches without owning, a `Shared` owns, and a release queue puts off
 * the deletion until it is flushed. Events lean on the same tracking to drop handlers whose owner
 * has gone. The small types below serve as owners and targets throughout.
 */
#include "base/handles.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/event.h"
#include "base/ordered_map.h"
#include "base/random.h"

namespace Base {
namespace {

// Not tracked itself, so a `Ref` to it has to find the tracking through the whole object.
struct Speaker {
    virtual ~Speaker() = default;
};

// `MarkDestroyed` is made public so that a test can call it directly.
struct Listener : Tracked, Speaker {
    using Tracked::MarkDestroyed;
    void Hear(std::string& heard) { heard += name; }

    std::string name = "a";
};

TEST(HandlesTest, ARefToSomethingGoneTestsFalseAndThrows) {
    Ref<Speaker> speaker;
    EXPECT_THROW(*speaker, NullReferenceError);
    {
        Listener listener;
        speaker = static_cast<Speaker*>(&listener);
        EXPECT_EQ(speaker.Cast<Listener>()->name, "a");
        EXPECT_THROW(speaker.Cast<std::exception>(), InvalidCastError);
    }
    EXPECT_FALSE(speaker);
    EXPECT_THROW(*speaker, NullReferenceError);
}

TEST(HandlesTest, ADestroyedObjectStaysReachableUntilItsLastOwnerAndTheFlush) {
    ReleaseQueue queue;
    Shared<Listener> owner = MakeShared<Listener>();
    const Ref<Listener> watcher = owner;
    owner->MarkDestroyed();
    // Marked as destroyed, it tests false at once, even though it is still owned and its members
    // can be read.
    EXPECT_FALSE(owner);
    owner = nullptr;
    EXPECT_EQ(watcher->name, "a");
    queue.Flush();
    EXPECT_THROW(*watcher, NullReferenceError);
}

TEST(HandlesTest, SharingAgainBeforeTheFlushKeepsTheObject) {
    ReleaseQueue queue;
    // The temporary owner is gone at the end of this line, so the object is only waiting for the
    // flush.
    const Ref<Listener> watcher = MakeShared<Listener>();
    const Shared<Listener> rescuer = watcher;
    queue.Flush();
    EXPECT_TRUE(rescuer);
}

TEST(EventTest, RaisesASnapshotInOrderAndRemovesTheLastOfEqualHandlers) {
    Event<std::string&> event;
    Listener a, b;
    b.name = "b";
    // Runs first and changes the list during the first raise, which still goes through its
    // snapshot and gives "aba". The removal takes the later of the two equal handlers, so a, b and
    // the new one remain and give "ab!".
    EventToken once = event.Add(&a, [&](std::string&) {
        event.Remove(once);
        event.Remove(&a, &Listener::Hear);
        event.Add(&a, [](std::string& heard) { heard += "!"; });
    });
    for (Listener* listener : {&a, &b, &a}) event.Add(listener, &Listener::Hear);

    std::string first, second;
    event(first);
    event(second);
    EXPECT_EQ(first, "aba");
    EXPECT_EQ(second, "ab!");
}

TEST(EventTest, SkipsHandlersAndBoundCallbacksWhoseOwnerIsGone) {
    Event<std::string&> event;
    auto listener = std::make_unique<Listener>();
    event.Add(listener.get(), &Listener::Hear);
    const Action<std::string&> callback = Bind(listener.get(), &Listener::Hear);
    std::string heard;
    callback(heard);
    // From here on, both the event and the bound callback must do nothing rather than touch the
    // deleted listener.
    listener.reset();
    event(heard);
    callback(heard);
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, HandlersComeAndGoFromAnyThreadWhileItIsRaised) {
    constexpr int threads = 4;
    constexpr int rounds = 2000;
    Event<std::atomic<int>&> event;
    Listener owner;
    std::atomic<int> finished = 0;
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread) {
        workers.emplace_back([&] {
            for (int round = 0; round < rounds; ++round) {
                // Each round adds two handlers and removes one, so 4 × 2000 = 8000 remain to be
                // counted.
                EventToken passing = event.Add(&owner, [](std::atomic<int>&) {});
                event.Add(&owner, [](std::atomic<int>& calls) { ++calls; });
                event.Remove(passing);
            }
            ++finished;
        });
    }
    // The counts of these raises depend on timing and are dropped; only the raise after the joins
    // has a fixed result.
    while (finished < threads) {
        std::atomic<int> calls = 0;
        event(calls);
    }
    for (std::thread& worker : workers) worker.join();
    std::atomic<int> calls = 0;
    event(calls);
    EXPECT_EQ(calls, threads * rounds);
}

TEST(OrderedMapTest, KeepsInsertionOrderAndIsStrict) {
    // `Set` keeps the place of "z", while "a" returns at the end after its removal: 4, 3, 5. The
    // values are read from a copy, which must keep the order too.
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Remove("a");
    map.Set("z", 4);
    map.Add("a", 5);
    EXPECT_EQ(OrderedMap(map).Values(), (std::vector{4, 3, 5}));
    EXPECT_THROW(map.Add("m", 0), ArgumentError);
    EXPECT_THROW(map.At("b"), KeyNotFoundError);
}

TEST(RandomTest, AnIntegerRangeExcludesItsTopAndOneSeedGivesOneSequence) {
    Random random(7), twin(7);
    EXPECT_EQ(random.NextBits(), twin.NextBits());
    std::set<int> drawn;
    // With 200 draws from three values, missing one is next to impossible, and the fixed seed
    // makes every run alike.
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its lower end and does not throw.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}
}
