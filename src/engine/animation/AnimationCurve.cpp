/*
 * Evaluates a keyed curve as a cubic between neighbouring keys, whose slope at each key comes from
 * the keys beside it.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/animation/KeySpan.h"
#include "engine/core/Fields.h"

namespace Engine {
namespace {

float SlopeBetween(Vector2 a, Vector2 b) {
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;
}

/// The harmonic mean of the slopes on both sides, and level at a peak, which rules out overshooting.
float SlopeAt(const std::vector<Vector2>& keys, std::size_t index) {
    if (index == 0) return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5, nearer the gentler one than their mean of 2. The test for equal
    // signs also keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void AnimationCurve::Describe(Fields& fields) {
    fields("keys", keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to, t] = FindKeySpan(keys.size(), time, [this](std::size_t i) { return keys[i].x; });
    // Also covers a lone key, so that SlopeAt always has two to work with.
    if (from == to) return keys[from].y;

    const Vector2 change = keys[to] - keys[from];
    const float bulge =
        (1 - t) * (SlopeAt(keys, from) * change.x - change.y) + t * (change.y - SlopeAt(keys, to) * change.x);
    return keys[from].y + t * change.y + t * (1 - t) * bulge;
}

}  // namespace Engine
