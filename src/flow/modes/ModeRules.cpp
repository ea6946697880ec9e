#include "flow/modes/ModeRules.h"

#include <algorithm>

namespace Vessa {
namespace {

// A new mode is a state over StateGameMode and a row here.
constexpr std::array modeRules{
    ModeRules{.gameType = GameType::BonusPortal,
              .startsTimerAtStart = true,
              .revives = true,
              .pauseQuits = false,
              .exitButtonQuits = true},
    ModeRules{.gameType = GameType::Challenge,
              .reportsStartAtEntry = true,
              .revives = true,
              .pauseQuits = false,
              .exitButtonQuits = true},
    ModeRules{.gameType = GameType::Airtime, .levelIDs = {53, 43, 41, 46, 57, 18, 61, 62}, .exitButtonQuits = true},
    // Thirty seconds from the level's load, through falls; no gates.
    ModeRules{.gameType = GameType::BananaFrenzy, .startsTimerAtStart = true, .exitButtonQuits = true},
    ModeRules{.gameType = GameType::Bombs,
              .levelIDs = {22, 19, 18, 23, 29, 30, 33, 50},
              .drawsAtRandom = true,
              .reportsStartAtEntry = true},
    ModeRules{.gameType = GameType::Countdown,
              .levelIDs = {47, 21, 27, 31, 37, 15, 34, 54},
              .drawsAtRandom = true,
              .reportsStartAtEntry = true,
              .startsTimerAtStart = true,
              .exitButtonQuits = true},
    // One arena, built by its own state; the pause screen's quit ends the match without a result.
    ModeRules{.gameType = GameType::GoalBall},
    // The race's timer, its ghosts and its recording start with the level; its pause screen offers no way out.
    ModeRules{.gameType = GameType::Race,
              .levelIDs = {1, 2, 3, 4, 5, 6, 7, 8},
              .startsTimerAtStart = true,
              .pauseQuits = false,
              .exitButtonQuits = true},
    // The tournament's race: its timer starts at "GO!", its pause screen reports the race's end before it quits, and
    // its camera swings from home's view down onto the grid.
    ModeRules{.gameType = GameType::TournamentRace, .startsTimerAtStart = true, .startCameraAtEntry = false},
    ModeRules{.gameType = GameType::OneTry,
              .levelIDs = {74, 65, 26, 39, 34, 57, 49, 54},
              .drawsAtRandom = true,
              .reportsStartAtEntry = true},
    ModeRules{.gameType = GameType::SuperBonus, .levelSetup = std::nullopt, .pauseQuits = false},
    ModeRules{.gameType = GameType::Practice, .reportsStartAtEntry = true, .pauseQuits = false},
    // The portal run's clock starts with the course; its pause quits, and a fall offers a revive.
    ModeRules{.gameType = GameType::PortalRun, .startsTimerAtStart = true, .revives = true, .exitButtonQuits = true},
};

}  // namespace

const ModeRules& RulesOf(GameType gameType) {
    const auto found = std::ranges::find(modeRules, gameType, &ModeRules::gameType);
    return found != modeRules.end() ? *found : modeRules.front();
}

}  // namespace Vessa
