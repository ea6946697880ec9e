/*
 * Blends poses, carries whole poses between frames, and offers a pose as text, as serialised
 * fields or as a marker in the scene. Positions go through the point transforms and rotations
 * through the forward and up directions, so the two inline direction methods do the turning for
 * both conversions.
 */
#include "foundation/math/OrientedPoint.h"

#include "engine/assets/Template.h"
#include "foundation/text/VectorText.h"

OrientedPoint::OrientedPoint(const Engine::Transform& transform)
    : OrientedPoint(transform.Position(), transform.Rotation()) {}

OrientedPoint OrientedPoint::Lerp(const OrientedPoint& pointA, const OrientedPoint& pointB, float t, bool slerp) {
    if (t < 0.0f) return pointA;
    if (t > 1.0f) return pointB;
    // Slerp turns at an even rate over `t`; the plain blend is the default.
    return {Math::Lerp(pointA.position, pointB.position, t),
            slerp ? Math::Slerp(pointA.rotation, pointB.rotation, t) : Math::Lerp(pointA.rotation, pointB.rotation, t)};
}

void OrientedPoint::Describe(Engine::Fields& fields) {
    fields("position", position)("rotation", rotation);
}

// The position must match exactly. The rotation has some slack: `w` is the cosine of half the
// angle, so the limit admits turns of up to about 0.16 degrees.
bool OrientedPoint::IsNone() const {
    constexpr float sameRotation = 0.999999f;
    return position == none.position && rotation.w > sameRotation;
}

// Going by the axes keeps the result a unit rotation however many frames are chained.
OrientedPoint OrientedPoint::TransformOrientedPoint(const OrientedPoint& point) const {
    return {TransformPoint(point.position),
            Math::LookRotation(TransformDirection(point.Forward()), TransformDirection(point.Up()))};
}

// Undoes `TransformOrientedPoint`. For an unrotated frame at (1, 0, 0), a pose at (3, 0, 0)
// becomes one at (2, 0, 0), and going back adds the 1 again.
OrientedPoint OrientedPoint::InverseTransformOrientedPoint(const OrientedPoint& point) const {
    return {InverseTransformPoint(point.position),
            Math::LookRotation(InverseTransformDirection(point.Forward()), InverseTransformDirection(point.Up()))};
}

std::string OrientedPoint::ToString() const {
    return fmt::format("[OrientedPoint: position={}, eulerAngles={}]", TelvaneX::VectorText(position),
                       TelvaneX::VectorText(Math::EulerAngles(rotation)));
}

void OrientedPoint::Debug_ShowInWorld(std::string name) const {
    Engine::SceneObject& marker = Engine::Instantiate("Prefabs/_Debug/PoseMarker");
    marker.SetName(std::move(name));
    marker.GetTransform().SetPositionAndRotation(position, rotation);
}
