#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "flow/hub/SharedData.h"
#include "flow/run/NoNetManager.h"
#include "foundation/device/InternetConnection.h"
#include "gameplay/level/Level.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

namespace Application = Engine::Application;

class NoNetManagerTest : public EngineTest {
protected:
    NoNetManagerTest() {
        NoNetManager::OnScreenLocked.Add(*this, [this] { ++locks; });
        NoNetManager::OnScreenUnlocked.Add(*this, [this] { ++unlocks; });
    }

    SharedData shared;
    int locks = 0;
    int unlocks = 0;
};

TEST_F(NoNetManagerTest, WithoutAnInstanceNothingLocksAndSpawnpointsWork) {
    Application::Current().reachability = Application::Reachability::NotReachable;
    NoNetManager::SetCurrentLevel(nullptr);
    NoNetManager::SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(NoNetManager::Instance());
    EXPECT_TRUE(NoNetManager::SpawnpointsActive());
    EXPECT_EQ(locks, 0);
}

TEST_F(NoNetManagerTest, AnActiveInstanceLocksOnceWhileOfflineAndUnlocksOnceBackOnline) {
    Application::Current().reachability = Application::Reachability::NotReachable;
    NoNetManager& manager = NoNetManager::Init(shared);
    // Switched off, it neither looks nor locks.
    RunFrames(3);
    EXPECT_TRUE(NoNetManager::SpawnpointsActive());
    EXPECT_FALSE(manager.IsScreenLocked());

    NoNetManager::SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(manager.IsScreenLocked());
    EXPECT_FALSE(NoNetManager::SpawnpointsActive());
    RunSeconds(2.0f);
    EXPECT_EQ(locks, 1);

    Application::Current().reachability = Application::Reachability::LocalNetwork;
    RunSeconds(11.0f);
    EXPECT_FALSE(manager.IsScreenLocked());
    EXPECT_TRUE(NoNetManager::SpawnpointsActive());
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(locks, 1);
}

}  // namespace
}  // namespace Vessa
