#pragma once

#include <span>
#include <string_view>

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Vessa {

class UISeasonIngameContainer;

/// How a collected season piece flies: from its place in the level, through the overlay camera, onto the season's
/// bar, whose end it follows while the screen moves.
struct SeasonFlight {
    static constexpr float seconds = 0.8f;
    static constexpr float depth = 3.0f;  // m before the overlay camera
    static constexpr Vector3 finalEuler{-90.0f, 90.0f, 0.0f};

    /// Moves `piece` under the overlay camera, keeping where it stands in the world, and remembers that pose.
    void Begin(Engine::Transform& piece, Engine::Camera& overlay);
    /// One step at `v` in 0..1 towards `end`, in the overlay camera's space.
    void Step(Engine::Transform& piece, float v, const Vector3& end, const Vector3& endScale) const;
    /// The start poses of a pack's pieces as fields of their own: "aniStartPosition" + `piece` + 0, 1 ..., then the
    /// rotations and the scales.
    static void DescribeStartPoses(Engine::Fields& fields, std::string_view piece, std::span<SeasonFlight> flights);

    Vector3 startPosition;
    Quaternion startRotation = Math::identity;
    Vector3 startScale{1.0f};
};

/// One item of the season that spins over the road; the ball takes it by rolling through, and it flies into the
/// season's bar. Each season's theme derives its look from this.
class SeasonCollectItem : public LevelPart {
public:
    static constexpr float barCountSeconds = 0.2f;
    static constexpr float barCountDelay = 0.1f;
    static constexpr float cameraOffAfter = 2.0f;  // s from the collection

    void Describe(Engine::Fields& fields) override;

    void SetCollected(bool state);
    void EnablePhysics(bool state);
    void StopAni() { ani.Kill(); }

    /// Two items side by side, which count two.
    virtual void SetDouble();
    virtual void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected);
    virtual void ShowProgress();
    virtual void HideProgress();
    virtual void SetProgress(int amountFrom, int amountTo, float duration, float delay);
    /// Where on the screen's bar the item lands, in the world of the interface's camera.
    [[nodiscard]] virtual std::optional<Vector3> GetAnimationTarget() const;

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::SceneObject> item;
    Engine::Ref<Engine::SceneObject> originalItem;
    Engine::Ref<Engine::SceneObject> doubleItem;
    bool isRotating = true;
    bool isCollected = false;
    float rotationSpeed = 60.0f;  // degrees a second
    Engine::Ref<Engine::Camera> targetUICamera;
    Engine::Ref<UISeasonIngameContainer> uiSeasonIngameContainer;
    Engine::Ref<Engine::Camera> transitionCamera;
    int itemsCount = 0;
    int itemsCollected = 0;
    int completedMilestones = 0;

protected:
    void Update() override;
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    /// The point on the bar, in the overlay camera's space; the start when there is none.
    [[nodiscard]] Vector3 FlightEnd(const Vector3& fallback) const;
    void OnItemTransitionFinish();
    void OnCollectFinished();

    Engine::Tween ani;
    SeasonFlight flight;
    Vector3 aniFinalScale{0.2f};
};

/// A pack of the season's items beside the road. The ball stops in it to be offered its claim; once claimed, its
/// pieces fly into the season's bar.
class SeasonCollectPack : public LevelPart {
public:
    static constexpr float barCountSeconds = 0.3f;
    static constexpr float barCountDelay = 0.1f;
    static constexpr float finalScaleShare = 0.15f;

    void Describe(Engine::Fields& fields) override;

    void SetCollected(bool state);
    void EnablePhysics(bool state);
    void StopAni() { ani.Kill(); }

    virtual void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected);
    virtual void ShowProgress();
    virtual void HideProgress();
    virtual void SetProgress(int amountFrom, int amountTo, float duration, float delay);
    [[nodiscard]] virtual std::optional<Vector3> GetAnimationTarget() const;

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::SceneObject> item;
    float rotateSpeed = 60.0f;
    bool isRotating = true;
    bool isCollected = false;
    Engine::Ref<Engine::Camera> targetUICamera;
    Engine::Ref<UISeasonIngameContainer> uiSeasonIngameContainer;
    Engine::Ref<Engine::Camera> transitionCamera;
    int itemsCount = 0;
    int itemsCollected = 0;
    int completedMilestones = 0;

protected:
    void Update() override;
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    [[nodiscard]] Vector3 FlightEnd(const Vector3& fallback) const;
    /// The bar shown at once at the count before the claim, with no doubler marker.
    void PrepareBar();

    Engine::Tween ani;
    SeasonFlight flight;
    Vector3 aniFinalScale{1.0f};
};

/// Puts a season piece, and all under it, on the overlay camera's layer.
void MoveToOverlayLayer(Engine::SceneObject& object, const Engine::Camera& overlay);

}  // namespace Vessa
