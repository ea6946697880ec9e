#pragma once

#include <span>
#include <string_view>

#include "engine/animation/Tween.h"
#include "foundation/scene/CameraUse.h"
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

/// What the season's items and packs share: the trigger that the ball rolls through, the piece that spins over the
/// road and then flies, and the season's bar in the level that counts what it brings.
class SeasonCollectable : public LevelPart {
public:
    void SetCollected(bool state);
    void EnablePhysics(bool state);
    void StopAni() { ani.Kill(); }

    virtual void HideProgress();
    virtual void SetProgress(int amountFrom, int amountTo, float duration, float delay);
    /// Where on the screen's bar the piece lands, in the world of the interface's camera.
    [[nodiscard]] virtual std::optional<Vector3> GetAnimationTarget() const;

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::SceneObject> item;
    bool isRotating = true;
    bool isCollected = false;
    Engine::Ref<Engine::Camera> targetUICamera;
    Engine::Ref<UISeasonIngameContainer> uiSeasonIngameContainer;
    Engine::Ref<Engine::Camera> transitionCamera;
    int itemsCount = 0;
    int itemsCollected = 0;
    int completedMilestones = 0;

protected:
    explicit SeasonCollectable(const Vector3& finalScale) : aniFinalScale(finalScale) {}

    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    /// The point on the bar, in the overlay camera's space; the start when there is none.
    [[nodiscard]] Vector3 FlightEnd(const Vector3& fallback) const;
    /// A collection begins: its counts are kept, what ran stops, the piece leaves the road and the overlay camera
    /// comes on.
    void BeginCollect(int count, int milestones, int collected);
    /// The bar shown at once at the count before the collection, with the doubler's marker or without.
    void ShowBarBeforeCollect(bool doubled);
    /// The bar counts up from the count before the collection by what it brings.
    void CountUpBar(float seconds, float delay) {
        SetProgress(itemsCount, itemsCount + itemsCollected, seconds, delay);
    }
    /// Flies the whole piece from where it stands onto the bar, ending at `endScaleShare` of its size when that is
    /// above 0 and at `aniFinalScale` otherwise; `landed` runs as it arrives, and the collection finishes at
    /// `finishAt`. Only with a piece and an overlay camera.
    void FlyItemToBar(float endScaleShare, float finishAt, Engine::Tween::Callback landed);
    /// The overlay camera goes off, unless another flight still holds it, and the bar away.
    void OnCollectFinished();
    /// The overlay camera is shared with every other flight over the HUD (spare balls, tickets, clover leaves): a
    /// collection holds it while its pieces fly, and one flight landing never turns it off under another.
    void HoldOverlay() { overlayHold = CameraUse(transitionCamera); }
    void ReleaseOverlay() { overlayHold.Release(); }

    Engine::Tween ani;
    SeasonFlight flight;
    Vector3 aniFinalScale;

private:
    CameraUse overlayHold;
};

/// One item of the season that spins over the road; the ball takes it by rolling through, and it flies into the
/// season's bar. Each season's theme derives its look from this.
class SeasonCollectItem : public SeasonCollectable {
public:
    static constexpr float barCountSeconds = 0.2f;
    static constexpr float barCountDelay = 0.1f;
    static constexpr float cameraOffAfter = 2.0f;  // s from the collection

    SeasonCollectItem() : SeasonCollectable(Vector3{0.2f}) {}

    void Describe(Engine::Fields& fields) override;

    /// Two items side by side, which count two.
    virtual void SetDouble();
    virtual void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected);
    virtual void ShowProgress();

    Engine::Ref<Engine::SceneObject> originalItem;
    Engine::Ref<Engine::SceneObject> doubleItem;
    float rotationSpeed = 60.0f;  // degrees a second

protected:
    void Update() override;
    void OnItemTransitionFinish();
};

/// A pack of the season's items beside the road. The ball stops in it to be offered its claim; once claimed, its
/// pieces fly into the season's bar.
class SeasonCollectPack : public SeasonCollectable {
public:
    static constexpr float barCountSeconds = 0.3f;
    static constexpr float barCountDelay = 0.1f;
    static constexpr float finalScaleShare = 0.15f;

    SeasonCollectPack() : SeasonCollectable(Vector3{1.0f}) {}

    void Describe(Engine::Fields& fields) override;

    virtual void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected);
    virtual void ShowProgress();

    float rotateSpeed = 60.0f;

protected:
    void Update() override;
    /// The bar shown at once at the count before the claim, with no doubler marker.
    void PrepareBar() { ShowBarBeforeCollect(false); }
};

/// Puts a season piece, and all under it, on the overlay camera's layer.
void MoveToOverlayLayer(Engine::SceneObject& object, const Engine::Camera& overlay);

}  // namespace Vessa
