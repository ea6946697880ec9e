#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A collider in the shape of a rod with round ends.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip.
    [[nodiscard]] float Height() const { return height; }
    void SetHeight(float value);
    /// The axis that it lies along: 0 for x, 1 for y, 2 for z.
    [[nodiscard]] int Direction() const { return direction; }
    void SetDirection(int value);

private:
    [[nodiscard]] ColliderGeometry Geometry(const Vector3& scale) const override;

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace Engine
