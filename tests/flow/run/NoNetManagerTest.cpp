/*
 * Checks how the game behaves when the connection goes and comes back. The tests switch the
 * simulated reachability, run frames so that the manager can notice, and read its lock, its static
 * answer on spawnpoints and the two events counted by the fixture. The last test plays a real
 * level and sends checkpoint triggers through the gameplay, offline and then online.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "engine/device/Application.h"
#include "engine/physics/Collider.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameWarningLabel.h"
#include "flow/run/NoNetManager.h"
#include "flow/run/StateGame.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/device/InternetConnection.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa {
namespace {

namespace Application = Engine::Application;

class NoNetManagerTest : public LoadedGameTest {
protected:
    NoNetManagerTest() {
        // The events are static, so they can be subscribed to before any manager exists. The
        // counters already have their zeros when the constructor's body runs.
        NoNetManager::OnScreenLocked.Add(*this, [this] { ++locks; });
        NoNetManager::OnScreenUnlocked.Add(*this, [this] { ++unlocks; });
    }

    int locks = 0;
    int unlocks = 0;
};

TEST_F(NoNetManagerTest, WithoutAnInstanceNothingLocksAndSpawnpointsWork) {
    Application::Current().reachability = Application::Reachability::NotReachable;
    // Both static calls must put up with there being no instance; spawnpoints then count as
    // active, although the device is offline.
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
    // Still offline for two more seconds: the event tells of the change to locked and is not
    // repeated while the lock lasts.
    RunSeconds(2.0f);
    EXPECT_EQ(locks, 1);

    Application::Current().reachability = Application::Reachability::LocalNetwork;
    // Locking shows after three frames, but the way back gets eleven seconds, so do not shorten
    // this run without looking at how the manager checks again.
    RunSeconds(11.0f);
    EXPECT_FALSE(manager.IsScreenLocked());
    EXPECT_TRUE(NoNetManager::SpawnpointsActive());
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(locks, 1);
}

TEST_F(NoNetManagerTest, OfflineACheckpointIsNotTakenAndTheRunSaysWhy) {
    StateGame& run = Play(2);
    const auto& spawnpoints = run.currentLevel->spawnpoints;
    // The first checkpoint is used offline and the second online, so the level must have both.
    ASSERT_GE(spawnpoints.size(), 2u);
    Application::Current().reachability = Application::Reachability::NotReachable;
    NoNetManager::Init(shared);
    NoNetManager::SetActive(true);
    RunFrames(3);
    // Offline, a checkpoint of no level of the run tells why just the same.
    shared.gameplay->OnSpawnpointReached(*Build(R"({"BoxCollider": {}})").GetComponent<Engine::Collider>());
    EXPECT_TRUE(shared.ui->inGameWarningLabel->isVisible);
    shared.gameplay->OnSpawnpointReached(*spawnpoints[0]->triggerCollider);
    // A refused checkpoint must leave both records alone: its own activated state and the run's
    // current spawnpoint number.
    EXPECT_FALSE(spawnpoints[0]->IsActivated());
    EXPECT_NE(shared.currGameplayData->currentSpawnpointNumber, spawnpoints[0]->spawnpointNumber);
    const InGameWarningLabel& warning = *shared.ui->inGameWarningLabel;
    EXPECT_TRUE(warning.isVisible);
    EXPECT_EQ(warning.Label()->text, "NO INTERNET\nCONNECTION");

    Application::Current().reachability = Application::Reachability::LocalNetwork;
    RunSeconds(11.0f);
    // The same call that was refused offline now activates its checkpoint, so the refusal hung on
    // the connection.
    shared.gameplay->OnSpawnpointReached(*spawnpoints[1]->triggerCollider);
    EXPECT_TRUE(spawnpoints[1]->IsActivated());
}

}  // namespace
}  // namespace Vessa
