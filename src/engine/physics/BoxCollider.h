#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A collider in the shape of a box.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value);

private:
    [[nodiscard]] ColliderGeometry Geometry(const Vector3& scale) const override;

    Vector3 size = Math::one;
};

}  // namespace Engine
