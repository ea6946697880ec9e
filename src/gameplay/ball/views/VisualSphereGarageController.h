#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class SphereManager;

/// The ball on show in the garage: it turns by itself, a drag spins it and it coasts to a stop, and it moves in and
/// out as the player browses.
class VisualSphereGarageController final : public VisualSphereBaseController {
public:
    enum class MoveType { none, velocity };

    void SetView(Engine::Ref<VisualSphereView> sphereView) override;
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) { vessaTarget = target; }
    void SetSphereManager(Engine::Ref<SphereManager> manager) { sphereManager = manager; }

    /// Moves out by `offset` and then goes back to the manager.
    void MoveTo(const Vector3& offset, float duration, Engine::Ease ease, std::function<void()> onComplete);
    /// Moves in from `offset`.
    void MoveFrom(const Vector3& offset, float duration, Engine::Ease ease, std::function<void()> onComplete);

    void DragBegin(const Vector3& point);
    void DragContinue(const Vector3& point);
    void DragEnd(const Vector3& point);

    [[nodiscard]] float Rotation() const { return rotation; }
    [[nodiscard]] MoveType GetMoveType() const { return moveType; }

private:
    void OnEnable() override { Rest(); }
    void OnDisable() override { tweenMove.Kill(); }
    void OnApplicationPause(bool paused) override {
        if (!paused) Rest();
    }
    void Update() override;
    void Rest();
    void ReadInput();
    void Turn();
    void Coast();
    void Move(const Vector3& from, const Vector3& to, float duration, Engine::Ease ease, bool release);

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<SphereManager> sphereManager;
    Vector3 positionOffset;
    float rotation = 0.0f;         // degrees
    float rotationSpeed = -20.0f;  // degrees a second
    float rotationOffset = 0.0f;
    float rotationDamper = 1.0f;
    Engine::Tween tweenMove;
    Vector3 tweenMoveFrom;
    Vector3 tweenMoveTo;
    std::function<void()> OnMoveComplete;
    bool haveInput = false;
    MoveType moveType = MoveType::none;
    float rotationFactor = 666.0f;
    float inertiaAcceleration = 0.9f;
    float inertiaStopTreshold = 0.001f;
    Vector3 prevInputPoint;
    float previousTime = 0.0f;
    /// Screen heights a second.
    float velocity = 0.0f;
};

}  // namespace Vessa
