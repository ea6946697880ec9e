#include "engine/render/Noise.h"

#include <cmath>

namespace Engine::Noise {
namespace {

float Fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}

/// Blends the corners of the cell round a point; `wrap` maps a lattice line to the one that it repeats.
template <class Wrap>
float Layer(Vector2 point, int z, Wrap wrap) {
    const Vector2Int cell(glm::floor(point));
    const Vector2 within = point - Vector2(cell);
    const auto row = [&](int y) {
        return glm::mix(Hash(wrap(cell.x), wrap(y), z), Hash(wrap(cell.x + 1), wrap(y), z), Fade(within.x));
    };
    return glm::mix(row(cell.y), row(cell.y + 1), Fade(within.y));
}

/// The lattice repeats every 2^16 lines, more than any shape spans, so that a cell's index fits an int whatever
/// point a model asks about; a coordinate that is no number counts as 0.
float Bounded(float coordinate) {
    constexpr float period = 65536.0f;
    return std::isfinite(coordinate) ? std::fmod(coordinate, period) : 0.0f;
}

}  // namespace

float Hash(int x, int y, int z) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x8DA6B343U + static_cast<uint32_t>(y) * 0xD8163841U +
                    static_cast<uint32_t>(z) * 0xCB1AB31FU + 0x9E3779B9U;
    bits = (bits ^ (bits >> 16U)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15U)) * 0x846CA68BU;
    return static_cast<float>(bits >> 8U) / static_cast<float>(1U << 24U);
}

float Smooth(Vector3 point) {
    point = {Bounded(point.x), Bounded(point.y), Bounded(point.z)};
    const float z = std::floor(point.z);
    const auto layer = [&](int step) {
        return Layer(point, static_cast<int>(z) + step, [](int line) { return line; });
    };
    return glm::mix(layer(0), layer(1), Fade(point.z - z));
}

float Tiling(Vector2 point, int bumps, int layers, int seed) {
    point = {Bounded(point.x), Bounded(point.y)};
    float sum = 0.0f;
    float total = 0.0f;
    float weight = 1.0f;
    for (int layer = 0; layer < layers; ++layer, bumps *= 2, weight *= 0.5f) {
        // Each layer is shifted, or their lattices would line up and show.
        const Vector2 shifted = glm::fract(point + Vector2(0.317f, 0.173f) * static_cast<float>(layer));
        sum += weight *
               Layer(shifted * static_cast<float>(bumps), seed * 16 + layer, [=](int line) { return line % bumps; });
        total += weight;
    }
    return sum / total;
}

}  // namespace Engine::Noise
