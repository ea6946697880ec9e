/*
 * Pure functions behind the debug menu's time texts, step sizes and opening gesture: each result
 * depends on the arguments alone, so callers keep the counts and pass them back in.
 */
#include "devtools/debug/DebugTexts.h"

#include <cstdlib>

namespace Vessa::DebugTexts {
namespace {

constexpr int usualCoinStep = 1000;
constexpr int halvedFrom = 10'001;
constexpr int halvedTo = 19'999'999;
constexpr float zoneBottom = 0.85f;  // of the screen's height
constexpr float cornerLeft = 0.75f;  // of its width
constexpr float middleLeft = 0.3f;
constexpr float middleRight = 0.7f;
constexpr int cornerTaps = 2;
constexpr int mostSeasonItems = 100;
constexpr int seasonItemsStep = 30;
constexpr int nearlyAllSeasonItems = 81;
constexpr int milestones = 4;

}  // namespace

std::string PrintTimeSpan(Engine::TimeSpan span) {
    // Division drops the fraction towards zero, so half a second past prints as "0:00:00" without
    // a sign.
    const std::int64_t seconds = span.ticks / Engine::TimeSpan::ticksPerSecond;
    const std::int64_t whole = std::llabs(seconds);
    return fmt::format("{}{}:{:02}:{:02}", seconds < 0 ? "-" : "", whole / 3600, whole / 60 % 60, whole % 60);
}

int CoinStep(int coins) {
    // Both bounds are included: 10,001 gives 5,000, while 10,000 and 20,000,000 give 1,000.
    return coins >= halvedFrom && coins <= halvedTo ? coins / 2 : usualCoinStep;
}

bool IsTapPositionInTheZone(Vector2 position, Vector2 screen, int validTaps) {
    // Positions exactly on a zone's edge count as outside.
    if (position.y <= zoneBottom * screen.y) return false;
    if (validTaps < cornerTaps) return position.x > cornerLeft * screen.x;
    return position.x > middleLeft * screen.x && position.x < middleRight * screen.x;
}

int NextSeasonItems(int count) {
    // Tested first, since 90 + 30 would pass the limit and wrap to 0. From 0 the presses give 30,
    // 60, 90, 100, 0.
    if (count >= nearlyAllSeasonItems && count < mostSeasonItems) return mostSeasonItems;
    return count + seasonItemsStep <= mostSeasonItems ? count + seasonItemsStep : 0;
}

int NextSeasonMilestones(int count) {
    return count + 1 >= milestones ? 0 : count + 1;
}

std::optional<SeasonID> SeasonAfterUserPress(bool joined, std::optional<SeasonID> current) {
    if (!current) return std::nullopt;
    return joined ? SeasonID{} : *current;
}

}  // namespace Vessa::DebugTexts
