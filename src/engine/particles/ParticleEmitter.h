#pragma once

#include <vector>

#include "engine/particles/Particle.h"

namespace Engine {

class Fields;

/// Where particles are born and what they start with. A pair of numbers is a range to draw from.
struct ParticleEmitter {
    enum class Shape {
        Sphere,  // anywhere within `radius`, flying outwards
        Cone,    // on a disc of `radius`, flying within `angle` of `direction`
        Ring,    // on a circle of `radius` around `direction`, flying outwards
        Box,     // anywhere in `box`, flying within `angle` of `direction`
        Fan,     // flat in x and y, for a canvas: within `radius`, flying within `angle` of `direction`
    };

    void Describe(Fields& fields);
    [[nodiscard]] Particle Spawn() const;

    Shape shape = Shape::Sphere;
    float radius = 0;
    Vector3 box{1};
    Vector3 direction{0, 1, 0};
    float angle = 0;  // degrees

    Vector2 lifetime{1};  // s
    Vector2 speed{0};
    Vector2 size{1};
    Vector2 rotation{0};        // degrees
    Vector2 spin{0};            // degrees a second
    std::vector<Color> colors;  // each particle takes one
};

}  // namespace Engine
