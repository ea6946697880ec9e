/*
 * Holds a surface's grip and bounce, and merges those of two touching surfaces into one value, the
 * same whichever comes first.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace Engine {
namespace {

float Combined(float a, float b, PhysicsMaterial::Combine rule) {
    using enum PhysicsMaterial::Combine;
    switch (rule) {
        case Minimum: return std::min(a, b);
        case Multiply: return a * b;
        case Maximum: return std::max(a, b);
        case Average: break;
    }
    return (a + b) / 2.0f;
}

}  // namespace

void PhysicsMaterial::Describe(Fields& fields) {
    fields("friction", friction)("bounciness", bounciness)("frictionCombine", frictionCombine)("bounceCombine",
                                                                                               bounceCombine);
}

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // The enum's order is its priority, so reordering it changes results. Average against Multiply
    // gives Multiply: 0.6 and 0.5 become 0.3, not 0.55.
    return Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
}

float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

}  // namespace Engine
