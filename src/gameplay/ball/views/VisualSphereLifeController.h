#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "foundation/scene/CameraUse.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"

namespace Engine {
class Camera;
}

namespace Vessa {

/// A spare ball in the lives display: it flies there from where it was collected, then swings in its slot, a little
/// behind the slot before it.
class VisualSphereLifeController final : public VisualSphereBaseController {
public:
    /// The swing of a spare ball, in degrees, at a share `t` of its cycle.
    static float SwingAngle(float t);

    void SetDetails(const Vector3& screenPosition, Engine::Ref<Engine::Camera> transitionCamera,
                    Engine::Ref<Engine::Camera> finalCamera, int slot);
    void SetView(Engine::Ref<VisualSphereView> sphereView) override;
    void Hide() override;

    void StartCollectAnimation(std::function<void()> onCollectFinished);
    /// In its slot at once.
    void SetCollected();
    void StopAnimations() { tweenCollect.Kill(); }
    /// A flight under way ends in its slot at once, as it would have ended.
    void FinishCollectAnimation() { tweenCollect.Complete(); }

    bool useUnscaledTime = false;

private:
    void Update() override;
    void OnDisable() override {
        StopAnimations();
        transitionUse.Release();
    }
    void OnDestroy() override { StopAnimations(); }
    void SetCollectProgress(float value);

    Engine::Ref<Engine::Camera> camTransition;
    Engine::Ref<Engine::Camera> camFinal;
    CameraUse transitionUse;
    Vector3 screenPos;
    float rotationSpeed = 120.0f;  // degrees of the cycle a second
    int slotIndex = 0;
    float rotationOffsetY = 0.0f;
    Engine::Tween tweenCollect;
    Vector3 startPos;
    Vector3 finalPos;
    Quaternion startRot = Math::identity;
    Vector3 startScale;
    Vector3 finalScale;
    std::function<void()> OnCollecFinished;
};

/// The ball of the lives display's own picture: it swings, and pops when a life is won.
class VisualSphereLifeRTController final : public VisualSphereBaseController {
public:
    void SetView(Engine::Ref<VisualSphereView> sphereView) override;
    void SetDetails(Engine::Transform& parent);
    void StartAni();
    void StopAni() { ani.Kill(); }
    [[nodiscard]] bool IsPopping() const { return ani.IsActive(); }
    /// Where the swing stands now, in degrees from -180 to 180: all that tells one picture of the ball from another
    /// while it doesn't hop.
    [[nodiscard]] float Swing() const;
    /// Turns the ball to a point of its swing.
    void ShowSwing(float degrees);
    /// One swing, from rest to rest.
    static constexpr float swingSeconds = 3.0f;

private:
    void Update() override;
    void OnEnable() override { StartAni(); }
    void OnDisable() override { StopAni(); }

    float rotationOffsetY = 0.0f;
    Engine::Tween ani;
};

}  // namespace Vessa
