#pragma once

#include "gameplay/opponents/AIInputProcessor.h"

namespace Vessa::Shared {
class VessaTarget;
}

namespace Vessa::AI {

/// The computer's side in goal-ball: it steers to a point set off from the goal ball, so that from behind the ball it
/// pushes it at the goal it attacks and from in front of it runs round it. `difficulty`, 0 to 1, is how often it
/// plans again, how hard it steers and how straight it lines up.
class AIInputProcessorPVP final : public AIInputProcessor {
public:
    // Contact with the goal ball, with a gap so that it does not flicker.
    static constexpr float contactStarts = 1.5f;  // m between the centres, across the pitch
    static constexpr float contactEnds = 1.6f;    // m
    /// The goal it attacks, at construction.
    static constexpr Vector3 attackedGoal{0.0f, 0.0f, -16.0f};

    /// Where an opponent at `self` steers with the ball at `ball` and the attacked goal at `goal`, all at one height;
    /// `contactFor` is how long it has touched the ball, or negative when it does not.
    [[nodiscard]] static Vector3 ChooseWayPoint(const Vector3& ball, const Vector3& self, const Vector3& goal,
                                                float difficulty, float contactFor);
    /// The pull towards a point that far off: scaled and capped by random amounts that grow with the difficulty.
    [[nodiscard]] static Vector3 Steering(const Vector3& towardsWayPoint, float difficulty);

    void Describe(Engine::Fields& fields) override;
    void Reset() override;

    Engine::Ref<Shared::VessaTarget> vessaTargetSelf;
    Engine::Ref<Shared::VessaTarget> vessaTargetPlayer;
    Vector3 currentWayPoint;
    float lastUpdateTime = 0.0f;  // s of game time
    Vector3 goalPosition = attackedGoal;
    Vector3 ballPos;
    Vector3 selfPos;
    float ballDistance = 0.0f;
    bool ballConduct = false;
    float ballConductStart = 0.0f;  // s of game time
    float difficulty = 0.0f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SelectWayPoint();
    [[nodiscard]] Vector3 SpawnPosition() const;
    [[nodiscard]] float Difficulty() const;
};

}  // namespace Vessa::AI
