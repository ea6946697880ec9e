#include "engine/render/pattern/SkyPattern.h"

#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/render/Noise.h"

namespace Engine {
namespace {

/// The thickness of cloud over an endless plane. One table serves every sky, as looking it up is far cheaper than
/// summing noise for each of a panorama's two million pixels. It is kept in sixteen bits, half the memory of floats and
/// far finer than a sky's colours.
class CloudField {
public:
    CloudField() : table(static_cast<size_t>(side) * side) {
        // The first sky to be painted waits for it, so it is filled on several threads.
        constexpr int rowsPerThread = 64;
        const auto fillRows = [this](int first) {
            for (int y = first; y < first + rowsPerThread; ++y) {
                for (int x = 0; x < side; ++x) {
                    const float thickness = Noise::Tiling(Vector2(x, y) / float{side}, 8, 5, 0);
                    table[static_cast<size_t>(y) * side + x] =
                        static_cast<uint16_t>(std::lround(Math::Clamp01(thickness) * float{levels}));
                }
            }
        };
        std::vector<std::jthread> threads;
        for (int first = rowsPerThread; first < side; first += rowsPerThread) threads.emplace_back(fillRows, first);
        fillRows(0);
    }

    float operator()(Vector2 point) const {
        const Vector2 at = glm::fract(point) * float{side};
        const Vector2Int cell(at);
        const Vector2 within = at - Vector2(cell);
        const auto row = [&](int y) {
            const uint16_t* const values = &table[static_cast<size_t>(y % side) * side];
            return glm::mix(static_cast<float>(values[cell.x % side]), static_cast<float>(values[(cell.x + 1) % side]),
                            within.x);
        };
        return glm::mix(row(cell.y), row(cell.y + 1), within.y) / float{levels};
    }

private:
    static constexpr int side = 512;
    static constexpr int levels = 65535;

    std::vector<uint16_t> table;
};

Color Over(Color below, Color above, float amount) {
    return Math::Lerp(below, above.WithAlpha(1.0f), amount * above.a);
}

Color WithClouds(Color sky, const SkyPattern::Clouds& clouds, Vector3 direction, Vector2 shift) {
    constexpr float curvature = 0.14f;  // keeps far clouds from thinning into lines
    constexpr float tilesPerHeight = 0.21f;
    constexpr float towardsViewer = 0.014f;
    if (clouds.cover <= 0.0f) return sky;
    static const CloudField field;

    const float height = std::abs(direction.y);
    const Vector2 heading(direction.x, direction.z);
    const Vector2 point = heading / (height + curvature) * tilesPerHeight / clouds.size + shift;
    const float edge = Math::Lerp(0.72f, 0.25f, clouds.cover);
    const float thickness = field(point) - edge;
    if (thickness <= 0.0f) return sky;

    // The side of a cloud that is lower in the picture lies in its own shade.
    const float above = field(point - heading * Math::Sign(direction.y) * towardsViewer) - edge;
    const Color color = Math::Lerp(clouds.color, clouds.shade, (above - thickness) * 3.2f + thickness * 1.6f);
    return Over(sky, color, glm::smoothstep(0.0f, clouds.softness, thickness) * glm::smoothstep(0.0f, 0.12f, height));
}

Color WithSun(Color sky, const SkyPattern::Sun& sun, float degreesAway) {
    constexpr float glowDegrees = 16.0f;
    constexpr float edgeDegrees = 0.3f;
    const float spread = degreesAway / glowDegrees;
    sky = Over(sky, sun.glow, 1.0f / (1.0f + spread * spread * (1.0f + spread)));
    return sun.size > 0.0f ? Over(sky, sun.color, (sun.size - degreesAway) / edgeDegrees) : sky;
}

}  // namespace

void SkyPattern::Clouds::Describe(Fields& fields) {
    fields("cover", cover)("size", size)("softness", softness)("color", color)("shade", shade);
}

void SkyPattern::Sun::Describe(Fields& fields) {
    fields("angles", angles)("size", size)("color", color)("glow", glow);
}

void SkyPattern::Describe(Fields& fields) {
    fields("pattern", name)("size", size)("zenith", zenith)("middle", middle)("horizon", horizon)("nadir", nadir);
    fields("clouds", clouds)("sea", sea)("sun", sun)("seed", seed);
}

Bitmap SkyPattern::Paint() const {
    // A player sees little more than this much of the sky above and below the horizon, so the gradient ends there.
    constexpr float gradientHeight = 0.45f;
    const Vector3 toSun = Math::Euler(-sun.angles.x, sun.angles.y, 0.0f) * Math::forward;
    const Color between = middle.value_or(Math::Lerp(horizon, zenith, 0.5f));
    const Vector2 shift(Noise::Hash(seed, 0), Noise::Hash(seed, 1));

    return Bitmap::Painted(glm::max(size, 1), [&](Vector2 uv) {
        const Vector3 direction = PanoramaDirection(uv);
        const float rest = 1.0f - Math::Clamp01(std::abs(direction.y) / gradientHeight);
        const float t = 1.0f - rest * std::sqrt(rest);
        const bool overhead = direction.y > 0.0f;
        const Color gradient = !overhead  ? Math::Lerp(horizon, nadir, t)
                               : t < 0.5f ? Math::Lerp(horizon, between, t * 2.0f)
                                          : Math::Lerp(between, zenith, t * 2.0f - 1.0f);
        const Color sky = WithSun(gradient, sun, Math::distance(direction, toSun) * Math::radToDeg);
        return WithClouds(sky, overhead ? clouds : sea, direction, overhead ? shift : shift + 0.5f);
    });
}

Vector3 PanoramaDirection(Vector2 uv) {
    const Vector2 angles = (uv - 0.5f) * Vector2(2.0f * Math::pi, Math::pi);
    const float level = std::cos(angles.y);
    return {std::sin(angles.x) * level, std::sin(angles.y), std::cos(angles.x) * level};
}

}  // namespace Engine
