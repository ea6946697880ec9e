#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A collider in the shape of a ball. It grows with the largest of its transform's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);

private:
    [[nodiscard]] ColliderGeometry Geometry(const Vector3& scale) const override;

    float radius = 0.5f;
};

}  // namespace Engine
