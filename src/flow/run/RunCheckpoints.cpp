#include "flow/run/RunCheckpoints.h"

#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "foundation/device/HapticFeedback.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/Level.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa {
namespace {
constexpr float livesRowDelay = 0.666f;  // s, while the spare ball flies up to its slot
}  // namespace

void RunCheckpoints::ClearSpawnpointRewards() {
    waitingRewards.clear();
}

void RunCheckpoints::ResetSpawnpointRewards() {
    ClearSpawnpointRewards();
    Level& level = *run.currentLevel;
    const int count = level.GetSpawnpointsCount(false);
    // A run taken up again after a bonus level has had the rewards of the checkpoints it reached before.
    const std::vector<int>& reached = run.Record().resumeActivatedSpawnpoints;
    for (int number = 1, found = 0; found < count && number <= level.GetLastSpawnPointNumber(); ++number) {
        if (!level.IsSpawnpointAvailable(number)) continue;
        ++found;
        if (std::ranges::find(reached, number) == reached.end()) waitingRewards.insert(number);
    }
    // TODO(feature): a spare ball or a ticket resting on each waiting spawnpoint, once balls have views of their own
    SharedGameplayData& record = run.Record();
    record.spawnpointsCountAll = level.GetSpawnpointsCount(true);
    record.spawnpointsCountActual = count;
    record.spawnpointsLivesMax = count;
    record.spawnpointsLivesCount = std::max(count, 0);
    UpdateRewardsLook();
}

void RunCheckpoints::UpdateRewardsLook() {
    Economy& economy = run.Wallet();
    const bool tickets = RewardFor(economy.GetLives(), economy.GetLivesCapacity()) == Reward::Ticket;
    run.hud.ShowTickets(tickets, economy.GetTickets());
}

void RunCheckpoints::UpdateGameplayDataSpawnpoints() {
    SharedGameplayData& record = run.Record();
    record.levelSpawnpoints.clear();
    record.levelActiveSpawnpoints.clear();
    const Level& level = *run.currentLevel;
    for (int number = 1; number <= level.GetLastSpawnPointNumber(); ++number) {
        record.levelSpawnpoints.push_back(number);
        if (level.IsSpawnpointAvailable(number)) record.levelActiveSpawnpoints.push_back(number);
    }
}

void RunCheckpoints::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    Level& level = *run.currentLevel;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    Economy& economy = run.Wallet();
    const int number = level.GetSpawnpointNumber(&collider);
    if (number != run.lastLoggedSpawnpoint) {
        RetiredAnalytics::LogCheckpointContinuousPlay(StateGame::SessionPlayTime() - run.lastRespawnTime);
        run.lastLoggedSpawnpoint = number;
    }
    // TODO(feature): spawnpoints locked while there is no connection
    if (!level.HaveSpawnpoint(&collider)) return;

    level.SetSpawnpointActivated(&collider, true);
    if (shared.soundController) shared.soundController->OnSpawnPoint();
    record.currentSpawnpointNumber = number;
    record.resumeActivatedSpawnpoints.push_back(number);
    const OrientedPoint respawn = level.GetSpawnpoint(&collider, Space::World);
    if (RunBall* ball = run.Ball()) ball->SetSpawnPoint(respawn);
    GameEvents::Fire_OnSpawnpointReached(GameType::Normal, number, collider);
    // At Halloween a cloud of bats marks the place the ball will come back to.
    if (SeasonDetails::IsHalloween())
        if (const Engine::Ref<Engine::SceneObject> bats = ResourceHandler::LoadParticleBatsCloud())
            bats->GetTransform().SetPosition(respawn.position);

    if (waitingRewards.erase(number) > 0) {
        using EV = EventVocabulary;
        if (RewardFor(economy.GetLives(), economy.GetLivesCapacity()) == Reward::Ball && economy.AddLife()) {
            record.totalLivesCollect += 1;
            if (shared.eventAnalytics) {
                shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame,
                                                  EV::UserAction::checkpoint, EV::OfferNames::pickUpLives,
                                                  {.lives = 1});
            }
            run.hud.Notify("1 BALL");
        } else {
            economy.AddTickets(1, EconomySettings::GetMaxTickets());
            record.collectedTickets += 1;
            if (shared.eventAnalytics) {
                shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame,
                                                  EV::UserAction::checkpoint, EV::OfferNames::pickUpTickets,
                                                  {.tickets = 1});
            }
            if (shared.analyticsFacade) {
                shared.analyticsFacade->LogResources(EV::ResCurrency::Ticket, EV::ResAction::Earn, "InLevelCheckpoint",
                                                     1, economy.GetLastUnlockedLevel());
            }
            run.hud.Notify("1 TICKET");
            GameEvents::Fire_OnTicketReached(GameType::Normal);
        }
    }
    UpdateRewardsLook();
    run.hud.SetLives(economy.GetLives(), livesRowDelay);
    record.currentSpawnpointDeaths = 0;
    run.skip.RefreshButtons();
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    record.resumeActivatedSpawnpoints.push_back(number);
    // TODO(feature): the frame-rate report at the first checkpoint of a level
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogCheckpoints(record, (record.runTime + economy.GetRunTime()) / 1000);
}

}  // namespace Vessa
