/*
 * Works out places, rewards, scores and board texts for a tournament without storing anything. The
 * plain rules compute from their arguments, while the Draw forms first take the random values and
 * then call them. Callers ask the Applies functions whether a catch-up or drop is due, as the
 * moves themselves do not check. Places count downwards, so a climb lowers the number.
 */
#include "progress/economy/TournamentRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "progress/economy/EconomySettings.h"

namespace Vessa::TournamentRules {
namespace {

constexpr double catchUpAwayMinutes = 60.0;
constexpr double catchUpLeftMinutes = 600.0;
// One below newTournamentMin, so a player still on a starting place is not moved.
constexpr int catchUpFromPosition = 949;
constexpr float catchUpShare = 0.05f;
constexpr double inactivityAwayHours = 24.0;
constexpr int inactivityFromPosition = 999;
constexpr float inactivityShare = 0.01f;
constexpr int inactivityLeast = 3;
constexpr int inactivityMost = 150;
constexpr int bracketSize = 3;

int Clamp(int value, int low, int high) {
    // When low exceeds high this gives low, where std::clamp would be undefined.
    return std::max(low, std::min(value, high));
}

}  // namespace

int RoundHalfEven(float value) {
    // The default rounding mode rounds to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

bool CatchUpApplies(int position, double minutesAway, double minutesLeft) {
    // The times are strict limits: exactly 60 minutes away is not enough.
    return minutesAway > catchUpAwayMinutes && minutesLeft > catchUpLeftMinutes && position <= catchUpFromPosition;
}

int CatchUp(int position, int e, int f) {
    const int g = RoundHalfEven(static_cast<float>(bottomPosition - position) * catchUpShare);
    // The step is a twentieth of the distance to the bottom, held between e and f. From 500 with f
    // = 22, 25 becomes 22 and gives 478; from 949 with e = 4, 3 becomes 4 and gives 945.
    const int step = g < e ? e : std::min(g, f);
    return Clamp(position - step, 1, bottomPosition);
}

int DrawCatchUp(int position) {
    const int e = Engine::Random::Range(3, 6);
    // Each draw has its own statement because C++ leaves the order of evaluating arguments open,
    // and the order decides which value each one gets.
    const int f = Engine::Random::Range(20, 30);
    return CatchUp(position, e, f);
}

bool InactivityApplies(int position, double hoursAway) {
    return hoursAway > inactivityAwayHours && position <= inactivityFromPosition;
}

int InactivityDrop(int position, int wholeHoursAway, int fallback) {
    const int e = RoundHalfEven(static_cast<float>(wholeHoursAway) * inactivityShare * static_cast<float>(position));
    // From place 200 after 30 hours the drop is 60, to 260. From 950 after 48 hours, 456 is held
    // to 150, and 1100 passes the bottom, so the fallback is returned.
    const int dropped = position + Clamp(e, inactivityLeast, inactivityMost);
    return dropped >= bottomPosition ? fallback : dropped;
}

int DrawInactivityDrop(int position, int wholeHoursAway) {
    // The fallback is drawn even when it goes unused, so the generator advances equally in both
    // cases.
    return InactivityDrop(position, wholeHoursAway, Engine::Random::Range(940, 970));
}

Climb RaceClimb(int position, float u1, int k, float u2, int j) {
    constexpr int podiumFloor = 4;
    constexpr int nearTop = 19;
    // Places 1 to 3 are reckoned from 4, so with the stated draws their new place is 3 - j,
    // whatever the place was before.
    const int b = std::max(position, podiumFloor);
    const int start = b + static_cast<int>(std::ceil(u1 * static_cast<float>(b)));
    const int floorOfStart = b <= nearTop ? b + k : b;
    // At least one place better than b. From 100 with u1 = 0.075, u2 = 0.095 and j = 1, the climb
    // runs from 108 to 89.
    const int next = Clamp(b - j - static_cast<int>(std::ceil(u2 * static_cast<float>(b))), 1, b - 1);
    // Near the top the share is only a place or two, so the start is at least k places below b.
    // From b = 4 with k = 5 it is 9, not 5.
    return {.shownStart = start < floorOfStart ? floorOfStart : std::min(start, bottomPosition), .newPosition = next};
}

Climb DrawRaceClimb(int position) {
    // The 4 here and the 19 below repeat podiumFloor and nearTop in RaceClimb and must change with
    // them.
    const int b = std::max(position, 4);
    const float u1 = Engine::Random::Range(0.05f, 0.1f);
    const int k = b <= 19 ? Engine::Random::Range(3, 8) : 0;
    const float u2 = Engine::Random::Range(0.08f, 0.12f);
    const int j = Engine::Random::Range(0, 3);
    return RaceClimb(position, u1, k, u2, j);
}

int DoubledClimb(int position, float u, int j) {
    if (position <= 1) return 1;
    return Clamp(position - j - static_cast<int>(std::ceil(u * static_cast<float>(position))), 1, position - 1);
}

int DrawDoubledClimb(int position) {
    // Returns before drawing, so a leader leaves the generator untouched.
    if (position <= 1) return 1;
    const float u = Engine::Random::Range(0.1f, 0.15f);
    const int j = Engine::Random::Range(0, 3);
    return DoubledClimb(position, u, j);
}

RaceReward RaceRewardFor(int place) {
    // Places 1 to 3 give bracket 0, 4 to 6 give 1, and 7 onwards give 2. The last bound works
    // because there are as many brackets as places in one.
    const auto bracket = static_cast<std::size_t>(Clamp((place - 1) / bracketSize, 0, bracketSize - 1));
    return {.coins = EconomySettings::racesRewardsCoins.at(bracket),
            .tickets = EconomySettings::racesRewardsTickets.at(bracket),
            .stars = EconomySettings::GetRacesRewardStars(place)};
}

float RaceScore(int place, float min, float max) {
    constexpr float perPlace = 0.125f;
    // Place 5 lies halfway between max and min; from place 9 on the score stays at min.
    return min + (max - min) * std::clamp(1.0f - static_cast<float>(place - 1) * perPlace, 0.0f, 1.0f);
}

PodiumReward PodiumRewardFor(int place) {
    // Checked first, since place 0 would turn into a huge index.
    if (place < 1 || place > podiumPlaces) return {};
    const auto at = static_cast<std::size_t>(place - 1);
    return {.coins = EconomySettings::tournamentRewardsCoins.at(at),
            .tickets = EconomySettings::tournamentRewardsTickets.at(at),
            .rvTickets = EconomySettings::tournamentRewardsRVTickets.at(at),
            .ring = place == 1};
}

std::string CountdownText(Engine::TimeSpan left) {
    if (left.ticks <= 0) return "-- : --";
    // The largest unit is tested first and smaller ones are dropped: a day and five minutes shows
    // as 1d 0h.
    if (left.Days() >= 1) return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.Hours() >= 1) return fmt::format("{}h {}m", left.Hours(), left.Minutes());
    return fmt::format("{}:{:02}", left.Minutes(), left.Seconds());
}

float MoveDuration(int places) {
    constexpr int endPositions = 4;
    constexpr float endDuration = 2.0f;
    constexpr float longest = 4.0f;
    if (places <= endPositions) return endDuration;
    // Each two further places add 0.1 s: 5 places take 2.2 s, 10 take 2.5 s, and the cap is
    // reached at 40.
    const float grown = endDuration + 0.2f + 0.1f * static_cast<float>((places - endPositions) / 2);
    return std::clamp(grown, endDuration, longest);
}

}  // namespace Vessa::TournamentRules
