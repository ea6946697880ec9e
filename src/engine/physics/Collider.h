#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
namespace Simulation {
struct Fixture;
}

/// A shape that stops bodies or, as a trigger, senses them. It follows its transform, scale included, and is part of
/// the nearest `Rigidbody` on or above its object; without one it is immovable.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    /// A trigger senses the solid colliders of bodies, kinematic ones too. Switching either off reports no exit.
    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);

    [[nodiscard]] const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value);

    /// Null stands for the default material.
    [[nodiscard]] const Asset<PhysicsMaterial>& SharedMaterial() const { return material; }
    void SetSharedMaterial(Asset<PhysicsMaterial> value);
    /// A copy that only this collider uses, to be changed at will.
    PhysicsMaterial& OwnMaterial();

    [[nodiscard]] Ref<Rigidbody> AttachedRigidbody() const;
    [[nodiscard]] Bounds WorldBounds() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return Object().CompareTag(tag); }

    // For the simulation.
    [[nodiscard]] virtual ColliderGeometry Geometry(const Vector3& scale) const = 0;
    /// Has its pose and its body looked up again.
    void Invalidate();

protected:
    void ShapeChanged();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;
    Vector3 center;
    Asset<PhysicsMaterial> material;
    std::unique_ptr<Simulation::Fixture> fixture;
};

}  // namespace Engine
