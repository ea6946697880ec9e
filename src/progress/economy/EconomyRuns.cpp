// What the economy keeps of runs: their clock, the main road, and the outcomes of modes and machines.
#include <algorithm>
#include <numeric>

#include "engine/core/Math.h"
#include "foundation/time/GameTimer.h"
#include "foundation/util/KeepNewest.h"
#include "progress/economy/Cycle.h"
#include "progress/economy/Economy.h"

namespace Vessa {
namespace {

constexpr int lastLevelFallsCountNeeded = 5;
constexpr int maxPVPDifficulty = 4;
constexpr int pvpStepOnWin = 1;
constexpr int pvpStepOnLoss = -2;

}  // namespace

void Economy::StartRun(Engine::Action<> onCompleted) {
    runTimer->RestartTimer(std::move(onCompleted));
}

void Economy::PauseRun(bool paused, Engine::Action<bool> onCompleted) {
    // The callback and the flag must be in place before the timer is called, because CompletePause
    // reads both. Only one callback is kept, so a second call before the timer answers replaces
    // the first.
    onRunPauseCompleted = std::move(onCompleted);
    runPaused = paused;
    if (paused) {
        runTimer->StopTimer({*this, &Economy::CompletePause});
    } else {
        runTimer->StartTimer({*this, &Economy::CompletePause});
    }
}

void Economy::CompletePause() {
    onRunPauseCompleted(runPaused);
}

void Economy::FinishRun(Engine::Action<> onCompleted) {
    runTimer->StopTimer(std::move(onCompleted));
}

void Economy::ResetRun() {
    runTimer->ResetTimer();
}

int Economy::GetRunTime() const {
    return runTimer->GetTime();
}

float Economy::GetRunTimeInSeconds() const {
    // The timer counts in milliseconds: 12500 gives 12.5.
    return static_cast<float>(GetRunTime()) / 1000.0f;
}

void Economy::ProgressLevel() {
    // Bonus levels stay out of the falls list, so the average speaks for regular levels only. The
    // falls must be copied here, before the stored data of the level is reset below.
    if (!EconomySettings::IsBonusLevel(GetLastUnlockedLevel())) {
        userInventory.lastLevelsFalls.push_back(userInventory.lastUnlockedLevel_Falls);
        TelvaneX::Utils::KeepNewest(userInventory.lastLevelsFalls, lastLevelFallsCountNeeded);
    }
    userInventory.ProgressOneLevel();
    userInventory.ResetLastUnlockedLevelStoredData();
}

int Economy::GetLastLevelsAverageFalls() const {
    const std::vector<int>& falls = userInventory.lastLevelsFalls;
    // Returns -1 until five regular levels have been recorded; callers must not take that for an
    // average.
    if (std::ssize(falls) < lastLevelFallsCountNeeded) return -1;
    // The float start value keeps the fraction for rounding: falls of 1, 0, 1, 0, 1 give 0.6 and
    // so 1, where whole-number division would give 0.
    return Math::RoundToInt(std::accumulate(falls.end() - lastLevelFallsCountNeeded, falls.end(), 0.0f) /
                            lastLevelFallsCountNeeded);
}

void Economy::AddBonusPortalLevel(int source) {
    CountUp(userInventory.lastBonusPortalLevel);
    userInventory.lastBonusPortalLevelSource = source;
}

bool Economy::WOFAddSpin() {
    // Adding needs an available spin and completing needs none, so the two calls take turns.
    // Completing levels the second counter with the first.
    if (!WOFIsSpinAvailable()) return false;
    CountUp(userInventory.wofSpins);
    return true;
}

bool Economy::WOFCompleteSpin() {
    if (WOFIsSpinAvailable()) return false;
    userInventory.wofSpinsCompleted = userInventory.wofSpins;
    return true;
}

WOFOption Economy::WOFGetCurrentOption() const {
    return Cycle(EconomySettings::wofProgression, userInventory.wofSpins);
}

void Economy::SetWOFPlayLevel(int levelID) {
    userInventory.wofPlayLevelID = std::clamp(levelID, 1, EconomySettings::actualLevelsCount);
}

std::array<SlotsPrize, 3> Economy::GetSlotsPrize() const {
    std::array<SlotsPrize, 3> reels{};
    // Each spin takes the next three entries: a count of 2 reads entries 6, 7 and 8. The index is
    // 64 bits wide because three times a large count could overflow an int.
    int64_t index = GetSlotsSpins() * std::ssize(reels);
    for (SlotsPrize& reel : reels) {
        reel = Cycle(GetSlotsProgression(), index++);
    }
    return reels;
}

void Economy::AddRacesScore(float score) {
    userInventory.AddRacesScore(std::clamp(score, 0.0f, 1.0f));
}

float Economy::GetPVPDifficulty01() const {
    return static_cast<float>(GetPVPDifficulty()) / maxPVPDifficulty;
}

void Economy::AdjustPVPDiffculty(bool win) {
    // A loss weighs twice as much as a win: from 3 a win gives 4 and a loss gives 1. From 1 a loss
    // would give -1 and is held at 0.
    userInventory.pvpDifficulty =
        std::clamp(SaturatedSum(GetPVPDifficulty(), win ? pvpStepOnWin : pvpStepOnLoss), 0, maxPVPDifficulty);
}

}  // namespace Vessa
