/*
 * Reads the measures of one piece of road from its arguments and turns them into the waves of a
 * backbone. Read fills in what is not given, mostly from the state of the road where the piece
 * starts, and applies the mirror. ToBackbone checks the limits and throws a CourseError when one
 * is broken, then sets the waves for plan, height, twist and width. Each measure can either change
 * to a new value or swing and come back, because it has just one wave to do it with.
 */
#include "gameplay/authoring/courses/PieceShape.h"

#include <algorithm>
#include <cmath>

#include "gameplay/authoring/courses/Arguments.h"
#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {

using BBCurve::BackboneShape;
using LevelEditorShared::WaveType;

namespace {

constexpr float defaultRadius = 18.0f;
constexpr float shortest = 0.1f;
constexpr float longest = 1000.0f;
constexpr float steepest = 80.0f;

void Require(bool condition, const char* message) {
    if (!condition) {
        throw CourseError(message);
    }
}

/// One wave of a backbone.
struct Channel {
    WaveType& wave;
    float& scale;
    float& finish;

    /// Half a period of a sine eases over to a new value; whole periods swing out and back.
    void Ease(float change, float swing, float waves) const {
        Require(change == 0.0f || swing == 0.0f, "a piece can change a measure or swing it, but not both");
        // With neither a change nor a swing the wave stays as it was, which keeps the circle waves
        // of a turn intact.
        if (change != 0.0f || swing != 0.0f) {
            wave = WaveType::Sine;
            scale = change + swing;
            finish = swing != 0.0f ? waves : 0.5f;
        }
    }
};

void SetGradients(BackboneShape& backbone, float length, float first, float last) {
    // Equal gradients need no curve, and would make the divisor of the quadratic scale 0.
    if (std::abs(first - last) < 1e-5f) {
        backbone.yWave = WaveType::Linear;
        backbone.yScale = length * first;
        return;
    }
    // Within a quarter period of its trough the quadratic wave is the parabola 8 q², so its phase is a gradient.
    constexpr float farthestPhase = 0.2f;
    // The steeper end lands at phase 0.2 or -0.2, so both ends stay on the parabola. For gradients
    // 0 to 0.5 over 10 m, this is 0.4, the phases are 0 and 0.2, and the scale is 7.8125.
    const float phasePerGradient = farthestPhase / std::max(std::abs(first), std::abs(last));
    backbone.yWave = WaveType::Quad;
    backbone.yStart = first * phasePerGradient;
    backbone.yFinish = last * phasePerGradient;
    backbone.yScale = length / (16.0f * (backbone.yFinish - backbone.yStart) * phasePerGradient);
}

}  // namespace

PieceShape PieceShape::Read(Arguments& arguments, const RoadState& from, float side) {
    arguments.Positional("len");
    PieceShape shape;
    shape.turn = arguments.Number("turn", 0.0f) * side;
    // Without a length, a turn gets the length of its arc: 90 degrees at the default radius make
    // about 28.3 m. A piece with neither has length 0, which ToBackbone rejects.
    shape.length =
        arguments.Number("len", arguments.Number("radius", defaultRadius) * std::abs(glm::radians(shape.turn)));
    shape.shift = arguments.Number("shift", 0.0f) * side;
    shape.rise = arguments.Number("rise", 0.0f);
    shape.weave = arguments.Number("weave", 0.0f) * side;
    shape.hill = arguments.Number("hill", 0.0f);
    shape.lean = arguments.Number("lean", 0.0f) * side;
    shape.bulge = arguments.Number("bulge", 0.0f);
    // Whole waves bring a swing back to the value it started from.
    shape.waves = std::max(std::round(arguments.Number("waves", 1.0f)), 1.0f);
    shape.slope = arguments.Number("slope", from.slope);
    // A written bank is mirrored, but an inherited one already is as the road lies. Multiplying it
    // by `side` twice cancels out: in a mirror, 5 becomes -5 and then 5 again.
    shape.bank = arguments.Number("bank", from.bank * side) * side;
    shape.width = arguments.Number("width", from.width);
    return shape;
}

BackboneShape PieceShape::ToBackbone(const RoadState& from) const {
    Require(length >= shortest && length <= longest, "a piece needs a length from 0.1 to 1000 m");
    Require(std::min(width, from.width + bulge) >= shortest, "a piece must be at least 0.1 m wide");
    Require(std::abs(slope) <= steepest, "a slope can be 80 degrees at most");
    BackboneShape backbone{.zScale = length, .twistInitial = -from.bank, .widthInitial = from.width};

    if (turn != 0.0f) {
        Require(shift == 0.0f && weave == 0.0f, "a turn cannot also shift or weave");
        backbone.xWave = WaveType::CircleCos;
        backbone.zWave = WaveType::CircleSin;
        // This is the diameter of the circle: 28.3 m over 90 degrees give 36, twice a radius of
        // 18. The sign of the turn is left to arcDegrees.
        backbone.xScale = backbone.zScale = 2.0f * length / std::abs(glm::radians(turn));
        backbone.arcDegrees = turn;
    }
    Channel{backbone.xWave, backbone.xScale, backbone.xFinish}.Ease(shift, weave, waves);

    const float gradient = std::tan(glm::radians(from.slope));
    if (ballistic) {
        // The mean gradient of a parabola is the average of those at its ends, which fixes the
        // last one. Starting at 0.5 with no rise over 10 m, it ends at -0.5. `slope` has no part
        // in this curve, yet Track::Lay takes it as the slope the piece ends with.
        SetGradients(backbone, length, gradient, 2.0f * rise / length - gradient);
    } else if (rise != 0.0f || hill != 0.0f) {
        Require(from.slope == 0.0f && slope == 0.0f, "rise and hill need level road: lay a piece with slope=0 first");
        Channel{backbone.yWave, backbone.yScale, backbone.yFinish}.Ease(rise, hill, waves);
    } else if (from.slope != 0.0f || slope != 0.0f) {
        SetGradients(backbone, length, gradient, std::tan(glm::radians(slope)));
    }

    // Twist runs opposite to bank, so going from bank 0 to 10 is a change of -10.
    Channel{backbone.twistWave, backbone.twistScale, backbone.twistFinish}.Ease(from.bank - bank, -lean, waves);
    Channel{backbone.widthWave, backbone.widthScale, backbone.widthFinish}.Ease(width - from.width, bulge, waves);
    return backbone;
}

}  // namespace Vessa::Courses
