#pragma once

// One sampled frame of a backbone: +z runs along the path, +y is its up.

#include <span>

#include "engine/core/Math.h"

namespace Vessa::BBCurve {

struct BackboneNode {
    float t = 0.0f;
    float distanceTo0 = 0.0f;  // along the path, from its start
    float distanceTo1 = 0.0f;  // and to its end
    Vector3 position{0.0f};
    /// A record that never set it holds a zero one, which the first transform through the node makes the identity
    /// for good; that is why a node read as constant may still settle it.
    mutable Quaternion rotation = Math::identity;
    float width = 0.0f;

    Vector3 Forward() const { return TransformDirection(Math::forward); }
    Vector3 Up() const { return TransformDirection(Math::up); }
    Matrix4 LocalToWorldMatrix() const;

    Vector3 TransformPoint(Vector3 point) const { return position + SettledRotation() * point; }
    Vector3 TransformDirection(Vector3 direction) const { return SettledRotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformDirection(point - position); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(SettledRotation()) * direction; }

    /// Looks along `forward`, then rolls by `twist` degrees, lifting the right side.
    static Quaternion CalculateRotation(Vector3 forward, float twist, Vector3 up = Math::up);
    static BackboneNode Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t);

    /// The frame of a sampled path, which must not be empty, where `measure` (`t` or `distanceTo0`) has `value`.
    static BackboneNode Sample(std::span<const BackboneNode> nodes, float BackboneNode::*measure, float value);

private:
    /// `rotation`, once a zero one has become the identity.
    const Quaternion& SettledRotation() const;
};

}  // namespace Vessa::BBCurve
