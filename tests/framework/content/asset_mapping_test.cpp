/*
 * Checks a tree of parameters whose values lead to assets, aliases or further parameters. A query
 * walks down from the root, taking at a parameter the value that the query gives for it, or
 * "default" when that value is absent or unknown. A reverse search goes the other way and
 * collects, by parameter, the values that lead to an asset or a group. The mapping tests start
 * from one shared JSON tree and change or copy it; the last test reaches the same tree through a
 * component that reads it from a content file.
 */
#include <gmock/gmock.h>

#include "framework/content/assets/asset_mapping.h"

#include "support/engine/runtime_test.h"

namespace Zelvoran::Utilities::AssetManagement {
namespace {

using namespace testing;
using Set = std::set<std::string>;
using Values = std::map<std::string, std::string>;
using Base::ArgumentError;
using Base::FormatError;
using Base::InvalidOperationError;
using Base::MakeShared;
using Base::Ref;
using Engine::GameObject;

/// platform: android → a/b, droid → android, default → c; desktop → quality: high → d/hi, default → d/lo.
const char* const tree = R"({"Name": "Platform", "Values": {
    "Android": {"$type": "Asset", "Name": "A/B"},
    "droid": {"$type": "Alias", "Name": "android"},
    "desktop": {"$type": "Parameter", "Name": "quality", "Values": {
        "high": {"$type": "Asset", "Name": "d/hi"},
        "default": {"$type": "Asset", "Name": "d/lo"}}},
    "default": {"$type": "Asset", "Name": "c"}}})";

TEST(AssetMappingTest, AQueryFollowsTheValuesAndFallsBackToDefault) {
    const AssetMapping mapping(tree);
    const struct {
        std::map<std::string, std::string> query;
        std::string asset;
    } cases[] = {
        {{{"platform", "android"}}, "a/b"},
        {{{"platform", "ios"}}, "c"},
        {{}, "c"},
        {{{"platform", "droid"}}, "a/b"},
        {{{"platform", "desktop"}, {"quality", "high"}}, "d/hi"},
        {{{"platform", "desktop"}}, "d/lo"},
    };
    // The tree spells "Android" and "A/B" with capitals, yet "android" has to give "a/b": names
    // are matched and returned in lower case.
    for (const auto& [query, asset] : cases) EXPECT_EQ(mapping.Query(query), asset);
    // The query has to lead to the parameter whose keys are wanted. Here platform=desktop reaches
    // "quality", and "default" counts as a key like "high".
    EXPECT_EQ(mapping.FindAllKeys(AssetMappingQuery(Values{{"platform", "desktop"}}), "quality"),
              Set({"high", "default"}));
    // Without a platform nothing leads to "quality", since the root's default is the plain asset
    // c. The search then throws instead of returning an empty set.
    EXPECT_THROW(mapping.FindAllKeys({}, "quality"), AssetMappingNotFoundException);

    const AssetMapping copy(mapping.Serialise());
    EXPECT_EQ(copy.Serialise(), mapping.Serialise());
    EXPECT_EQ(copy.Query(Values{{"platform", "droid"}}), "a/b");
    // The JSON above has no field for a parent, so the reader has to set this link itself while
    // building the tree.
    EXPECT_EQ(copy.Root()->GetChild("desktop")->Parent(), copy.Root());

    // An alias stands for its sibling as it is: one standing for another alias, or for itself, leads nowhere and
    // does not fall back to "default".
    AssetMapping chained(tree);
    auto relay = MakeShared<AssetMapping::Alias>();
    relay->SetName("droid");
    chained.Root()->AddChild("relay", relay);
    auto loop = MakeShared<AssetMapping::Alias>();
    loop->SetName("loop");
    chained.Root()->AddChild("loop", loop);
    // The entry "relay" exists, so the walk does not fail for want of a value; the result is empty
    // and no exception is thrown.
    EXPECT_EQ(chained.Query(Values{{"platform", "relay"}}), std::nullopt);
    EXPECT_EQ(chained.Query(Values{{"platform", "loop"}}), std::nullopt);
}

TEST(AssetMappingTest, AWalkWithoutAWayOnNamesWhereItStopped) {
    AssetMapping mapping(tree);
    mapping.Root()->RemoveChild("Default");
    try {
        mapping.Query(Values{{"platform", "ios"}});
        // The checks sit in the handler, so without this line a query that returned normally would
        // pass.
        FAIL();
    } catch (const AssetMappingNotFoundException& error) {
        // The brackets hold the walk up to where it stopped: one step, the root parameter with the
        // value asked for.
        EXPECT_STREQ(error.what(),
                     "Cannot find value for parameter \"platform\" (/platform=ios). There must always be an entry in "
                     "every parameter (if non are applicable, then one called \"default\" should be added");
    }
    // Differs from the existing "desktop" only in case, so it is a duplicate and is refused.
    EXPECT_THROW(mapping.Root()->AddChild("DESKTOP", MakeShared<AssetMapping::Asset>()), ArgumentError);
    // A mapping made from nothing still has a root, but one without entries, so not even "default"
    // can be taken.
    EXPECT_THROW(AssetMapping().Query(Values()), AssetMappingNotFoundException);
    EXPECT_EQ(AssetMapping().Root()->Name(), "root");
    // The entry "a" has no "$type" to tell an asset from an alias or a parameter.
    EXPECT_THROW(AssetMapping(R"({"Name": "x", "Values": {"a": {"Name": "b"}}})"), FormatError);

    // A file of null leaves no root: a query finds nothing, a key search fails with an empty path.
    const AssetMapping empty("null");
    EXPECT_FALSE(empty.Root());
    EXPECT_EQ(empty.Query(Values{{"platform", "android"}}), std::nullopt);
    EXPECT_TRUE(empty.ReverseQuery().empty());
    EXPECT_EQ(empty.Serialise(), "null");
    try {
        empty.FindAllKeys({}, "quality");
        FAIL();
    } catch (const AssetMappingNotFoundException& error) {
        EXPECT_THAT(error.what(), StartsWith("Cannot find parameters for value \"quality\" ()."));
    }
}

TEST(AssetMappingTest, AReverseSearchFindsTheValuesLeadingThere) {
    const AssetMapping mapping(tree);
    // The first matching asset of a parameter ends its search, so the alias after it is not counted.
    EXPECT_THAT(mapping.ReverseQuery("a/b"), ElementsAre(Pair("platform", Set({"android"}))));
    EXPECT_EQ(mapping.ReverseQuery("platform", "c", false), Set({"default"}));
    // An asset below a nested parameter gives one entry for each parameter on the way: "desktop"
    // at the root, then "default" at "quality".
    EXPECT_THAT(mapping.ReverseQuery("d/lo"),
                ElementsAre(Pair("platform", Set({"desktop"})), Pair("quality", Set({"default"}))));
    // With nothing to look for, only the first asset of each parameter counts.
    EXPECT_THAT(mapping.ReverseQuery(), ElementsAre(Pair("platform", Set({"android"}))));
    // Looking for a parameter gives the way to it, and within it the value of its first asset
    // alone: "high", not "default".
    EXPECT_THAT(mapping.ReverseQueryGroup("quality"),
                ElementsAre(Pair("platform", Set({"desktop"})), Pair("quality", Set({"high"}))));
    // The given platform narrows the search to the branch of a/b, from which d/lo cannot be
    // reached.
    EXPECT_EQ(mapping.ReverseQuery("quality", "d/lo", true, Values{{"platform", "android"}}), std::nullopt);
}

class AssetMappingStorageTest : public Testing::RuntimeTest {};

TEST_F(AssetMappingStorageTest, ReadsItsFileOnceOnFirstUse) {
    AddFile("platforms.txt", tree);
    const Ref<GameObject> holder = Build(R"({"AssetMappingStorage": {"asset": "@platforms"}})");
    const auto storage = holder->GetComponent<AssetMappingStorage>();
    AssetMapping& mapping = storage->GetAssetMapping();
    EXPECT_EQ(mapping.Query(Values{{"platform", "android"}}), "a/b");
    // Equal addresses mean that callers share one mapping, so a reference taken earlier still
    // refers to it.
    EXPECT_EQ(&storage->GetAssetMapping(), &mapping);

    const auto empty = Build(R"({"AssetMappingStorage": {}})")->GetComponent<AssetMappingStorage>();
    // A component without an asset can be built; the failure comes with the first use.
    EXPECT_THROW(empty->GetAssetMapping(), InvalidOperationError);
}

}
}
