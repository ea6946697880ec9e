#pragma once

#include <string>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/particles/Particle.h"

namespace Engine {

class Fields;

/// How a system's particles are drawn over their life.
struct ParticleLook {
    struct Outline {
        Vector2 size;
        float degrees = 0;  // counter-clockwise
    };

    void Describe(Fields& fields);

    /// `seenVelocity` is its velocity within the plane that it is drawn in.
    [[nodiscard]] Outline OutlineOf(const Particle& particle, const Vector2& seenVelocity) const;
    [[nodiscard]] Color ColorOf(const Particle& particle) const;

    std::string picture = "Fx/Pictures/Glow";
    float aspect = 1;       // height over width
    float flutter = 0;      // turns a second of tumbling end over end, or beats of wings
    float stretch = 0;      // s of its flight that a particle is drawn out along
    bool flat = false;      // lies in the system's x-z plane and does not face the camera
    bool additive = false;  // adds light; in the scene only

    // Factors spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    Gradient colorOverLife;
};

}  // namespace Engine
