#pragma once

// The shape of one piece of road in a designer's terms, and the backbone that has this shape.

#include "gameplay/geometry/Backbone.h"

namespace Vessa::Courses {

class Arguments;

/// How the road lies at one place. Angles are degrees; a positive bank lowers the right side.
struct RoadState {
    Vector3 position{0.0f};
    float heading = 0.0f;
    float slope = 0.0f;
    float bank = 0.0f;
    float width = 0.0f;

    Quaternion LevelRotation() const { return Math::AngleAxis(heading, Math::up); }
};

struct PieceShape {
    /// Takes the arguments that shape a piece which starts at `from`; `side` is -1 in a mirror.
    static PieceShape Read(Arguments& arguments, const RoadState& from, float side);

    /// The backbone starts at its origin heading along +z, with the slope, bank and width of `from`.
    BBCurve::BackboneShape ToBackbone(const RoadState& from) const;

    float length = 0.0f;  // in plan view
    float turn = 0.0f;
    float shift = 0.0f;
    float rise = 0.0f;
    float weave = 0.0f;  // these four come and go `waves` times
    float hill = 0.0f;
    float lean = 0.0f;
    float bulge = 0.0f;
    float waves = 1.0f;
    float slope = 0.0f;  // these three are what it ends with
    float bank = 0.0f;
    float width = 0.0f;
    bool ballistic = false;  // reaches `rise` on a parabola, as a ball in flight would
};

}  // namespace Vessa::Courses
