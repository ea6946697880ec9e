#pragma once

#include <array>
#include <span>

#include "engine/physics/Collider.h"

namespace Engine {

struct ContactPoint {
    Vector3 point;
    /// Out of the other collider, towards the one that is being told.
    Vector3 normal;
    /// Negative where they overlap.
    float separation = 0.0f;
};

/// The contact of two solid colliders, as one of them sees it. It is a plain value that can be kept.
struct Collision {
    static constexpr std::size_t maxContacts = 4;

    /// The other collider's object.
    [[nodiscard]] SceneObject& Object() const { return collider->Object(); }
    /// Empty when the contact ends, and only then.
    [[nodiscard]] std::span<const ContactPoint> Contacts() const { return {points.data(), contactCount}; }

    Ref<Collider> collider;
    /// The other collider's body, if it has one.
    Ref<Rigidbody> rigidbody;
    Ref<Collider> ownCollider;
    /// The other body's velocity less this one's, before they struck.
    Vector3 relativeVelocity;
    std::array<ContactPoint, maxContacts> points{};
    std::size_t contactCount = 0;
};

}  // namespace Engine
