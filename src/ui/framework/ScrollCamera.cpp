/*
 * Pans a camera along x by drag, inertia and easing. The drag methods record input and a velocity,
 * and LateUpdate turns these into movement: velocity mode while a finger drags or the camera
 * coasts, target mode while it eases to targetX. DragContinue and DragEnd do nothing unless
 * DragBegin accepted the drag and set haveInput. With snapping on, the end of a drag picks a snap
 * point as the target.
 */
#include "ui/framework/ScrollCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/game/Layers.h"
#include "foundation/scene/CameraUtils.h"

namespace Vessa {

REGISTER_COMPONENT(ScrollCamera);

namespace {
/// Below this a vector has no direction, and a ray no measurable speed.
constexpr float tiny = 0.00001f;
}  // namespace

void ScrollCamera::Describe(Engine::Fields& fields) {
    fields("lerpFactor", lerpFactor)("lerpStopTreshold", lerpStopTreshold)("scrollFactor", scrollFactor);
    fields("inertiaAcceleration", inertiaAcceleration)("inertiaStopTreshold", inertiaStopTreshold);
    fields("inertialSwitchThreshold", inertialSwitchThreshold)("springLengthX", springLengthX);
    fields("minX", minX)("maxX", maxX)("interactable", interactable)("enableSnapping", enableSnapping);
    fields("snappingPointsX", snappingPointsX)("currentSnapPointIndex", currentSnapPointIndex);
    fields("targetPlaneReference", targetPlaneReference)("dragStartTreshold", dragStartTreshold);
}

void ScrollCamera::Awake() {
    camera = GetComponent<Engine::Camera>();
    if (!targetPlaneReference) return;
    const Vector3 back = -targetPlaneReference->Forward();
    // A forward vector without length leaves a zero normal, which ProjectScreenPoint treats like a
    // ray that never meets the plane.
    targetPlane.normal = glm::length(back) > tiny ? glm::normalize(back) : Vector3(0.0f);
    // Points p of the plane satisfy dot(normal, p) + distance = 0: a normal of (0, 0, -1) through
    // z = 5 gives a distance of 5.
    targetPlane.distance = -glm::dot(targetPlane.normal, targetPlaneReference->Position());
}

void ScrollCamera::DragBegin(const Vector3& inputPoint) {
    if (!interactable) return;
    // A drag that begins on a button belongs to the button.
    const Engine::Ref<Engine::SceneObject> under = Engine::EventSystem::PressTarget(Vector2(inputPoint));
    if (under && under->Layer() != Layers::UIMap) return;
    prevInputPoint = inputPoint;
    previousTime = 0.0f;
    velocityX = 0.0f;
    haveInput = true;
    dragStartFired = false;
    dragBeginPosition = GetPosition();
}

void ScrollCamera::DragContinue(const Vector3& inputPoint) {
    if (!haveInput) return;
    // Both points are projected from where the camera is now, so its own movement since the last
    // call does not count as the finger's.
    const float from = ProjectScreenPoint(prevInputPoint, targetPlane).x;
    const float to = ProjectScreenPoint(inputPoint, targetPlane).x;
    const float now = Engine::Time::Now();
    // A finger that goes from x 3 to 3.5 in 0.02 s gives a velocity of -25. A second call at the
    // same time gives 0 instead of a division by zero.
    const float elapsed = now - previousTime;
    // The camera moves against the finger, so that the map follows it.
    velocityX = elapsed < tiny ? 0.0f : (from - to) / elapsed;
    prevInputPoint = inputPoint;
    previousTime = now;
}

void ScrollCamera::DragEnd(const Vector3& inputPoint) {
    if (!haveInput) return;
    prevInputPoint = inputPoint;
    previousTime = Engine::Time::Now();
    haveInput = false;
    // The end is reported only if LateUpdate reported a start, so a plain tap fires neither event.
    if (dragStartFired) OnDragFinished();
    if (enableSnapping) SnapToClosestPoint();
}

void ScrollCamera::SetInteractable(bool state) {
    interactable = state;
    // A running drag ends as if the finger had lifted, with its event and its snap. Without one,
    // DragEnd returns at once.
    if (!state) DragEnd(prevInputPoint);
}

void ScrollCamera::SetLimits(float min, float max) {
    minX = min;
    maxX = max;
    AssureLimits(true);
}

void ScrollCamera::AssureLimits(bool instant) {
    const float x = GetPosition().x;
    if (x < minX || x > maxX) GoTo(x, instant);
}

void ScrollCamera::GoTo(float x, bool instant) {
    if (enableSnapping) {
        currentSnapPointIndex = GetClosestSnappingPointIndex(x);
        if (!snappingPointsX.empty()) x = snappingPointsX[static_cast<std::size_t>(currentSnapPointIndex)];
    } else {
        x = std::clamp(x, minX, maxX);
    }
    targetX = x;
    if (!instant) {
        // LateUpdate does the easing, and with snapping on it reports the arrival.
        moveType = MoveType::target;
        return;
    }
    SetX(targetX);
    if (enableSnapping && OnSnappedToPointIndex.HasHandlers()) {
        Engine::Log::Info("Camera snapped to: {}", currentSnapPointIndex);
        OnSnappedToPointIndex(currentSnapPointIndex);
    }
}

int ScrollCamera::GetClosestSnappingPointIndex(float x) const {
    int closest = 0;
    for (int index = 1; index < static_cast<int>(snappingPointsX.size()); ++index) {
        const auto at = [&](int i) { return std::abs(x - snappingPointsX[static_cast<std::size_t>(i)]); };
        // On a tie the lower index wins: between points at 0 and 10, an x of 5 gives index 0.
        if (at(index) < at(closest)) closest = index;
    }
    return closest;
}

void ScrollCamera::SnapToClosestPoint() {
    if (snappingPointsX.empty()) return;
    // With an orthographicSize of 5 a flick must be faster than 10. From point 1, a velocity of 12
    // then leads to point 2 and -12 to point 0, even if point 1 is still the closest.
    int index = GetClosestSnappingPointIndex(GetPosition().x);
    // A fast flick always leaves the point it started from.
    if (camera && std::abs(velocityX) > 2.0f * camera->orthographicSize && index == currentSnapPointIndex)
        index += velocityX >= 0.0f ? 1 : -1;
    // The flick's extra step may pass either end of the list, in which case the camera returns to
    // the end point.
    index = std::clamp(index, 0, static_cast<int>(snappingPointsX.size()) - 1);
    currentSnapPointIndex = index;
    moveType = MoveType::target;
    targetX = std::clamp(snappingPointsX[static_cast<std::size_t>(index)], minX, maxX);
    OnStartSnappingToPointIndex(index);
}

Vector3 ScrollCamera::GetPosition() const {
    return GetTransform().Position();
}

float ScrollCamera::GetSpringDampeningX() const {
    // The factor is 1 within the limits and falls evenly outside them. With a springLengthX of 4
    // it is 0.75 at 1 unit past a limit, 0 at 4, and negative beyond, which turns the velocity
    // round.
    const float x = GetPosition().x;
    if (x > maxX) return 1.0f - (x - maxX) / springLengthX;
    if (x < minX) return 1.0f - (minX - x) / springLengthX;
    return 1.0f;
}

Vector3 ScrollCamera::ProjectScreenPoint(const Vector3& pointToProject, const Plane& projPlane) const {
    const Engine::Ray ray = camera->ScreenPointToRay(Vector2(pointToProject));
    const float facing = glm::dot(ray.direction, projPlane.normal);
    // Solves dot(origin + t * direction, normal) + distance = 0 for t. A ray parallel to the plane
    // has no solution and takes 0, its own origin.
    const float distance = std::abs(facing) < 8.0f * std::numeric_limits<float>::min()
                               ? 0.0f
                               : (-glm::dot(ray.origin, projPlane.normal) - projPlane.distance) / facing;
    return ray.PointAt(distance);
}

float ScrollCamera::GetViewWidthOnTargetPlane() const {
    const float fov = TelvaneX::CameraUtils::GetHorizontalFieldOfView(*camera, false);
    // The distance to the plane is taken as |z|, which holds for a plane at z = 0. At z = -10 a
    // field of view of 90 degrees shows a width of 20.
    return std::abs(GetPosition().z) * std::tan(fov / 2.0f) * 2.0f;
}

float ScrollCamera::GetViewHeightOnTargetPlane() const {
    return std::abs(GetPosition().z) * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * 2.0f;
}

void ScrollCamera::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    float x = GetPosition().x;
    if (haveInput) {
        // A finger takes over at once from an ease under way.
        moveType = MoveType::velocity;
        const Vector3 moved = GetPosition() - dragBeginPosition;
        // The threshold is compared with a squared distance: 0.25 means half a unit.
        if (!dragStartFired && glm::dot(moved, moved) > dragStartTreshold) {
            dragStartFired = true;
            OnDragStarted();
        }
    } else if (moveType == MoveType::velocity && std::abs(velocityX) < inertialSwitchThreshold) {
        // A slow coast outside the limits becomes an ease back through GoTo. Within them nothing
        // changes and the coast runs out below.
        AssureLimits(false);
    }

    if (moveType == MoveType::target) {
        // The cap at 1 keeps a long frame from overshooting. With a lerpFactor of 5, a frame of
        // 0.02 s covers a tenth of what is left.
        x += (targetX - x) * std::clamp(dt * lerpFactor, 0.0f, 1.0f);
        SetX(x);
        if (std::abs(x - targetX) < lerpStopTreshold) {
            moveType = MoveType::none;
            if (enableSnapping) OnSnappedToPointIndex(currentSnapPointIndex);
        }
    } else if (moveType == MoveType::velocity) {
        // The weakened velocity is stored, so the effect builds up frame by frame until
        // DragContinue sets a new one.
        velocityX *= GetSpringDampeningX();
        SetX(x + velocityX * dt * scrollFactor);
        velocityX *= inertiaAcceleration;
        // A finger held still keeps the velocity mode, since the drag lasts until DragEnd.
        if (!haveInput && std::abs(velocityX) < inertiaStopTreshold) moveType = MoveType::none;
    }
}

void ScrollCamera::SetX(float x) {
    Vector3 position = GetPosition();
    position.x = x;
    GetTransform().SetPosition(position);
}

}  // namespace Vessa
