/*
 * Checks the bundle prototypes without a network: an HTTP handler set by the test answers the
 * requests, and the results are read back from the downloaded files and the printed listing. The
 * download test runs in order, since the listing is empty at first and later shows exactly the two
 * files saved before the failing request.
 */
#include <filesystem>

#include "devtools/prototypes/bundles/AssetBundlesTest.h"
#include "devtools/prototypes/bundles/DeleteMe.h"
#include "engine/device/Http.h"
#include "services/ServiceSettings.h"
#include "support/EngineTest.h"

namespace {

using BundleScreenTest = EngineTest;

// The placeholder among the bundle tools loads with a scene and does nothing there.
TEST_F(BundleScreenTest, TheBundleToolsPlaceholderStandsInASceneAndDoesNothing) {
    const Engine::SceneObject& holder = Build(R"({"name": "Placeholder", "DeleteMe": {}})");
    ASSERT_TRUE(holder.GetComponent<DeleteMe>());
    RunFrames(2);
    EXPECT_EQ(holder.Name(), "Placeholder");
}

TEST_F(BundleScreenTest, EachDownloadKeepsItsOwnNameAndAFailedOneSavesNothing) {
    Vessa::ServiceSettings::SetBackendAddress("http://127.0.0.1:9");
    // The answer is derived from the end of the URL, so each file's content tells which request it
    // came from: a path ending in /019_v06c.assetbundle yields "bytes of 019_v06c.assetbundle".
    Engine::Http::SetStandIn(*this, [](const Engine::Http::Request& request) {
        if (request.url.ends_with("/missing")) return Engine::Http::Response{.status = 404};
        return Engine::Http::Response{.status = 200,
                                      .body = "bytes of " + request.url.substr(request.url.rfind('/') + 1)};
    });
    auto& screen = *Build(R"({"AssetBundlesTest": {}})").GetComponent<AssetBundlesTest>();
    RunFrames(1);
    EXPECT_EQ(AssetBundlesTest::PrintAvailableAssetBundles(), "Available Asset Bundles:");

    // The second download starts before the first is in.
    screen.localFile = "first.assetbundle";
    // The target name has to be fixed when the call is made. Were localFile read only on arrival,
    // both answers would go to second.assetbundle.
    screen.BackendCall("/bundles/019_v06c.assetbundle");
    screen.localFile = "second.assetbundle";
    screen.BackendCall("/bundles/019_v06u.assetbundle");
    RunFrames(3);
    EXPECT_EQ(ReadDataFile("Temp/AssetBundles/first.assetbundle"), "bytes of 019_v06c.assetbundle");
    EXPECT_EQ(ReadDataFile("Temp/AssetBundles/second.assetbundle"), "bytes of 019_v06u.assetbundle");
    // Each file holds 29 bytes, which rounds to 0.00 MB.
    EXPECT_EQ(AssetBundlesTest::PrintAvailableAssetBundles(),
              "Available Asset Bundles:\nfirst.assetbundle\t\t0.00 MB\nsecond.assetbundle\t\t0.00 MB");

    // A negative time cannot be a real result, so a value of 0 or more afterwards shows that the
    // failed download was timed too.
    screen.downloadTime = -1;
    screen.localFile = "third.assetbundle";
    screen.BackendCall("/missing");
    RunFrames(3);
    EXPECT_GE(screen.downloadTime, 0);
    EXPECT_FALSE(std::filesystem::exists(AssetBundlesTest::downloadedAssetsPath + "/third.assetbundle"));
    EXPECT_TRUE(TookWarning("third.assetbundle"));
}

}  // namespace
