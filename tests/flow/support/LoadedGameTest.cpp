/*
 * Brings the game to the point where a level can be played, and then drives a run for the tests.
 * The constructor fills shared step by step and waits until interface, game and consent have all
 * reported. LoadLevel puts a level manager into shared, Play builds on that to enter the run
 * through the state machine, and CollectCoins hands the run's coins to the gameplay object.
 */
#include "flow/support/LoadedGameTest.h"

#include "engine/assets/Template.h"
#include "flow/analytics/MediatorLoadWithConsent.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/UI.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/pickups/CollectableCoin.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {

LoadedGameTest::LoadedGameTest() {
    ResourceHandler::LoadSessionManager();
    shared.mediatorManager = MediatorManager::Create();
    shared.economy = shared.Keep(std::make_shared<Economy>());
    shared.worldsManager = WorldsCollectionManager::Create();
    // The worlds manager has to be created before this, as the economy takes it here.
    shared.economy->Init(shared.worldsManager);
    shared.economy->RefillLives();
    SphereManager& spheres = shared.Keep(std::make_shared<SphereManager>());
    spheres.Init();
    shared.sphereManager = spheres;
    // As loading does: the publisher's controller first, then the player's consent.
    shared.halcynController = Build(R"({"HalcynController": {}})").GetComponent<HalcynController>();
    shared.halcynController->Init({});
    EXPECT_TRUE(RunUntil(HalcynController::IsReady));
    bool consented = false;
    MediatorLoadWithConsent::Create(shared, {*this, [&] { consented = true; }});

    shared.ui = Engine::Instantiate("Prefabs/UI").GetComponent<UI>();
    bool uiLoaded = false;
    // The listener is added before Init, so that a load which ends inside Init is heard too.
    shared.ui->OnLoaded.Add(*this, [&] { uiLoaded = true; });
    shared.ui->Init();

    Engine::Instantiate("Prefabs/Game");
    shared.gameplay = Gameplay::Instance();
    bool gameLoaded = false;
    shared.gameplay->OnLoaded.Add(*this, [&] { gameLoaded = true; });
    shared.gameplay->Init();
    // The callbacks hold these flags by reference, so all three are awaited while the flags still
    // exist. A constructor cannot use ASSERT, which returns from its function.
    EXPECT_TRUE(RunUntil([&] { return uiLoaded && gameLoaded && consented; }));
    shared.gameplay->EnableCamera(true);
    shared.gameplay->ActivateCamera(true);
    // As loading does, so that pickups and hits have their effects.
    ResourceHandler::WarmupParticlesAsync({});
}

void LoadedGameTest::LoadLevel(int levelID) {
    shared.levelManager = ResourceHandler::LoadLevelManager();
    shared.levelManager->Init(nullptr, shared.economy, nullptr, ResourceHandler::LoadLevelTheme(0));
    shared.levelManager->SetCurrentLevelID(levelID);
    bool loaded = false;
    // The callback's argument is dropped, so loaded tells that loading has ended and not how it
    // went.
    shared.levelManager->LoadLevels({*this, [&](bool) { loaded = true; }});
    EXPECT_TRUE(RunUntil([&] { return loaded; }, 20.0f));
}

StateGame& LoadedGameTest::Play(int levelID) {
    LoadLevel(levelID);
    auto state = std::make_shared<StateGame>(machine, shared);
    machine.AddState(state);
    machine.ChangeState<StateGame>();
    RunFrames(2);
    // The local pointer ends here, so the reference is good only while the machine holds the
    // state.
    return *state;
}

void LoadedGameTest::CollectCoins(const StateGame& run, int count) {
    for (const auto& coin : run.currentLevel->Object().GetComponentsInChildren<CollectableCoin>()) {
        if (count == 0) return;
        if (!coin->Object().IsActiveInHierarchy()) continue;
        shared.gameplay->OnCollectableReached(*coin->trigger);
        --count;
    }
    // With exactly as many active coins as asked for, the loop runs out at 0 and this passes; 8
    // coins for a count of 10 leave 2 and fail. A failure leaves this method only, and the calling
    // test goes on.
    ASSERT_EQ(count, 0) << "too few coins";
}

}  // namespace Vessa
