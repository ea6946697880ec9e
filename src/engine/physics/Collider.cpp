/*
 * Keeps the simulation's Fixture in step with the collider. The fixture exists only while the
 * collider is enabled; without one, setters just store their value. A new centre invalidates it, a
 * new shape also clears the stored shape, and a switched trigger flag replaces it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Fixture.h"

namespace Engine {

// Defined here because the header only declares Fixture, and unique_ptr needs the full type to
// delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger)("center", center)("material", material);
}

void Collider::SetIsTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value && fixture) fixture = std::make_unique<Simulation::Fixture>(*this);
}

void Collider::SetCenter(const Vector3& value) {
    center = value;
    Invalidate();
}

void Collider::SetSharedMaterial(Asset<PhysicsMaterial> value) {
    material = std::move(value);
}

PhysicsMaterial& Collider::OwnMaterial() {
    // The count is 0 for null and above 1 when shared; both get a fresh material. At 1 it is
    // already this collider's own.
    if (material.use_count() != 1)
        material = std::make_shared<PhysicsMaterial>(material ? *material : PhysicsMaterial());
    return *material;
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return Object().GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    const ColliderGeometry geometry = Geometry(transform.LossyScale());
    // Turning the box around a sphere would only make the bounds larger than the sphere needs.
    const Quaternion rotation = geometry.kind == ColliderGeometry::Kind::Sphere ? Math::identity : transform.Rotation();
    return Bounds::Around(geometry.boundsCenter, geometry.halfSize * 2.0f)
        .Transformed(Math::Compose(transform.TransformPoint(center), rotation));
}

void Collider::Invalidate() {
    if (fixture) fixture->Invalidate();
}

void Collider::ShapeChanged() {
    if (fixture) fixture->shape = {};
    Invalidate();
}

void Collider::OnEnable() {
    fixture = std::make_unique<Simulation::Fixture>(*this);
}

void Collider::OnDisable() {
    fixture.reset();
}

}  // namespace Engine
