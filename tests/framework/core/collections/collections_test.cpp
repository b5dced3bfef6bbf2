/*
 * Checks collections that can be changed while they are being walked. A walk, or a call to
 * Acquire(), raises a reference count; structural changes made meanwhile are queued, and the
 * release that brings the count back to zero commits them. Count, Contains and new walks already
 * take the queued changes into account, while Committed() and CopyTo() show the contents before
 * them. Single letters serve as items, so a whole walk can be compared as one string. Binary
 * search and tuple printing are covered at the end.
 */
#include <gmock/gmock.h>

#include <list>

#include "framework/core/collections/binary_search.h"
#include "framework/core/collections/deferred_dictionary.h"
#include "framework/core/collections/deferred_hash_set.h"
#include "framework/core/collections/deferred_list.h"
#include "framework/core/collections/tuple.h"

namespace Zelvoran::Collections::Generic {
namespace {

using namespace Base;
using namespace testing;

template <class Collection>
void Fill(Collection& collection, std::string_view items) {
    for (const char item : items) collection.Add(item);
}

// Joins the items in walking order. Used within another walk it acts as a nested one, and its end
// must not commit anything.
template <class Collection>
std::string Walk(Collection&& collection) {
    std::string seen;
    for (const char item : collection) seen += item;
    return seen;
}

// Gives the place that keeps the list in order. It is passed as a callback because a queued
// insertion can only find its place once the changes before it are in.
int Sorted(const std::vector<char>& list, char item) { return std::ranges::lower_bound(list, item) - list.begin(); }

TEST(DeferredHashSetTest, ReadsSeeChangesAtOnceButOnlyTheOutermostWalkCommits) {
    DeferredHashSet<char> set;
    Fill(set, "abc");
    std::string seen;
    for (const char item : set) {
        seen += item;
        if (item != 'a') continue;
        // The second removal fails because the first is already queued, although the committed set
        // still holds the item.
        EXPECT_TRUE(set.Remove('c'));
        EXPECT_FALSE(set.Remove('c'));
        // A removal and an addition of the same item cancel out, so "b" stays where it was, and
        // adding it again is refused as a duplicate.
        EXPECT_TRUE(set.Remove('b') && set.Add('b'));
        EXPECT_FALSE(set.Add('b'));
        EXPECT_TRUE(set.Add('x') && set.Remove('x'));
        EXPECT_TRUE(set.Add('d'));
        EXPECT_EQ(set.Count(), 3);
        // A new walk gives the queued "d" first, then the committed items without "c". Its end
        // leaves the committed "abc" untouched, as the outer walk still holds its reference.
        EXPECT_EQ(Walk(set), "dab");
        EXPECT_EQ(Walk(set.Committed()), "abc");
        EXPECT_THROW(set.Clear(), InvalidOperationError);
    }
    // The walk under way skips "c", removed before it got there, but doesn't pick up the newly
    // added "d".
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(Walk(set.Committed()), "abd");
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

TEST(DeferredHashSetTest, AWalkReleasesOnceHoweverItEnds) {
    DeferredHashSet<char> set;
    Fill(set, "ab");
    const auto failingWalk = [&] {
        for (const char item : set) {
            set.Remove(item);
            throw Error("callback");
        }
    };
    EXPECT_THROW(failingWalk(), Error);
    // Unwinding out of the loop ended the walk too, so the removal of "a" was committed despite
    // the error.
    EXPECT_EQ(Walk(set.Committed()), "b");

    auto walk = set.GetEnumerator();
    EXPECT_TRUE(walk.MoveNext());
    set.Add('c');
    // Starting over doesn't bring in the queued "c": the second pass gives "b" again and then
    // ends.
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), 'b');
    EXPECT_FALSE(walk.MoveNext());
    walk.Dispose();
    // A second Dispose() must not release again, or it would give back a reference that this walk
    // no longer holds.
    walk.Dispose();
    EXPECT_THAT([&] { set.Release(); },
                ThrowsMessage<InvalidOperationError>(StrEq("More release calls than acquisitions.")));
    // The refused release must leave the count at zero and not push it below, or later walks would
    // commit at the wrong moment.
    EXPECT_EQ(set.GetReferenceCount(), 0);
}

TEST(DeferredHashSetTest, AWalkKeepsASharedSetAndOutlivesAnyOther) {
    auto shared = MakeShared<DeferredHashSet<char>>();
    Fill(*shared, "ab");
    auto owned = std::make_unique<DeferredHashSet<char>>();
    Fill(*owned, "cd");
    std::string seen;
    for (const char item : *shared) {
        seen += item;
        // The test lets go of its only reference in the middle of the walk. Both items are still
        // seen, so the walk itself keeps the shared set alive.
        shared = nullptr;
    }
    for (const char item : *owned) {
        seen += item;
        // A set with a single owner can't be kept alive this way. The walk then ends quietly after
        // "c" and never reaches "d".
        owned.reset();
    }
    EXPECT_EQ(seen, "abc");
}

TEST(DeferredListTest, CommitsChangesInTheOrderMade) {
    DeferredList<char> list;
    Fill(list, "afa");
    list.Insert(1, 'c');
    std::string seen;
    for (const char item : list) {
        seen += item;
        if (item != 'c') continue;
        list.Remove('a');
        list.Remove('a');
        list.Remove('f');
        list.Add('f');
        // The changes are replayed in the order made: "acfa" loses both "a" and its "f" to become
        // "c", then grows to "cf", "cdf" and "cdfz". The callback sees "cf", so it returns 1 for
        // "d".
        list.Insert('d', Sorted);
        // A place past the end is cut down to the end, unlike an index given directly, which is
        // refused as out of range below.
        list.Insert('z', [](auto&, char) { return 99; });
        EXPECT_EQ(list.Count(), 4);
        EXPECT_EQ(Walk(list), "cdfz");
        EXPECT_EQ(Walk(list.Committed()), "acfa");
        // A fixed index would mean something else once the queued changes are in, so it is refused
        // during a walk.
        EXPECT_THROW(list.Insert(0, 'x'), InvalidOperationError);
        // Both "a" items are already queued for removal, so there is no third one to take.
        EXPECT_THROW(list.Remove('a'), InvalidOperationError);
    }
    // The "f" was removed and added back, so it is still visited. The last "a" is not.
    EXPECT_EQ(seen, "acf");
    EXPECT_EQ(Walk(list.Committed()), "cdfz");
    EXPECT_THROW(list.Insert(5, 'x'), ArgumentOutOfRangeError);
}

TEST(DeferredListTest, AFailedInsertionLosesOnlyItsOwnItem) {
    DeferredList<char> list;
    list.Acquire();
    list.Add('a');
    // The callback isn't asked until the commit, so the bad place raises its error from Release()
    // and not from this call.
    list.Insert('b', [](auto&, char) { return -1; });
    list.Add('c');
    EXPECT_THROW(list.Release(), ArgumentOutOfRangeError);
    // The items queued before and after the failed one are both in, and the count agrees with
    // them.
    EXPECT_EQ(Walk(list), "ac");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Contains('b'));
}

TEST(DeferredListTest, ACommitThatFailsReachesTheCallerWhoseWalkEndedIt) {
    DeferredList<char> list;
    Fill(list, "ab");
    const auto nowhere = [](auto&, char) { return -1; };
    const auto walk = [&](bool fails) {
        for ([[maybe_unused]] const char item : list) {
            list.Insert('x', nowhere);
            if (fails) throw Error("callback");
            // Leaving a range-based loop runs nothing but destructors, so the commit's error has
            // to escape from one of those to reach the caller.
            break;
        }
    };
    EXPECT_THROW(walk(false), ArgumentOutOfRangeError);
    // Over an error that already unwinds, the commit's own can only be reported.
    std::vector<std::string> reported;
    const CaughtErrorListener listener(
        [&](std::string_view, std::exception_ptr error) { reported.push_back(TypeNameOf(error)); });
    // Throwing a second error while "callback" unwinds would end the program, so the caller gets
    // the first one and the listener the other.
    EXPECT_THROW(walk(true), Error);
    EXPECT_EQ(reported, std::vector<std::string>{"ArgumentOutOfRangeError"});
    EXPECT_EQ(Walk(list), "ab");
    // A failed commit still gives back the reference, or the list would stay locked for later
    // changes.
    EXPECT_EQ(list.GetReferenceCount(), 0);
}

TEST(DeferredDictionaryTest, AWalkOfTheKeysDefersAllButReplacedValues) {
    DeferredDictionary<char, int> map;
    for (const char key : {'a', 'b', 'c'}) map.Add(key, 1);
    std::string seen;
    for (const char key : map.Keys()) {
        seen += key;
        if (key != 'a') continue;
        // Replacing the value of an existing key moves no entry, so it takes effect at once:
        // Committed() below already shows 7 while the other changes wait.
        map.Set('b', 7);
        EXPECT_TRUE(map.Remove('c'));
        EXPECT_FALSE(map.Remove('c'));
        map.Add('n', 2);
        // The duplicate check covers queued keys as well, so "n" is refused although it isn't
        // committed yet.
        EXPECT_THAT([&] { map.Add('n', 3); },
                    ThrowsMessage<ArgumentError>(StrEq("The key 'n' already exists in this dictionary.")));
        EXPECT_THAT([&] { map.At('c'); }, ThrowsMessage<KeyNotFoundError>(StrEq("Cannot find key c")));
        EXPECT_EQ(map.TryGetValue('n'), 2);
        EXPECT_EQ(map.Count(), 3);
        EXPECT_EQ(Walk(map.Keys()), "nab");
        EXPECT_THAT(map.Committed(), ElementsAre(Pair('a', 1), Pair('b', 7), Pair('c', 1)));
    }
    EXPECT_EQ(seen, "ab");
    EXPECT_THAT(map.Committed(), ElementsAre(Pair('a', 1), Pair('b', 7), Pair('n', 2)));
}

TEST(DeferredDictionaryTest, AViewSkipsAValueOnceNoEntryHoldsIt) {
    DeferredDictionary<int, char> map;
    // The count before each addition serves as the key, giving 0, 1 and 2.
    for (const char value : {'x', 'y', 'x'}) map.Add(map.Count(), value);
    const auto values = map.Values();
    map.Remove(0);
    map.Remove(1);
    map.Add(9, 'z');
    // The view holds the values from when it was made and skips those that no entry has now. "y"
    // is gone, but key 2 still holds an "x", so both copies pass, and "z" came too late.
    EXPECT_THAT(values.ToList(), ElementsAre('x', 'x'));
}

// A value whose end takes another entry out, as a finished transition stops the next: the commit that lets it go
// must not be walking the very keys that its end adds to.
TEST(DeferredDictionaryTest, AValueThatTakesAnotherEntryOutAsItGoesLeavesTheDictionaryWhole) {
    // Declared ahead because the map type names it and its own definition names the map type in
    // turn.
    struct Parting;
    using Map = DeferredDictionary<char, std::shared_ptr<Parting>>;
    struct Parting {
        // Runs when the map lets go of the last pointer, so it calls back into the map in the
        // middle of that map's own commit.
        ~Parting() {
            if (next) map->Remove(next);
        }
        Map* map;
        char next;
    };
    Map map;
    // The chain runs from a to b to c, where the null character ends it. The "d" stands apart and
    // has no successor, so nothing calls back while the map itself is destroyed.
    for (const auto& [key, next] : {std::pair('a', 'b'), {'b', 'c'}, {'c', '\0'}, {'d', '\0'}}) {
        // The value is built in place. A temporary copy would take the next entry out as soon as
        // it was destroyed.
        map.Add(key, std::make_shared<Parting>(&map, next));
    }
    EXPECT_TRUE(map.Remove('a'));
    // Removing "a" sets off the removal of "b" and then "c", so only "d" is left once the call
    // returns.
    EXPECT_EQ(Walk(map.Keys()), "d");
    EXPECT_EQ(map.Count(), 1);
}

TEST(DeferredDictionaryTest, IsWalkedOnlyThroughViewsThatCannotChangeIt) {
    DeferredDictionary<char, int> map;
    map.Add('a', 1);
    map.Add('b', 2);
    EXPECT_THAT([&] { map.GetEnumerator(); },
                ThrowsMessage<InvalidOperationError>(
                    StrEq("Don't call GetEnumerator() on a dictionary - it's not an optimal thing to do.")));
    auto keys = map.Keys();
    auto values = map.Values();
    EXPECT_TRUE(keys.IsReadOnly() && values.IsReadOnly());
    for (const auto& refused : std::initializer_list<std::function<void()>>{
             [&] { keys.Add('x'); }, [&] { keys.Clear(); }, [&] { keys.Remove('a'); }}) {
        EXPECT_THAT(refused, ThrowsMessage<InvalidOperationError>(StrEq("Cannot modify this key-collection")));
    }
    for (const auto& refused : std::initializer_list<std::function<void()>>{
             [&] { values.Add(1); }, [&] { values.Clear(); }, [&] { values.Remove(1); }}) {
        EXPECT_THAT(refused, ThrowsMessage<InvalidOperationError>(StrEq("Cannot modify this value-collection")));
    }
    EXPECT_EQ(map.Count(), 2);

    DeferredDictionary<Base::Ref<Tracked>, int> byObject;
    const std::initializer_list<std::function<void()>> missingKeys{
        [&] { byObject.Add(nullptr, 1); }, [&] { byObject.Remove(nullptr); }, [&] { byObject.ContainsKey(nullptr); },
        [&] { byObject.TryGetValue(nullptr); }};
    // Lookups refuse a null key just as changes do, and none of the refused calls leaves an entry
    // behind.
    for (const auto& refused : missingKeys) EXPECT_THROW(refused(), ArgumentNullError);
    EXPECT_EQ(byObject.Count(), 0);

    map.Remove('a');
    std::vector<char> copied(3, '-');
    // The view was made before "a" was removed but leaves it out now. Copying starts at index 1,
    // so the cells around "b" keep their dashes.
    keys.CopyTo(copied, 1);
    EXPECT_THAT(copied, ElementsAre('-', 'b', '-'));
    // Both views still exist here, so merely holding one doesn't keep the dictionary acquired.
    EXPECT_EQ(map.GetReferenceCount(), 0);
}

TEST(DeferredCollectionTest, EachKindAnswersAsAWhole) {
    DeferredHashSet<char> set;
    DeferredList<char> list;
    DeferredDictionary<char, int> map;
    for (const char item : {'a', 'b'}) {
        set.Add(item);
        list.Add(item);
        map.Add(item, 0);
    }
    const auto keys = map.Keys();
    // Acquired by hand, so the removals below stay queued while the checks run.
    set.Acquire();
    list.Acquire();
    set.Remove('a');
    list.Remove('a');
    for (IDeferredCollection<char>* collection : std::initializer_list<IDeferredCollection<char>*>{&set, &list}) {
        EXPECT_EQ(collection->Count(), 1);
        EXPECT_FALSE(collection->Contains('a') || collection->IsReadOnly());
        // Sized for the two committed items and not from Count(), which already answers 1.
        std::vector<char> copied(2);
        collection->CopyTo(copied, 0);
        EXPECT_THAT(copied, ElementsAre('a', 'b')) << "the copy is of what is committed";
    }
    set.Release();
    list.Release();
    const IDeferredCollection<std::pair<char, int>>& pairs = map;
    EXPECT_TRUE(pairs.Contains({'b', 0}));
    // A pair is contained only if its value matches too, so the right key with another value isn't
    // enough.
    EXPECT_FALSE(pairs.Contains({'b', 1}) || pairs.IsReadOnly());
    const IDeferredCollection<char>& keyView = keys;
    EXPECT_EQ(keyView.Count(), 2);
    EXPECT_TRUE(keyView.Contains('a'));
}

// These texts are matched by callers and stay as they are, misspellings and all.
TEST(DeferredCollectionTest, RefusalsKeepTheirWords) {
    constexpr std::string_view clearRefusal = "Cannot clear a deferred list whilst it is being referenced.";
    DeferredHashSet<char> set;
    DeferredList<char> list;
    DeferredDictionary<char, int> map;
    map.Add('k', 1);
    // Reached through their common base, all three kinds refuse with the same text, which speaks
    // of a list even for the set and the dictionary.
    for (DeferredCollection* collection : std::initializer_list<DeferredCollection*>{&set, &list, &map}) {
        collection->Acquire();
        EXPECT_THAT([&] { collection->Clear(); }, ThrowsMessage<InvalidOperationError>(StrEq(clearRefusal)));
        collection->Release();
        collection->Clear();
    }
    EXPECT_EQ(map.Count(), 0);

    list.Add('a');
    // No walk is involved here: this text is what removing an item that the list doesn't hold
    // gives.
    EXPECT_THAT([&] { list.Remove('z'); },
                ThrowsMessage<InvalidOperationError>(
                    StrEq("ReleaseReferenceCount() is call more times than AcquireReferenceCount().")));
    list.Acquire();
    EXPECT_THAT([&] { list.Insert(0, 'b'); },
                ThrowsMessage<InvalidOperationError>(
                    StrEq("Cannot insert an item when the list has already been acquired elsewhere.")));
    list.Release();
    EXPECT_EQ(Walk(list.Committed()), "a");
}

TEST(BinarySearchTest, GivesTheMatchOrTheComplementOfItsPlace) {
    using Legacy::Linq::IEnumerableBinarySearch::BinarySearch;
    const std::list<int> odd{1, 3, 5, 7};
    // A missing key gives the complement of the place where it would go: 4 belongs at index 2, and
    // ~2 is -3. The result is negative even for place 0, so it can't be mistaken for a match.
    for (const auto& [key, result] : {std::pair(5, 2), {1, 0}, {7, 3}, {4, -3}, {0, -1}, {9, -5}}) {
        EXPECT_EQ(BinarySearch(odd, key, std::minus()), result) << key;
    }
    EXPECT_EQ(BinarySearch(std::vector<int>(), 1, std::minus()), -1);
    // The search covers only indices 2 to 3, so 1 isn't found there although the list holds it,
    // and its place is the start of that range.
    EXPECT_EQ(BinarySearch(odd, 1, 2, 3, std::minus()), ~2);
    EXPECT_THROW(BinarySearch(odd, 1, 3, 2, std::minus()), ArgumentOutOfRangeError);
    // The upper bound is inclusive, so 4 already lies beyond the last index, 3.
    EXPECT_THROW(BinarySearch(odd, 1, 0, 4, std::minus()), ArgumentOutOfRangeError);
}

TEST(TupleTest, AnAbsentItemPrintsAsNothing) {
    EXPECT_EQ((Tuple<int, std::optional<std::string>>{1, {}}.ToString()), "(item1=1, item2=)");
}

}
}
