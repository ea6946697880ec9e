#pragma once

// One ribbon of road while it is being laid: it plans an item for each piece, joins them, and closes open ends.

#include "gameplay/authoring/courses/CoursePlan.h"
#include "gameplay/authoring/courses/PieceShape.h"

namespace Vessa::Courses {

/// What a piece is made of.
struct Paving {
    enum class Family { Terrain, Pipe, HalfPipe, Gap };

    Family family = Family::Terrain;
    std::string_view itemType;  // the types of a terrain's caps and links add "Edge" and "Link"
    bool vanishes = false;
};

/// Everything about a piece but its shape.
struct PieceStyle {
    Paving paving;
    Origin origin;
    Record fields;
};

class Track {
public:
    enum class Ending { Joined, Square, Rounded };

    /// One place on the track.
    struct Spot {
        BBCurve::BackboneNode frame;  // in the course
        Anchor anchor;
        bool airborne = false;
    };

    /// Where the road steps aside.
    struct LaneChange {
        float distance;
        float shift;
        bool narrows;
    };

    Track(CoursePlan& plan, const RoadState& start, const Anchor& anchor, Ending startEnding);

    /// A gap closes the road on either side of it with `gapEnds`.
    void Lay(const PieceShape& shape, const PieceStyle& style, Ending gapEnds = Ending::Rounded);
    void Link(float width, const PieceStyle& style);
    void Step(Vector2 shift, float width, float slope);
    /// Closes the end of the last piece; the next piece starts in the same way.
    void Break(Ending ending);

    /// Before the start and beyond the end, the track runs straight on. It must have a piece.
    Spot At(float distance) const;

    const RoadState& State() const { return state; }
    const Anchor& EndAnchor() const { return endAnchor; }
    float Length() const { return length; }
    /// How far the road's pattern has run without a break; 0 if the track does not end on terrain.
    float PatternLength() const { return patternLength; }
    const std::vector<LaneChange>& LaneChanges() const { return laneChanges; }

private:
    struct Piece {
        PieceStyle style;
        float startDistance;
        std::vector<BBCurve::BackboneNode> nodes;  // in the course
        Anchor hungOn;
        int item = -1;
        bool hasTop = false;
        bool airborne = false;
    };

    Piece& Append(const BBCurve::BackboneShape& shape, const PieceStyle& style, Ending gapEnds);
    void Hang(Piece& piece, PlannedItem item);
    void Close(const Piece& piece, bool atFront, Ending ending);

    CoursePlan& plan;
    RoadState state;
    Anchor endAnchor;
    Ending nextStart;
    std::vector<Piece> pieces;
    std::vector<LaneChange> laneChanges;
    float length = 0.0f;
    float patternLength = 0.0f;
};

}  // namespace Vessa::Courses
