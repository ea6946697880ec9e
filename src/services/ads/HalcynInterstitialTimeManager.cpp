/*
 * Turns remote texts of level and seconds pairs into the delay and interval for a given level.
 * UpdateServerValues parses the texts and start levels, and the constructor calls it, so the
 * getters have data from the outset. The getters only look up what was last parsed, so later
 * remote values need another UpdateServerValues.
 */
#include "services/ads/HalcynInterstitialTimeManager.h"

#include <limits>

#include "services/publisher/HalcynController.h"

namespace Vessa {
namespace {

using LevelValue = HalcynInterstitialTimeManager::LevelValue;

std::optional<int> ParseInteger(std::string_view text) {
    text = Engine::Trim(text);
    return Engine::ParseNumber<int>(text.starts_with('+') ? text.substr(1) : text);
}

// The fallback replaces the text only when not even its first pair can be read; a partly readable
// text keeps the pairs before the fault.
std::vector<LevelValue> ParseOr(std::string_view text, std::string_view fallback) {
    const std::vector<LevelValue> pairs = HalcynInterstitialTimeManager::ParseLevelValuePairs(text);
    return pairs.empty() ? HalcynInterstitialTimeManager::ParseLevelValuePairs(fallback) : pairs;
}

/// The value of the highest entry not above the level; of the first entry when all are.
int GetValueForLevel(const std::vector<LevelValue>& entries, int level) {
    // The entries may come in any order, but there must be at least one. With "0:60,5:120", level
    // 3 gives 60 and level 7 gives 120. Of two entries for the same level the first wins.
    const LevelValue* best = nullptr;
    for (const LevelValue& entry : entries) {
        if (entry.level <= level && (!best || entry.level > best->level)) best = &entry;
    }
    return best ? best->value : entries.front().value;
}

}  // namespace

std::vector<LevelValue> HalcynInterstitialTimeManager::ParseLevelValuePairs(std::string_view text) {
    std::vector<LevelValue> pairs;
    for (const std::string_view piece : Engine::Split(text, ',')) {
        const std::vector<std::string_view> parts = Engine::Split(piece, ':');
        // Reading stops here instead of skipping the piece: "0:60,x,5:120" yields only the pair
        // 0:60.
        if (parts.size() != 2) break;
        const std::optional<int> level = ParseInteger(parts[0]);
        const std::optional<int> value = ParseInteger(parts[1]);
        if (!level || !value) break;
        pairs.push_back({*level, *value});
    }
    return pairs;
}

void HalcynInterstitialTimeManager::UpdateServerValues() {
    delaySeconds = ParseOr(HalcynController::Get_INT_DelaySeconds(), HalcynController::keyDefaultINT_DelaySeconds);
    intervalSeconds =
        ParseOr(HalcynController::Get_INT_IntervalSeconds(), HalcynController::keyDefaultINT_IntervalSeconds);
    onRespawnStartLevel = HalcynController::Get_INT_BallFallStartLevel();
    interstitialStartLevel = HalcynController::Get_INT_StartLevel();
}

int HalcynInterstitialTimeManager::GetInterstitialDelay(int level) const {
    return GetValueForLevel(delaySeconds, level);
}

int HalcynInterstitialTimeManager::GetInterstitialInterval(int level, Telvane::AdPlacement placement) const {
    // With a respawn start level of 10, Int_BallFall is held back at level 9 and allowed from
    // level 10, if the general start level is reached too.
    const bool sparesFalls = onRespawnStartLevel < 0 || level < onRespawnStartLevel;
    if (level < interstitialStartLevel || (placement == Telvane::AdPlacement::Int_BallFall && sparesFalls)) {
        return std::numeric_limits<int>::max();
    }
    return GetValueForLevel(intervalSeconds, level);
}

}  // namespace Vessa
