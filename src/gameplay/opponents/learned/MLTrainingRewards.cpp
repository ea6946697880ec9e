/*
 * Computes the training rewards of the race agents from plain values, keeping no state of its own.
 * The caller owns the visit map and the current indices; ScoreForGuideIndex01 turns a visit count
 * into the share that GuideReward multiplies in, and IncreaseGuideScore advances the count. The
 * Pay functions add their reward to the agent and record it in the statistics.
 */
#include "gameplay/opponents/learned/MLTrainingRewards.h"

#include <algorithm>

#include "engine/agents/Agent.h"
#include "engine/core/Log.h"

namespace Vessa::AI::MLTrainingRewards {
namespace {

using Engine::Agents::Statistics;

constexpr float aheadRange = 25.0f;  // m of lead at which a fall costs nothing
// Scaled by a factor from -1 to 0 in PayFall, so it is positive here, while the unfollowed penalty
// below already carries its sign.
constexpr float fallPenalty = 3.0f;
constexpr float unfollowedFallPenalty = -2.0f;
constexpr float followShare = 0.5f;
constexpr float guideNearness = 10.0f;  // m², beyond which a guide point pays nothing

// Checks for negative indices before the casts to size_t, which would turn them into huge ones.
bool OnMap(const GuideScoreMap& map, int pathIndex, int guideIndex) {
    return pathIndex >= 0 && pathIndex < static_cast<int>(map.size()) && guideIndex >= 0 &&
           guideIndex < static_cast<int>(map[static_cast<std::size_t>(pathIndex)].size());
}

}  // namespace

float ScoreForGuideIndex01(const GuideScoreMap& map, int allowedNumberOfTraversals, int pathIndex, int guideIndex) {
    if (!OnMap(map, pathIndex, guideIndex)) {
        Engine::Log::Error("{}", wrongIndexSize);
        return 0.0f;
    }
    const auto count = map[static_cast<std::size_t>(pathIndex)][static_cast<std::size_t>(guideIndex)];
    const auto allowed = static_cast<float>(allowedNumberOfTraversals);
    // With 3 allowed, counts of 0, 1, 2 and 3 give 1, 0.67, 0.33 and 0; the clamp holds later
    // visits at 0.
    return Math::Clamp01((allowed - static_cast<float>(count)) / allowed);
}

void IncreaseGuideScore(GuideScoreMap& map, int& currentPathIndex, int& currentGuideIndex, int pathIndex,
                        int guideIndex) {
    if (!OnMap(map, pathIndex, guideIndex)) return;
    // Staying at the same guide point over many steps counts as one visit; only a change of point
    // adds to the map.
    if (pathIndex == currentPathIndex && guideIndex == currentGuideIndex) return;
    ++map[static_cast<std::size_t>(pathIndex)][static_cast<std::size_t>(guideIndex)];
    currentPathIndex = pathIndex;
    currentGuideIndex = guideIndex;
}

float GuideReward(const Vector3& movement, const Vector3& directionToNextGuide, float share) {
    // The squared step is capped at 1, and the dot product makes moving away negative. A 0.5 m
    // step straight at a point 2 m off with full share pays 0.25 * (1 - 4 / 10) = 0.15.
    return std::min(Math::SqrLength(movement), 1.0f) *
           Math::Clamp01(1.0f - Math::SqrLength(directionToNextGuide) / guideNearness) *
           Math::dot(Math::Normalized(directionToNextGuide), Math::Normalized(movement)) * share;
}

float PayFall(Engine::Agents::Agent& agent, bool isFollowingPlayer, float aheadOfPlayer, bool showDebug) {
    if (!isFollowingPlayer) {
        agent.AddReward(unfollowedFallPenalty);
        Statistics::Add("Death Penalty sum", unfollowedFallPenalty);
        Statistics::Add("Deaths", 1.0f);
        return unfollowedFallPenalty;
    }
    const float b = aheadOfPlayer / aheadRange;
    const float c = Math::Clamp01(b);
    // A lead of 10 m gives (0.4 - 1) * 3 = -1.8; level with or behind the player costs the full 3.
    const float penalty = (c - 1.0f) * fallPenalty;
    agent.AddReward(penalty);
    Statistics::Add("Death Penalty sum", penalty);
    // Keeps the sign that the penalty's clamp drops, so 10 m behind is recorded as -0.4.
    Statistics::Add("Death position relative to player 0-1", Math::Clamp(b, -1.0f, 1.0f));
    Statistics::Add("Ahead Of Player on fall", c > 0.0f ? 1.0f : 0.0f);
    Statistics::Add("Behind Player On fall", c > 0.0f ? 0.0f : 1.0f);
    if (showDebug) Engine::Log::Info("aheadOfPlayerOnFall01:{} Penalty:{}", Math::Clamp(b, -1.0f, 1.0f), penalty);
    return penalty;
}

void PayFollow(Engine::Agents::Agent& agent, float closeToPlayerScore01) {
    agent.AddReward(followShare * closeToPlayerScore01);
    Statistics::Add("Follow Reward", followShare * closeToPlayerScore01);
}

}  // namespace Vessa::AI::MLTrainingRewards
