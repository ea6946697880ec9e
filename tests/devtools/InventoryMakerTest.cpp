/*
 * Builds a small scene with a backend, a signed-out debug social user and an inventory maker that
 * refers to that user by path, then starts a generation and reads the result through the static
 * DebugSocialData calls.
 */
#include "devtools/InventoryMakerV4.h"
#include "services/account/DebugSocialData.h"
#include "support/EngineTest.h"

namespace {

using InventoryMakerTest = EngineTest;

// The tool stands for the player signed in on their platform, with their platform id and name.
TEST_F(InventoryMakerTest, AGenerationSignsInThePlayersPlatformUser) {
    auto& maker = *Build(R"({"children": [{"name": "Backend", "Backend": {}},
        {"name": "SocialUser", "DebugSocialData": {"allowOnLive": true, "debugIsAuthenticated": false}},
        {"name": "Maker", "InventoryMakerV4": {"GameCenterID": "G:1234", "PlayerName": "Ann",
                                               "debugSocialData": "/SocialUser"}}]})")
                       .GetTransform()
                       .Find("Maker")
                       ->Object()
                       .GetComponent<InventoryMakerV4>();
    // The scene sets debugIsAuthenticated to false, and this is checked first, so the later true
    // has to come from StartGeneration.
    RunFrames(1);
    EXPECT_FALSE(Vessa::DebugSocialData::UserIsAuthenticated());
    maker.StartGeneration();
    EXPECT_TRUE(Vessa::DebugSocialData::UserIsAuthenticated());
    EXPECT_EQ(Vessa::DebugSocialData::UserId(), "G:1234");
    EXPECT_EQ(Vessa::DebugSocialData::UserName(), "Ann");
}

}  // namespace
