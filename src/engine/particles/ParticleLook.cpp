#include "engine/particles/ParticleLook.h"

#include <cmath>

#include "engine/animation/KeySpan.h"
#include "engine/core/Fields.h"

namespace Engine {
namespace {

constexpr float thinnest = 0.2f;  // share of its height that a fluttering particle keeps when seen edge on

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

Vector2 ParticleLook::SizeOf(const Particle& particle) const {
    const float width = particle.size * FactorAt(sizeOverLife, particle.Age());
    if (flutter == 0) return {width, width * aspect};
    const float tumble = particle.phase + particle.remainingLifetime * flutter * 2 * Math::pi;
    return {width, width * aspect * std::lerp(thinnest, 1.0f, std::abs(std::cos(tumble)))};
}

Color ParticleLook::ColorOf(const Particle& particle) const {
    Color color = particle.color * colorOverLife.Evaluate(particle.Age());
    color.a *= FactorAt(alphaOverLife, particle.Age());
    return color;
}

}  // namespace Engine
