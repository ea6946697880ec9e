#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// The week's tournament by numbers: how the player's place on the simulated board moves, what a race and the podium
/// pay, and how the board counts down. Each rule takes its random draws as arguments, so that a test can give them;
/// the `Draw` forms draw them from the engine's shared generator in the order the game always has.
namespace Vessa::TournamentRules {

inline constexpr int racePrice = 10;          // tickets
inline constexpr int freeTickets = 10;        // what the no-tickets claim gives
inline constexpr int bottomPosition = 1000;   // and the inventory's default
inline constexpr int newTournamentMin = 950;  // a new tournament starts the player on 950..996
inline constexpr int newTournamentMax = 996;
inline constexpr int newTournamentStars = 10;
inline constexpr int podiumPlaces = 3;

/// After more than an hour away, with more than ten hours left, from place 949 up: the field has moved on without
/// the player, and so has the player, a few places. `e` is drawn from 3..5 and `f` from 20..29.
[[nodiscard]] int CatchUp(int position, int e, int f);
[[nodiscard]] bool CatchUpApplies(int position, double minutesAway, double minutesLeft);
[[nodiscard]] int DrawCatchUp(int position);

/// After more than a day away the player drops by a share of the place for each hour, 3 to 150 places; a drop to
/// the bottom lands on `fallback` instead, drawn from 940..969.
[[nodiscard]] int InactivityDrop(int position, int wholeHoursAway, int fallback);
[[nodiscard]] bool InactivityApplies(int position, double hoursAway);
[[nodiscard]] int DrawInactivityDrop(int position, int wholeHoursAway);

/// The climb that a finished race plays: from `shownStart` down to `newPosition`.
struct Climb {
    int shownStart = 0;
    int newPosition = 0;
};
/// `u1` in 0.05..0.1, `k` in 3..7, `u2` in 0.08..0.12, `j` in 0..2.
[[nodiscard]] Climb RaceClimb(int position, float u1, int k, float u2, int j);
[[nodiscard]] Climb DrawRaceClimb(int position);
/// The extra climb of a doubled reward, from where the race left the player; `u` in 0.1..0.15, `j` in 0..2.
[[nodiscard]] int DoubledClimb(int position, float u, int j);
[[nodiscard]] int DrawDoubledClimb(int position);

/// A race's pay by place (1 to 9): coins and tickets by bracket, and the tournament stars of the place.
struct RaceReward {
    int coins = 0;
    int tickets = 0;
    int stars = 0;
};
[[nodiscard]] RaceReward RaceRewardFor(int place);
/// The race's score for the races' average: 1 for the winner down to 0 for the ninth.
[[nodiscard]] float RaceScore(int place, float min, float max);

/// The podium's pay at the end of a tournament, for places 1 to 3; nothing for any other.
struct PodiumReward {
    int coins = 0;
    int tickets = 0;
    int rvTickets = 0;
    bool ring = false;
};
[[nodiscard]] PodiumReward PodiumRewardFor(int place);

/// "-- : --" once it has ended, "0:07" in the last hour, "1h 5m" in the last day, else "2d 3h".
[[nodiscard]] std::string CountdownText(Engine::TimeSpan left);
/// How long the board takes to climb `places`: 2 s for up to four, growing to at most 4 s.
[[nodiscard]] float MoveDuration(int places);

[[nodiscard]] int RoundHalfEven(float value);

}  // namespace Vessa::TournamentRules
