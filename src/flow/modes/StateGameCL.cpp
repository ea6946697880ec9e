/*
 * Puts together a challenge level from ready-made sections and runs it as one composite level. The
 * number of challenges played seeds the draw, and the last unlocked level sets which sections can
 * come up, how many there are and which setup is used. BuildLevel turns that draw into a level, or
 * gives up when the pool cannot fill it. The rest adds reports, the progress bar and the exit
 * button to the base mode's handling, and in most handlers the base version runs first because the
 * added steps read what it leaves behind.
 */
#include "flow/modes/StateGameCL.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/RunBall.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelSectionsPoolDetails.h"
#include "gameplay/level/SectionTables.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;

/// What a challenge draws from, by the player's last unlocked level.
struct Window {
    // Both ends are included: {30, 84} accepts sections of level 30 and of level 84.
    int fromLevel;
    int toLevel;
};

// The bounds are the last level of each band: 64 still draws from 30 to 84, while 65 draws from 65
// to 121. Early players also draw from 30 up, and past 139 the window opens over the whole span
// again.
Window WindowFor(int lastUnlockedLevel) {
    if (lastUnlockedLevel <= 64) return {30, 84};
    if (lastUnlockedLevel <= 99) return {65, 121};
    if (lastUnlockedLevel <= 139) return {65, 139};
    return {30, 139};
}

// The thresholds are cumulative shares of a value from 0 to 1. At level 80, 20 percent of
// challenges get three middles, 60 percent four and 20 percent five.
int MiddlesFor(int lastUnlockedLevel, float value) {
    if (lastUnlockedLevel <= 64) return value < 0.65f ? 3 : 4;
    if (lastUnlockedLevel <= 99) return value < 0.2f ? 3 : value < 0.8f ? 4 : 5;
    if (lastUnlockedLevel <= 139) return value < 0.7f ? 4 : value < 0.9f ? 5 : 6;
    return value < 0.45f ? 4 : value < 0.7f ? 5 : value < 0.95f ? 6 : 7;
}

// Shares its value with MiddlesFor, so the two are linked: Setup_2 needs more than 0.5, where
// level 140 and up already has five or more middles. It never comes with four.
LevelSetup SetupFor(int lastUnlockedLevel, float value) {
    return lastUnlockedLevel >= 140 && value > 0.5f ? LevelSetup::Setup_2 : LevelSetup::Setup_1;
}

}  // namespace

StateGameCL::StateGameCL(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::Challenge) {}

// The same pool, count and level band give the same sections again, so a challenge that is entered
// anew before the count rises does not change. Returns nothing if the pool is too small.
std::optional<StateGameCL::Draw> StateGameCL::DrawSections(const LevelSectionsPoolDetails& pool, int challengesPlayed,
                                                           int lastUnlockedLevel) {
    const Engine::Random::ScopedSeed seed(challengesPlayed);
    // Drawn before any section is picked; moving it would change every challenge.
    const float value = Engine::Random::Value();
    const Window window = WindowFor(lastUnlockedLevel);
    const auto candidates = [&](LevelSectionType type) {
        std::vector<LevelMetadata> inWindow;
        for (const LevelMetadata& section : pool.GetAllSectionsByType(type)) {
            if (section.levelID >= window.fromLevel && section.levelID <= window.toLevel) inWindow.push_back(section);
        }
        return inWindow;
    };
    // The list must not be empty; the size check below sees to that for every call. The section is
    // copied before the erase, which invalidates the iterator, and the erase keeps an entry from
    // being picked twice.
    const auto takeOne = [](std::vector<LevelMetadata>& from) {
        const auto chosen = from.begin() + Engine::Random::Range(0, static_cast<int>(from.size()));
        LevelMetadata section = *chosen;
        from.erase(chosen);
        return section;
    };
    auto starts = candidates(LevelSectionType::Start);
    auto middles = candidates(LevelSectionType::Mid);
    auto ends = candidates(LevelSectionType::End);
    const int middleCount = MiddlesFor(lastUnlockedLevel, value);
    // One start and one end are needed, and as many middles as will be drawn. Checking before the
    // first pick means a draw is either whole or absent.
    if (starts.empty() || std::ssize(middles) < middleCount || ends.empty()) return std::nullopt;

    Draw draw{.setup = SetupFor(lastUnlockedLevel, value)};
    draw.sections.push_back(takeOne(starts));
    // Four middles make six sections in all, with the start first and the end last, which is the
    // order BuildLevel joins them in.
    for (int middle = 0; middle < middleCount; ++middle) draw.sections.push_back(takeOne(middles));
    draw.sections.push_back(takeOne(ends));
    return draw;
}

void StateGameCL::ClearRunCounters() {
    // Without this, a press left from an earlier run would make GameUI_OnExit return at once.
    buttonGameExitPressed = false;
    SharedGameplayData& record = Record();
    record.runCollectedPhysicalCoins = 0;
    record.physicalCoinsCollectedOnLevel = 0;
}

int StateGameCL::ChooseLevelID() {
    // With 7 challenges played this is number 8, while the draw is seeded with 7.
    return Wallet().GetLastChallengeLevel() + 1;
}

Engine::Ref<Level> StateGameCL::BuildLevel() {
    const std::string poolName(LevelSectionsProgression::poolName);
    const auto pool = ResourceHandler::GetLevelSectionsPoolDetails(poolName);
    const int played = Wallet().GetLastChallengeLevel();
    const std::optional<Draw> draw =
        pool ? DrawSections(*pool, played, Wallet().GetLastUnlockedLevel()) : std::optional<Draw>{};
    // Empty both when the pool is missing and when it has too few sections, so one branch covers
    // both.
    if (!draw) {
        // The entry then goes back as it does for a missing template.
        Engine::Log::Error("StateGameCL: the section pool {} has too few sections for challenge {}", poolName,
                           currentLevelID);
        return nullptr;
    }
    setup = draw->setup;
    CompositeLevel& composite = CompositeLevel::Create(fmt::format("Composite Level CL {}", currentLevelID));
    composite.initSectionsSpawnpoints = true;
    currentCompositeLevel = &composite;
    for (const LevelMetadata& section : draw->sections) composite.AddLevel(ResourceHandler::LoadLevel(section));
    return &composite;
}

void StateGameCL::PrepareLevel(Level& level) {
    StateGameMode::PrepareLevel(level);
    level.Object().SetName("Challenge Level " + ResourceHandler::GetLevelResourceName(currentLevelID, 1));
}

void StateGameCL::SetUpEnvironment() {
    StateGameMode::SetUpEnvironment();
    // The level's start is reported at entry too, by the mode's rules.
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
}

void StateGameCL::ScreenRevive_OnRevive() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_challenge, EV::Trigger::coreGame,
                                              EV::UserAction::revive, Telvane::AdPlacement::Revive);
    }
    StateGameMode::ScreenRevive_OnRevive();
}

void StateGameCL::CurrentLevel_OnLoaded() {
    StateGameMode::CurrentLevel_OnLoaded();
    // Read after the base handler, in the level's own space, and then moved into the world by the
    // level's transform.
    startSpawnPoint = currentLevel->TransformOrientedPoint(currentLevel->GetStartSpawnPoint(Space::Self));
}

void StateGameCL::Reset() {
    StateGameMode::Reset();
    userUsedUIRespawnButton = false;
}

void StateGameCL::ShowModeHud(bool state) {
    StateGameMode::ShowModeHud(state);
    ShowLevelProgressBar(state);
    // Only shown here; hiding it is not part of this method.
    if (state) shared.ui->buttonGameExit->Show(false);
}

void StateGameCL::RunRule() {
    // Stops at the finish, so the percentage reached stays in the record. Before that it runs in
    // every state, even before the start.
    if (gameState == GameState::runFinished) return;
    FollowOnLevelProgressBar();
    Record().levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
}

void StateGameCL::OnReviveOffered() {
    // The fall is heard and counted; the ball comes back only with the revive.
    if (shared.soundController) shared.soundController->OnSphereDeath();
    Record().currentSpawnpointDeaths += 1;
}

void StateGameCL::OnRewardedSuccess_Revive() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::Revive, EV::OfferNames::levelChallengeRetry,
                                     {.items = {{EV::OfferItems::retry, 1}}});
    }
    StateGameMode::OnRewardedSuccess_Revive();
}

void StateGameCL::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    StateGameMode::Gameplay_OnSpawnpointReached(collider);
    if (!currentLevel || !currentLevel->HaveSpawnpoint(&collider)) return;
    SharedGameplayData& record = Record();
    record.resumeActivatedSpawnpoints.push_back(record.currentSpawnpointNumber);
    if (shared.eventAnalytics) {
        // Milliseconds turned into whole seconds, with the rest dropped: 61999 gives 61.
        shared.eventAnalytics->LogGameModeCheckpoints(record, (record.runTime + Wallet().GetRunTime()) / 1000);
    }
}

void StateGameCL::GameUI_OnExit() {
    // Only the first press goes through. A second one would add the run time again and report the
    // end twice.
    if (std::exchange(buttonGameExitPressed, true)) return;
    SharedGameplayData& record = Record();
    // Added to the time already stored, not put in its place: 40000 and 5000 give 45000. It comes
    // before both reports, which read the record.
    record.runTime += Wallet().GetRunTime();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(record, EV::GameResult::exit);
        shared.eventAnalytics->LogGameplayEnd(record, EV::GETrigger::level_exit);
    }
    // Normal speed is restored before quitting, so that a slowed or stopped clock does not outlast
    // the mode.
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameCL::ShowFinish(bool completed) {
    MediatorGameFinishCL::Create(shared, Record().runCollectedPhysicalCoins, completed,
                                 {*this, [this] { OnFinishContinue(); }});
}

}  // namespace Vessa
