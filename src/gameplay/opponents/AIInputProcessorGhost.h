#pragma once

#include <optional>

#include "gameplay/level/PointsPath.h"
#include "gameplay/opponents/AIInputProcessor.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}
class Level;
class PhysicalOpponent;

namespace AI {

/// A catch-up opponent for trying a course out: it steers to a point on the level's camera paths a few points ahead
/// of the player, and one left more than 20 m behind is put back on the path just behind the player.
class AIInputProcessorGhost final : public AIInputProcessor {
public:
    /// Further than this from the player, it is put back behind the player.
    static constexpr float leftBehind = 20.0f;  // m

    /// The point `offset` points along the path that passes nearest `position`, clamped to that path's ends; none
    /// when no path has a point near it.
    [[nodiscard]] static std::optional<Vector3> OffsetPoint(const PointsPaths& paths, const Vector3& position,
                                                            int offset);
    /// The pull towards a point that far off, scaled and capped by random amounts that grow with the distance and
    /// the difficulty.
    [[nodiscard]] static Vector3 Steering(const Vector3& towardsWayPoint, float difficulty);

    void Describe(Engine::Fields& fields) override;
    void Reset() override;

    Engine::Ref<Shared::VessaTarget> vessaTargetPlayer;
    Engine::Ref<Shared::VessaTarget> vessaTargetSelf;
    Engine::Ref<Level> level;
    Engine::Ref<PhysicalOpponent> physicalOpponent;
    Vector3 currentWayPoint;
    float lastUpdateTime = 0.0f;  // s of game time
    float difficulty = 1.0f;
    bool isActive = false;
    /// Points ahead of the player that it aims for; drawn again at start.
    int pointOffset = 5;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SelectWayPoint();
};

}  // namespace AI
}  // namespace Vessa
