/*
 * Computes how far a path is displaced at a parameter t, and its rate of change, for humps,
 * S-bends and circles. Humps and S-bends first turn t into a phase, and GetValue subtracts the
 * value at the start phase so that the displacement begins at 0. Circles work on t directly,
 * through the whole angle swept. Null and Zero give 0 in both functions.
 */
#include "gameplay/geometry/Wave.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "gameplay/geometry/Curve.h"

namespace Vessa::LevelEditorShared::Wave {
namespace {

float Phase(float t, float start, float finish) {
    return start + (finish - start) * std::clamp(t, 0.0f, 1.0f);
}

bool IsPeriodic(WaveType type) {
    // Relies on the order of WaveType: the humps must stay together from Sine to Quint.
    return type >= WaveType::Sine && type <= WaveType::Quint;
}

CurveType EaseInOf(WaveType type) {
    // Sine, 2, maps to 4 and Quad, 3, to 7, so CurveType must keep its ease-ins three apart and in
    // the same order as the waves.
    return static_cast<CurveType>(3 * static_cast<int>(type) - 2);
}

/// A hump is one ease-in curve four times over: mirrored about its top, and about its half height.
struct HumpPoint {
    float easeTime;
    bool rising;
    bool upperHalf;
};

HumpPoint LocateOnHump(float phase) {
    const float q = glm::fract(phase);
    const bool rising = q <= 0.5f;
    const float quarters = 4.0f * (rising ? q : 1.0f - q);
    const bool upperHalf = quarters > 1.0f;
    // Phases 0.1, 0.4 and 0.9 all give an ease time of 0.4: the first rises in the lower half, the
    // second rises in the upper, the third falls in the lower.
    return {upperHalf ? 2.0f - quarters : quarters, rising, upperHalf};
}

float Hump(float phase, WaveType type) {
    const HumpPoint point = LocateOnHump(phase);
    const float eased = Curve::GetValue(point.easeTime, EaseInOf(type));
    // Runs from 0 to 2, which GetValue halves to a height of 1.
    return point.upperHalf ? 2.0f - eased : eased;
}

/// How far a path has come after turning through `angle` on a unit circle: sideways for ArcCos, else ahead.
float AlongCircle(float angle, WaveType type) {
    return type == WaveType::ArcCos ? 1.0f - std::cos(angle) : std::sin(angle);
}

/// The heading on an S-bend rises to `bend` and falls back to 0.
float Heading(float q, float bend) {
    return 2.0f * bend * std::min(q, 1.0f - q);
}

float SBends(float phase, WaveType type, float bend) {
    const float q = glm::fract(phase);
    const float whole = 2.0f * AlongCircle(bend, type);
    const float part = AlongCircle(Heading(q, bend), type);
    // The second arc mirrors the first, so it is the whole bend less the part still to come.
    // Finished periods add up: with a bend of 90 degrees, ArcSin at phase 1.25 gives 2 + sin 45° =
    // 2.71.
    return std::floor(phase) * whole + (q <= 0.5f ? part : whole - part);
}

}  // namespace

float GetValue(float t, WaveType waveType, float start, float finish, float degrees) {
    if (IsPeriodic(waveType)) {
        return 0.5f * (Hump(Phase(t, start, finish), waveType) - Hump(start, waveType));
    }
    const float bend = glm::radians(degrees);
    const float sweep = 2.0f * (finish - start) * bend;
    // The radius takes the sweep's sign, so a negative sweep still starts ahead in CircleSin but
    // curves to the other side in CircleCos.
    const float radius = sweep >= 0.0f ? 0.5f : -0.5f;
    switch (waveType) {
        case WaveType::Linear: return t;
        case WaveType::CircleCos: return radius * (1.0f - std::cos(sweep * t));
        case WaveType::CircleSin: return radius * std::sin(sweep * t);
        case WaveType::ArcCos:
        case WaveType::ArcSin:
            return 0.5f * (SBends(Phase(t, start, finish), waveType, bend) - SBends(start, waveType, bend));
        default: return 0.0f;
    }
}

float GetDerivative(float t, WaveType waveType, float start, float finish, float degrees) {
    const float phase = Phase(t, start, finish);
    if (IsPeriodic(waveType)) {
        const HumpPoint point = LocateOnHump(phase);
        // The 2 is the halving in GetValue times the four quarters of a hump. The upper half is
        // mirrored twice, in time and in value, so only falling changes the sign.
        const float slope = 2.0f * (finish - start) * Curve::GetDerivative(point.easeTime, EaseInOf(waveType));
        return point.rising ? slope : -slope;
    }
    const float bend = glm::radians(degrees);
    const float sweep = 2.0f * (finish - start) * bend;
    switch (waveType) {
        case WaveType::Linear: return 1.0f;
        // The signed radius times the signed sweep is half the sweep's size, hence the absolute
        // value outside and the signed sweep inside.
        case WaveType::CircleCos: return 0.5f * std::abs(sweep) * std::sin(sweep * t);
        case WaveType::CircleSin: return 0.5f * std::abs(sweep) * std::cos(sweep * t);
        case WaveType::ArcCos: return 0.5f * bend * std::sin(Heading(glm::fract(phase), bend));
        case WaveType::ArcSin: return 0.5f * bend * std::cos(Heading(glm::fract(phase), bend));
        default: return 0.0f;
    }
}

}  // namespace Vessa::LevelEditorShared::Wave
