#pragma once

#include "flow/hub/SharedData.h"
#include "flow/run/StateGame.h"
#include "support/EngineTest.h"

namespace Vessa {

/// The game as loading leaves it (session, consent, interface and game prefab ready, camera on), for tests that
/// then load a campaign level and enter its run from home.
class LoadedGameTest : public EngineTest {
protected:
    LoadedGameTest();

    /// Loads the level's courses behind home, as the level manager does on the way to a run.
    void LoadLevel(int levelID);
    /// Loads the level and enters its run.
    StateGame& Play(int levelID);
    /// The ball rolls over the first `count` coins of the run's level that are still out.
    void CollectCoins(const StateGame& run, int count);

    SharedData shared;
    TelvaneX::StateMachine machine;
};

}  // namespace Vessa
