/*
 * Runs the bundle cache, and the downloader built on it, with a curl client against a server on
 * this machine and a temporary folder as the disk. Route picks the answer by path: whole, cut
 * short, stalled or not found. The tests pump the client themselves until a download is done, then
 * compare the number of requests the server saw to tell a cached answer from a fetched one.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/codecs.h"
#include "base/crypto.h"
#include "desktop/curl_http.h"
#include "engine/content/bundle_cache.h"
#include "framework/content/assets/asset_bundle_manager.h"
#include "support/platform/loopback_server.h"
#include "support/platform/temporary_folder.h"

namespace Testing {
namespace {

using Base::Shared;
using Engine::AssetBundle;
using Engine::BundleCache;
using Engine::BundleDownload;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both good paths serve these same bytes, so one CRC fits both, and a test can vary the address
// alone.
const std::string archive = AssetBundle::Write({{"notes/welcome.txt", "Welcome aboard"}, {"extra.json", "{}"}});

// Copies the 16 bytes of the MD5 into the fixed-size form that Download takes, as opposed to the
// hex text used for file names.
BundleCache::Digest DigestOf(const std::string& bytes) {
    BundleCache::Digest digest{};
    const Base::Bytes md5 = Base::Md5(Base::BytesOf(bytes));
    std::copy(md5.begin(), md5.end(), digest.begin());
    return digest;
}

LoopbackServer::Reply Route(const std::string& request) {
    // The space after the path is part of the match, so a longer path that merely begins the same
    // falls through to the 404.
    if (request.starts_with("GET /bundles/station ") || request.starts_with("GET /bundles/extra ")) {
        return LoopbackServer::Answer(200, archive);
    }
    if (request.starts_with("GET /bundles/cut ")) {
        // The header promises the full size but half of the body follows, so the transfer ends too
        // early although its status is 200.
        return {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) + "\r\n\r\n" +
                archive.substr(0, archive.size() / 2)};
    }
    if (request.starts_with("GET /bundles/stall ")) {
        // Three bytes of the promised length are sent and the reply's second field is set. The
        // tests end this transfer by the stall limit, by Dispose or by Cancel.
        return {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) + "\r\n\r\nbun", true};
    }
    return LoopbackServer::Answer(404, "no such bundle");
}

class BundleCacheTest : public testing::Test {
public:
    Shared<BundleDownload> Finish(Shared<BundleDownload> download) {
        // Each turn sleeps at least a millisecond, so a download gets about ten seconds or more.
        // After that the check fails without stopping the test, and the unfinished download is
        // still returned.
        for (int turn = 0; turn < 10'000 && !download->IsDone(); ++turn) {
            http.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(download->IsDone());
        return download;
    }
    // Counts each request the server received, also those it answered with an error.
    size_t Fetches() const { return server.Requests().size(); }

    // The order matters: the cache is built from the folder and the client, so both must be
    // declared before it.
    TemporaryFolder folder;
    LoopbackServer server{Route};
    Desktop::CurlHttp http;
    BundleCache cache{folder.Path() / "bundles", http};
};

TEST_F(BundleCacheTest, AVerifiedBundleIsKeptAndThenReadFromDisk) {
    const std::string url = server.Url("/bundles/station");
    // The first round makes one request by CRC and one by digest, as the two are kept apart even
    // for the same address. The second round adds none, so the count is 2 after both.
    for (int round = 0; round < 2; ++round) {
        const auto byCrc = Finish(cache.Download(url, 0, Base::Crc32(Base::BytesOf(archive))));
        ASSERT_TRUE(byCrc->Bundle()) << byCrc->Error();
        // The archive was written with the notes first; the names are expected in sorted order.
        EXPECT_THAT(byCrc->Bundle()->FileNames(), ElementsAre("extra.json", "notes/welcome.txt"));
        const auto byDigest = Finish(cache.Download(url, DigestOf(archive)));
        ASSERT_TRUE(byDigest->Bundle()) << byDigest->Error();
        EXPECT_EQ(byDigest->Bundle()->Name(), "station");
        EXPECT_EQ(Fetches(), 2u) << "the second round comes from the cache";
    }
}

TEST_F(BundleCacheTest, AFailedOrMismatchedDownloadReportsItsFaultAndKeepsNothing) {
    // Kept short so that the stalled case fails long before Finish gives up.
    cache.stallMilliseconds = 100;
    const uint32_t crc = Base::Crc32(Base::BytesOf(archive));
    const struct {
        std::string path;
        uint32_t crc;
        std::string fault;
    } cases[] = {
        {"/bundles/missing", crc, "HTTP status 404"},
        {"/bundles/cut", crc, ""},
        {"/bundles/stall", crc, ""},
        {"/bundles/station", crc + 1, "does not match: CRC"},
    };
    for (const auto& each : cases) {
        const auto download = Finish(cache.Download(server.Url(each.path), 0, each.crc));
        EXPECT_FALSE(download->Bundle()) << each.path;
        EXPECT_THAT(download->Error(), HasSubstr(each.fault)) << each.path;
        // Each failure must carry a message, whatever text its row asks for.
        EXPECT_FALSE(download->Error().empty()) << each.path;
    }
    const auto wrongDigest = Finish(cache.Download(server.Url("/bundles/station"), DigestOf("another archive")));
    EXPECT_THAT(wrongDigest->Error(), HasSubstr("does not match: digest"));
    // Listing the folder throws if it does not exist, so this also needs the cache to have created
    // it. Being empty, it holds no partial file either.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path() / "bundles"), {}), IsEmpty());

    // The same address with the right CRC now costs exactly one request, so the bytes refused
    // above were not kept under it.
    const size_t before = Fetches();
    Finish(cache.Download(server.Url("/bundles/station"), 0, crc));
    EXPECT_EQ(Fetches(), before + 1) << "a refused answer is asked for again";
}

TEST_F(BundleCacheTest, ANewVersionReplacesTheOldOneOfItsKind) {
    const std::string url = server.Url("/bundles/station");
    const uint32_t crc = Base::Crc32(Base::BytesOf(archive));
    // Version 2 pushes out version 1 of the same address, while the digest copy fetched next is
    // another kind and leaves version 2 in place.
    for (const uint32_t version : {1, 2}) Finish(cache.Download(url, version, crc));
    Finish(cache.Download(url, DigestOf(archive)));
    // Same bytes, CRC and version number style, but another address, so it replaces nothing. Three
    // files remain from four downloads.
    Finish(cache.Download(server.Url("/bundles/extra"), 1, crc));
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "bundles")) {
        kept.push_back(file.path().filename().string());
    }
    // A file name starts with the MD5 of the address in hex, followed by the version and CRC or by
    // the digest.
    const std::string address = Base::ToHex(Base::Md5(Base::BytesOf(url)));
    EXPECT_THAT(kept, testing::UnorderedElementsAre(address + "-v2-" + std::to_string(crc) + ".bundle",
                                                    address + "-" + Base::ToHex(DigestOf(archive)) + ".bundle",
                                                    testing::EndsWith("-v1-" + std::to_string(crc) + ".bundle")));
}

TEST_F(BundleCacheTest, ADamagedCachedCopyIsFetchedAgain) {
    const std::string url = server.Url("/bundles/station");
    const uint32_t crc = Base::Crc32(Base::BytesOf(archive));
    Finish(cache.Download(url, 0, crc));
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "bundles")) {
        // The file keeps the name the cache looks for, but its content no longer matches the CRC.
        std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << "bundle 1\n[]\n";
    }
    const auto download = Finish(cache.Download(url, 0, crc));
    ASSERT_TRUE(download->Bundle()) << download->Error();
    // Two names show that the bundle came from the server's archive and not from the text written
    // over the copy.
    EXPECT_EQ(download->Bundle()->FileNames().size(), 2u);
    EXPECT_EQ(Fetches(), 2u);
}

TEST_F(BundleCacheTest, ADisposedDownloadEndsWithoutABundle) {
    // Finish is not used here: a disposed download has to be done within a few pumps, without
    // waiting for a stall to run out.
    const auto download = cache.Download(server.Url("/bundles/stall"), 0, 0);
    download->Dispose();
    for (int turn = 0; turn < 20; ++turn) http.Pump();
    EXPECT_TRUE(download->IsDone());
    EXPECT_FALSE(download->Bundle());
}

TEST_F(BundleCacheTest, TheDefaultDownloaderReportsEachUrlOnceAndCanBeCancelled) {
    using Downloader = Zelvoran::AssetBundleManager::DefaultDownloader;
    Downloader downloader(MakeShared<BundleCache>(folder.Path() / "default", http));
    ASSERT_TRUE(downloader.Ready());
    std::vector<std::string> outcomes;
    struct Listener : Base::Tracked {
    } listener;
    // The name is captured by value because the handlers run after this lambda has returned. The
    // outcomes are captured by reference and so must outlive the downloads.
    const auto operation = [&](const std::string& name) {
        Zelvoran::AssetBundleManager::BundleOperation made(
            [&, name](const Shared<AssetBundle>& bundle) { outcomes.push_back(name + " " + bundle->Name()); });
        made.failedAction.Add(&listener, [&, name](const auto&) { outcomes.push_back(name + " failed"); });
        made.cancelAction.Add(&listener, [&, name] { outcomes.push_back(name + " cancelled"); });
        return made;
    };
    const std::string base = server.Url("/bundles");
    downloader.Download(base, "station", Base::ToHex(Base::Md5(Base::BytesOf(archive))), operation("hash"));
    // The first download of this address is still under way, so a second request throws, even
    // though it asks by CRC instead of digest. "again" must therefore not turn up among the
    // outcomes.
    EXPECT_THROW(downloader.Download(base, "station", 0, operation("again")), Base::InvalidOperationError);
    downloader.Download(base, "missing", 0, operation("crc"));
    const auto stalled = downloader.Download(base, "stall", 0, operation("stall"));
    // Only the first call cancels; the second finds nothing left to cancel, and the outcome is
    // heard once.
    EXPECT_TRUE(stalled->Cancel());
    EXPECT_FALSE(stalled->Cancel());
    // Stops at the third outcome or after 10,000 turns, so a lost report fails the check below
    // instead of hanging the test.
    for (int turn = 0; turn < 10'000 && outcomes.size() < 3; ++turn) {
        http.Pump();
        downloader.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("stall cancelled", "hash station", "crc failed"));
    EXPECT_THAT(server.Requests()[0], testing::StartsWith("GET /bundles/station "));
}

}
}
