#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Agents {
class Agent;
}

namespace Vessa::AI {

/// How often a follow agent has been paid at each point of each camera path of its race: one list of counts per path.
using GuideScoreMap = std::vector<std::vector<std::int32_t>>;

/// What training pays a follow agent, shared by the earlier and the current agent. None of it runs in the game's races.
namespace MLTrainingRewards {

/// Logged for a path point off the map: at a path's end it tells of the course, not of a fault of the run.
inline constexpr std::string_view wrongIndexSize = "Wrong index size";

/// The share of a step's reward that a path point still pays: all at its first visit, two thirds at its second and so
/// on, nothing once it has been paid `allowedNumberOfTraversals` times. A point off the map (the environment gives the
/// largest int at a path's end) is logged as "Wrong index size" and pays nothing.
float ScoreForGuideIndex01(const GuideScoreMap& map, int allowedNumberOfTraversals, int pathIndex, int guideIndex);

/// Counts a visit of the point, unless it is off the map or the one counted last, which it then becomes.
void IncreaseGuideScore(GuideScoreMap& map, int& currentPathIndex, int& currentGuideIndex, int pathIndex,
                        int guideIndex);

/// A physics step's reward for rolling towards the guide point: the step's movement (up to 1 m) times how near the
/// guide is and how straight at it the ball went, times the point's share.
float GuideReward(const Vector3& movement, const Vector3& directionToNextGuide, float share);

/// Pays a fall: while following the player, (c - 1) x 3 with c its lead in the player's 25 m, clamped to 0 ... 1, so
/// -3 level with or behind the player and nothing from 25 m ahead; otherwise -2. Records the training statistics of
/// falls and returns the penalty.
float PayFall(Engine::Agents::Agent& agent, bool isFollowingPlayer, float aheadOfPlayer, bool showDebug);

/// Pays keeping near the player, recorded as "Follow Reward".
void PayFollow(Engine::Agents::Agent& agent, float closeToPlayerScore01);

}  // namespace MLTrainingRewards
}  // namespace Vessa::AI
