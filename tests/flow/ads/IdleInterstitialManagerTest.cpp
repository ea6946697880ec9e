/*
 * Feeds finger events and lets time pass to see when the idle countdown runs. The loop ends at
 * level 11 with the countdown active, and the finger checks build on that state.
 */
#include "engine/input/Input.h"
#include "flow/ads/IdleInterstitialManager.h"
#include "flow/hub/SharedData.h"
#include "progress/EconomyFixture.h"

namespace {

using Idle = Vessa::IdleInterstitialManager;
using IdleInterstitialManagerTest = EconomyFixture;

TEST_F(IdleInterstitialManagerTest, CountsTenSecondsFromTheLastLiftedFingerButSparesBeginners) {
    Vessa::SharedData shared;
    shared.economy = economy;
    Idle::SetSharedData(shared);
    for (const int level : {10, 11}) {
        Inventory().lastUnlockedLevel = level;
        Idle::SetActive(true, Idle::Source::IdlePause);
        EXPECT_EQ(Idle::Instance().IsCounting(), level == 11);
    }
    Engine::Input::Feed::FingerDown(0, {5, 5});
    RunSeconds(5.0f);
    EXPECT_FALSE(Idle::Instance().IsCounting());
    Engine::Input::Feed::FingerUp(0);
    // The 5 seconds of holding do not count: 9.5 seconds after the lift it still runs, at 10.5 it
    // is over.
    RunSeconds(9.5f);
    EXPECT_TRUE(Idle::Instance().IsCounting());
    RunSeconds(1.0f);
    EXPECT_FALSE(Idle::Instance().IsCounting());
}

}  // namespace
