/*
 * Works out a particle's size, angle and colour from its age and motion. It keeps nothing between
 * calls, so the canvas and the scene drawer can both use it.
 */
#include "engine/particles/ParticleLook.h"

#include <cmath>

#include "engine/animation/KeySpan.h"
#include "engine/core/Fields.h"

namespace Engine {
namespace {

constexpr float thinnest = 0.2f;  // share of its height that a fluttering particle keeps when seen edge on

// Blends the two neighbouring factors: 0, 1, 0 at an age of 0.25 gives 0.5. An empty list changes
// nothing.
float FactorAt(const std::vector<float>& factors, float age) {
    if (factors.empty()) return 1;
    const KeySpan span = FindKeySpan(factors.size(), age, {}, 1);
    return std::lerp(factors[span.from], factors[span.to], span.share);
}

}  // namespace

void ParticleLook::Describe(Fields& fields) {
    fields("picture", picture)("aspect", aspect)("flutter", flutter)("stretch", stretch)("flat", flat)("additive",
                                                                                                       additive);
    fields("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("colorOverLife", colorOverLife);
}

ParticleLook::Outline ParticleLook::OutlineOf(const Particle& particle, const Vector2& seenVelocity) const {
    const float factor = FactorAt(sizeOverLife, particle.Age());
    Vector2 size = Vector2(1, aspect) * particle.size * factor;
    if (flutter > 0) {
        // The remaining lifetime serves as the clock, so no angle needs to be stored. A quarter
        // turn from the full height, the cosine is 0 and the height falls to the thinnest share.
        const float tumble = particle.phase + particle.remainingLifetime * flutter * 2 * Math::pi;
        size.y *= std::lerp(thinnest, 1.0f, std::abs(std::cos(tumble)));
    }
    if (stretch == 0) return {size, particle.rotation};
    // A stretch of 0.1 at a speed of 5 adds 0.5 to the width, before the factor. The angle then
    // follows the flight, and the particle's own rotation is ignored.
    size.x += Math::length(seenVelocity) * stretch * factor;
    return {size, std::atan2(seenVelocity.y, seenVelocity.x) * Math::radToDeg};
}

Color ParticleLook::ColorOf(const Particle& particle) const {
    Color color = particle.color * colorOverLife.Evaluate(particle.Age());
    color.a *= FactorAt(alphaOverLife, particle.Age());
    return color;
}

}  // namespace Engine
