/*
 * Turns a share of time into a share of change. Eased answers the two ends and the linear case
 * itself, then picks a family and a variant from the enum's number, so the order of the families
 * has to match that of the enum.
 */
#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Curve = float (*)(float);

constexpr float halfTurn = std::numbers::pi_v<float>;

float Back(float t, float overshoot) {
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 for 1.70158.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    // The quarter-period shift puts the sine at -1 when t is 1, so the curve ends on 1.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * halfTurn / period);
}

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    // Here x runs to 2.75, and neighbouring arcs meet at 1.
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

/// A family of three eases is its "in" curve, mirrored for "out" and set back to back for "in-out".
struct Family {
    Curve in;
    Curve half = in;  // of the in-out curve
};

constexpr std::array families{
    Family{[](float t) { return 1 - std::cos(t * halfTurn / 2); }},
    Family{[](float t) { return t * t; }},
    Family{[](float t) { return t * t * t; }},
    Family{[](float t) { return t * t * t * t; }},
    Family{[](float t) { return t * t * t * t * t; }},
    Family{[](float t) { return std::exp2(10 * (t - 1)); }},
    Family{[](float t) { return 1 - std::sqrt(1 - t * t); }},
    Family{[](float t) { return Elastic(t, 0.3f); }, [](float t) { return Elastic(t, 0.45f); }},
    Family{[](float t) { return Back(t, 1.70158f); }, [](float t) { return Back(t, 2.59491f); }},
    Family{[](float t) { return 1 - BounceOut(1 - t); }},
};

}  // namespace

float Eased(Ease ease, float t) {
    // Some curves miss the ends by themselves: the exponential one gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutCubic is 8, so the index is 7: family 2, remainder 1.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const Family& family = families.at(index / 3);
    switch (index % 3) {
        case 0: return family.in(t);
        case 1: return 1 - family.in(1 - t);
        // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
        default: return t < 0.5f ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
