#pragma once

#include "engine/core/Fields.h"

namespace Engine {

/// How a surface grips and bounces. An asset, under "PhysicsMaterials/".
struct PhysicsMaterial {
    /// How the values of two surfaces become one. Where they disagree, the later of these holds.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    void Describe(Fields& fields);

    float friction = 0.6f;
    float bounciness = 0.0f;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);

}  // namespace Engine
