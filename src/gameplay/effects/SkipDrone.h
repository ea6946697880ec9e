#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

/// The little drone that carries a stuck ball on: it flies in from beyond the edge of the screen, hooks the ball,
/// lifts it along an arc to the place it is sent to, sets it down and flies off. It bobs and leans as it goes.
class SkipDrone final : public Engine::Component {
public:
    static constexpr float flyInSeconds = 0.666f;
    static constexpr float flyOffSeconds = 0.666f;
    static constexpr float carryHeight = 1.1f;  // m of the ball's middle below the drone's

    void Describe(Engine::Fields& fields) override;

    /// Takes the ball's view from where it lies to `target`: `onTakeOff` as the drone lifts it, `onSetDown` once it
    /// rests there again; then the drone flies off. The view follows the drone while it is carried.
    void Carry(Engine::Ref<Engine::Transform> ballView, const OrientedPoint& target, Engine::Action<> onTakeOff,
               Engine::Action<> onSetDown);
    void Release();
    [[nodiscard]] bool IsCarrying() const { return flight.IsActive(); }

private:
    void LateUpdate() override;
    [[nodiscard]] float CarrySeconds(const Vector3& from, const Vector3& to) const;

    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::Transform> rotors;
    float rotorSpeed = 1440.0f;     // degrees/s
    float metresPerSecond = 20.0f;  // of the carry
    float arcHeight = 4.0f;         // m above the straight way

    Engine::Tween flight;
    Engine::Ref<Engine::Transform> carried;
    bool holding = false;
};

/// The game's one drone, made on first use and parked between flights.
Engine::Ref<SkipDrone> GetSkipDrone();
void ReleaseSkipDrone();

}  // namespace Vessa
