/*
 * Checks that a bundle archive gives back the files written to it, and that damaged archives and
 * file names that lead out of the bundle are refused with a message that tells the fault.
 */
#include "engine/content/asset_bundle.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Engine::AssetBundle;
using Engine::BundleError;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts an archive together by hand, so that the file list can disagree with the bytes after it.
std::string Archive(const std::string& list, const std::string& bodies) { return "bundle 1\n" + list + "\n" + bodies; }

TEST(AssetBundleTest, ReadsWhatWasWritten) {
    const std::string bytes = AssetBundle::Write({{"Props/Bench.template.json", "{}"}, {"empty.txt", ""}});
    // The expected order ignores case, as by bytes a capital P would come before e. The empty file
    // is kept.
    EXPECT_THAT(AssetBundle::Read("props", bytes)->FileNames(), ElementsAre("empty.txt", "Props/Bench.template.json"));
}

TEST(AssetBundleTest, RefusesDamageAndNamesThatLeaveTheBundle) {
    // In the size cases, 9 is more than the 5 bytes of \"short\", and 1 leaves a byte of \"ab\"
    // over. A name may also climb out after first going down, as inner/../../up.txt does.
    const struct {
        std::string archive;
        std::string fault;
    } cases[] = {
        {"PK\x03\x04", "not a bundle archive"},
        {"bundle 1\n[", "no file list"},
        {Archive("{", ""), "damaged file list"},
        {Archive(R"([{"name": "a.txt"}])", ""), "damaged file list"},
        {Archive(R"([{"name": "a.txt", "size": 9}])", "short"), "cut short in 'a.txt'"},
        {Archive(R"([{"name": "a.txt", "size": 1}])", "ab"), "bytes beyond its last file"},
        {Archive(R"([{"name": "../outside.txt", "size": 0}])", ""), "refused file name '../outside.txt'"},
        {Archive(R"([{"name": "inner/../../up.txt", "size": 0}])", ""), "refused file name"},
        {Archive(R"([{"name": "/etc/hosts", "size": 0}])", ""), "refused file name"},
        {Archive(R"([{"name": "C:\\boot.ini", "size": 0}])", ""), "refused file name"},
        {Archive(R"([{"name": "a//b.txt", "size": 0}])", ""), "refused file name"},
        {Archive(R"([{"name": "link.txt", "size": 0, "kind": "link"}])", ""), "no plain file"},
    };
    for (const auto& each : cases) {
        try {
            AssetBundle::Read("damaged", each.archive);
            // Reached only if Read accepts the archive; the expected fault tells which case it
            // was.
            ADD_FAILURE() << each.fault;
        } catch (const BundleError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.fault));
        }
    }
}

}
}
