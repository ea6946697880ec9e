#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Vessa {

/// The camera of a map that scrolls sideways under a finger. A released drag glides on and dies away, an elastic
/// brake holds the camera between its limits and brings it back when it ends outside them, and it may snap to fixed
/// points. Only x ever changes.
class ScrollCamera final : public Engine::Component {
public:
    enum class MoveType { none, velocity, target };

    /// A plane by its normal and its signed distance from the origin along it.
    struct Plane {
        Vector3 normal{0.0f, 0.0f, -1.0f};
        float distance = 0.0f;
    };

    /// A drag that has really moved the camera, and its end. The interface takes no taps in between, so that a drag
    /// begun over a button does not press it.
    static inline Engine::Event<> OnDragStarted;
    static inline Engine::Event<> OnDragFinished;
    Engine::Event<int> OnStartSnappingToPointIndex;
    Engine::Event<int> OnSnappedToPointIndex;

    void Describe(Engine::Fields& fields) override;

    // Screen points.
    void DragBegin(const Vector3& inputPoint);
    void DragContinue(const Vector3& inputPoint);
    void DragEnd(const Vector3& inputPoint);

    /// Off also ends a drag in progress; writing `interactable` leaves one running.
    void SetInteractable(bool state);
    /// Moves the camera inside them at once.
    void SetLimits(float min, float max);
    void AssureLimits(bool instant);
    void GoTo(float x, bool instant);
    [[nodiscard]] int GetClosestSnappingPointIndex(float x) const;
    void SnapToClosestPoint();

    [[nodiscard]] Vector3 GetPosition() const;
    /// 1 inside the limits, falling to 0 at a spring's length beyond them and below 0 further out.
    [[nodiscard]] float GetSpringDampeningX() const;
    /// Where the camera's ray through a screen point meets the plane; its origin when the two are parallel.
    [[nodiscard]] Vector3 ProjectScreenPoint(const Vector3& pointToProject, const Plane& projPlane) const;
    [[nodiscard]] float GetViewWidthOnTargetPlane() const;
    [[nodiscard]] float GetViewHeightOnTargetPlane() const;

    [[nodiscard]] MoveType GetMoveType() const { return moveType; }
    [[nodiscard]] bool HasInput() const { return haveInput; }
    [[nodiscard]] int CurrentSnapPointIndex() const { return currentSnapPointIndex; }

    bool interactable = false;
    float minX = 0.0f;
    float maxX = 120.0f;
    bool enableSnapping = false;
    std::vector<float> snappingPointsX;

private:
    void Awake() override;
    void LateUpdate() override;
    void SetX(float x);

    Engine::Ref<Engine::Camera> camera;
    float lerpFactor = 6.0f;        // per second
    float lerpStopTreshold = 1.0f;  // m
    float scrollFactor = 1.0f;
    float inertiaAcceleration = 0.8f;       // a frame
    float inertiaStopTreshold = 1.0f;       // m/s
    float inertialSwitchThreshold = 10.0f;  // m/s
    float springLengthX = 30.0f;            // m
    float targetX = 0.0f;
    float previousTime = 0.0f;
    float velocityX = 0.0f;  // m/s
    bool haveInput = false;
    MoveType moveType = MoveType::none;
    int currentSnapPointIndex = 0;
    Plane targetPlane;
    Engine::Ref<Engine::Transform> targetPlaneReference;
    Vector3 dragBeginPosition{0.0f};
    bool dragStartFired = false;
    float dragStartTreshold = 1.0f;  // m², squared
    Vector3 prevInputPoint{0.0f};
};

}  // namespace Vessa
