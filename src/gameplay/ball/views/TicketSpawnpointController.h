#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/scene/CameraUse.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class TicketView;

/// Turns a ticket on its spawnpoint, and flies it to the tickets display when the ball gets there.
class TicketSpawnpointController final : public Engine::Component {
public:
    void SetView(Engine::Ref<TicketView> ticketView) { view = ticketView; }
    [[nodiscard]] Engine::Ref<TicketView> View() const { return view; }
    void Show();
    virtual void Hide();
    void SetOnSpawnpoint(Engine::Transform& spawnpoint);
    /// To that point of the screen, drawn by `camera` over the interface; the ticket then goes back to its pool.
    void StartCollectAnimation(Engine::Ref<Engine::Camera> camera, const Vector3& screenPos);
    /// A flight under way ends at once, as it would have ended.
    void FinishCollectAnimation() { tween.Complete(); }

    Vector3 ticketEndPosition{0.0f, 0.18f, 0.35f};
    Quaternion ticketEndRotation = Math::identity;
    Vector3 ticketEndScale{0.08f, 0.08f, 0.08f};

private:
    void Update() override;
    /// A ticket sent back to its pool in flight lets go of the camera.
    void OnDisable() override { cameraUse.Release(); }

    Engine::Ref<TicketView> view;
    bool rotating = true;
    float rotationSpeed = 90.0f;  // degrees a second
    Engine::Tween tween;
    Vector3 ticketStartPosition;
    Quaternion ticketStartRotation = Math::identity;
    Vector3 ticketStartScale;
    Engine::Ref<Engine::Camera> parentCamera;
    CameraUse cameraUse;
};

}  // namespace Vessa
