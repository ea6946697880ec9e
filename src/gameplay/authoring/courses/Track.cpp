/*
 * Lays a ribbon of road piece by piece, adding items to a CoursePlan and keeping sampled frames so
 * that At can find any place on it later. Append places a piece at the current state and records
 * its frames; Hang then plans its item, attaches it to the end anchor and moves that anchor to the
 * far end. `nextStart` carries the state of the joint between calls: Joined means the last end is
 * still open, anything else says how the next piece is to be closed at its rear. Gaps take up
 * distance but plan no item.
 */
#include "gameplay/authoring/courses/Track.h"

#include <algorithm>
#include <cmath>

#include "gameplay/authoring/Surfaces.h"
#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {

using BBCurve::BackboneNode;
using BBCurve::BackboneShape;
using LevelEditorShared::WaveType;
using Family = Paving::Family;

namespace {

constexpr float capRadius = 0.6f;
constexpr float smallestLinkRadius = 0.5f;
constexpr float ledgeHeight = 0.2f;  // a step down from this height on gets a rounded lip

OrientedPoint PoseOf(const BackboneNode& node) {
    return {node.position, node.rotation};
}

/// Segments are as long as they can be without showing, or being felt by the ball.
float SegmentLength(const BackboneShape& shape) {
    // Relies on the order of WaveType: the waves after Linear curve in height and get the shortest
    // segments.
    if (shape.yWave > WaveType::Linear) {
        return 0.6f;
    }
    if (shape.xWave == WaveType::CircleCos) {
        // The scale of a circle is its diameter, so a radius of 8 m gives segments of 0.5 m, and
        // 16 m or more gives the full 1 m.
        return std::clamp(shape.xScale / 32.0f, 0.4f, 1.0f);
    }
    const bool straight =
        shape.xWave == WaveType::Zero && shape.twistWave == WaveType::Zero && shape.widthWave == WaveType::Zero;
    return straight ? 4.0f : 1.0f;
}

/// Whether its quads are warped enough to crease the road or kink the pattern, unless they are subdivided.
bool IsWarped(const BackboneShape& shape) {
    return shape.xWave != WaveType::Zero || shape.twistWave != WaveType::Zero;
}

/// A pipe hangs below the track and a half-pipe stands on it, so that the ball rolls where it would on a road.
void AddTubeFields(Family family, float width, Record& fields) {
    const double sides = width < 1.0f ? 12.0 : 24.0;
    fields.push_back({"backboneVAlign", {family == Family::Pipe ? "Top" : "Bottom"}});
    fields.push_back({"outsideResolutionRenderer", {sides}});
    fields.push_back({"outsideResolutionCollider", {sides}});
}

/// Whether the ends that meet can be seen into, now or once a piece is gone, and so need lids.
bool ShowsJoint(const Paving& before, const Paving& after) {
    // Pieces of one family that both stay hide each other's ends.
    return before.family != after.family || before.vanishes || after.vanishes;
}

PlannedItem ItemOf(const PieceStyle& style, std::string_view typeSuffix, Record fields) {
    // What the designer wrote comes last, and wins.
    fields.insert(fields.end(), style.fields.begin(), style.fields.end());
    return {.type = std::string(style.paving.itemType).append(typeSuffix),
            .origin = style.origin,
            .fields = std::move(fields)};
}

/// A cap shares its road's look and fade, but not the settings of a backbone.
PieceStyle CapStyleOf(PieceStyle style) {
    std::erase_if(style.fields,
                  [](const NamedValue& field) { return field.name != "appearance" && field.name != "fadeTime"; });
    return style;
}

}  // namespace

Track::Track(CoursePlan& plan, const RoadState& start, const Anchor& anchor, Ending startEnding)
    : plan(plan), state(start), endAnchor(anchor), nextStart(startEnding) {}

void Track::Lay(const PieceShape& shape, const PieceStyle& style, Ending gapEnds) {
    const BackboneShape backbone = shape.ToBackbone(state);
    // The reference points into `pieces` and holds until the next Append. Hang only adds to the
    // plan, so it can be used up to the end.
    Piece& piece = Append(backbone, style, gapEnds);
    // A gap keeps item -1 and leaves the end anchor alone, so the piece after it hangs on the last
    // item before it.
    if (style.paving.family == Family::Gap) {
        piece.airborne = shape.ballistic;
    } else {
        Record fields{{"meshLengthRezolution", {SegmentLength(backbone)}}};
        if (style.paving.family == Family::Terrain && IsWarped(backbone)) {
            fields.push_back({"meshTriangulation", {"ZigZag"}});
            fields.push_back({"meshWidthRezolution", {std::max(state.width, shape.width) / 3.0}});
        }
        if (style.paving.family != Family::Terrain) AddTubeFields(style.paving.family, state.width, fields);
        PlannedItem item = ItemOf(style, "", std::move(fields));
        item.backbone = backbone;
        // Must be set before Hang, whose call to Close reads it.
        piece.hasTop = true;
        Hang(piece, std::move(item));
    }
    // Comes last, because everything above takes `state` as the start of the piece.
    state = {piece.nodes.back().position, state.heading + shape.turn, shape.slope, shape.bank, shape.width};
}

void Track::Link(float width, const PieceStyle& style) {
    // A change of 2 m gives the smallest radius, 0.5, and from 4 m on it stays at 1.
    const float radius = std::min(std::abs(width - state.width) / 4.0f, 1.0f);
    if (radius < smallestLinkRadius) {
        throw CourseError("a link must change the width by 2 m or more");
    }
    // Lengths are in plan view, so the cosine makes the link two radii long as measured along the
    // slope.
    const PieceShape shape{.length = 2.0f * radius * std::cos(glm::radians(state.slope)),
                           .slope = state.slope,
                           .bank = state.bank,
                           .width = width};
    // A link never gets `hasTop`: Close gives it a cap for square ends too, and At keeps the
    // anchor it was hung on.
    Piece& piece = Append(shape.ToBackbone(state), style, Ending::Rounded);
    PlannedItem item = ItemOf(style, "Link",
                              {{"widthIn", {std::max(width, state.width)}},
                               {"widthOut", {std::min(width, state.width)}},
                               {"cornerRadius", {radius}}});
    // A link narrows; to widen, it is laid the other way round.
    item.pivotSurface = width > state.width ? Surfaces::end : Surfaces::start;
    Hang(piece, std::move(item));
    state.position = piece.nodes.back().position;
    state.width = width;
}

void Track::Step(Vector2 shift, float width, float slope) {
    // When the end is already closed, by a gap or a Break, the ending chosen there stands.
    // Otherwise the upper road may get a rounded lip, but the road after the step starts square.
    if (nextStart == Ending::Joined) {
        Break(shift.y <= -ledgeHeight ? Ending::Rounded : Ending::Square);
        nextStart = Ending::Square;
    }
    // Has to run before the new width is stored, since it compares the two.
    if (shift.x != 0.0f) {
        laneChanges.push_back({length, shift.x, width < state.width});
    }
    if (!Surfaces::IsFlush({shift, 0.0f})) {
        patternLength = 0.0f;
    }
    state.position += state.LevelRotation() * Vector3{shift, 0.0f};
    state.width = width;
    state.slope = slope;
}

void Track::Break(Ending ending) {
    // Only an open end is closed, so a second Break in a row just changes how the next piece
    // starts.
    if (nextStart == Ending::Joined && !pieces.empty()) {
        Close(pieces.back(), true, ending);
    }
    nextStart = ending;
}

Track::Piece& Track::Append(const BackboneShape& shape, const PieceStyle& style, Ending gapEnds) {
    const Family family = style.paving.family;
    // Both breaks must happen before the new piece is stored, because Break closes
    // `pieces.back()`. Before the first piece, the road is taken to be lasting terrain.
    if (family == Family::Gap) {
        Break(gapEnds);
    } else if (nextStart == Ending::Joined &&
               ShowsJoint(pieces.empty() ? Paving{} : pieces.back().style.paving, style.paving)) {
        Break(Ending::Square);
    }

    const BBCurve::Backbone backbone(shape);
    // The piece starts at the length reached so far and remembers the anchor from before it is
    // hung.
    Piece piece{style, length, backbone.GetNodes(SegmentLength(shape)), endAnchor};
    const Quaternion heading = state.LevelRotation();
    // The backbone starts at its own origin heading along +z, so its nodes are turned and moved to
    // where the road has got to.
    for (BackboneNode& node : piece.nodes) {
        node.position = state.position + heading * node.position;
        node.rotation = heading * (family == Family::Gap ? Surfaces::Levelled(node.rotation) : node.rotation);
    }
    length += backbone.Length();
    patternLength = family == Family::Terrain ? patternLength + backbone.Length() : 0.0f;
    return pieces.emplace_back(std::move(piece));
}

void Track::Hang(Piece& piece, PlannedItem item) {
    // A widening link enters at its end surface, so its exit is the start surface.
    const int exit = item.pivotSurface == Surfaces::start ? Surfaces::end : Surfaces::start;
    // The item index comes first: the new end anchor and Close both use it. Close takes the ending
    // left by the previous piece, and only then is the joint marked as open again.
    piece.item = plan.Hang(std::move(item), endAnchor, PoseOf(piece.nodes.front()));
    endAnchor = {.item = piece.item, .surface = exit, .frame = PoseOf(piece.nodes.back())};
    Close(piece, false, nextStart);
    nextStart = Ending::Joined;
}

void Track::Close(const Piece& piece, bool atFront, Ending ending) {
    if (ending == Ending::Joined) {
        return;
    }
    const BackboneNode& node = atFront ? piece.nodes.back() : piece.nodes.front();
    // A cap has a corner at either side, so the road must be at least 1.2 m wide. Narrower road,
    // tubes and square ends shrink their own mesh instead.
    const bool takesCap = piece.style.paving.family == Family::Terrain && node.width >= 2.0f * capRadius;
    if (piece.hasTop && !(takesCap && ending == Ending::Rounded)) {
        plan.items[piece.item].fields.push_back({atFront ? "meshShrinkFrontBottom" : "meshShrinkRearBottom", {true}});
        return;
    }
    // A front cap hangs on the end anchor, so the piece must be the last one hung. A rear cap
    // hangs on the surface the piece was entered by, turned to face outwards.
    const int entry = plan.items[piece.item].pivotSurface;
    const Anchor anchor =
        atFront ? endAnchor : Anchor{.item = piece.item, .surface = entry, .frame = Surfaces::Turned(PoseOf(node))};
    plan.Hang(ItemOf(CapStyleOf(piece.style), "Edge", {{"width", {node.width}}, {"cornerRadius", {capRadius}}}), anchor,
              anchor.frame);
}

Track::Spot Track::At(float distance) const {
    // Starting at the second piece leaves one before the result even for a negative distance. With
    // pieces starting at 0, 10 and 25, a distance of -3 finds the first, 10 the second and 40 the
    // third.
    const auto next = std::partition_point(pieces.begin() + 1, pieces.end(),
                                           [&](const Piece& piece) { return piece.startDistance <= distance; });
    const Piece& piece = *(next - 1);
    const float along = distance - piece.startDistance;
    Spot spot{BackboneNode::Sample(piece.nodes, &BackboneNode::distanceTo0, along), piece.hungOn, piece.airborne};
    // Things placed here attach to the middle of the piece's top; over gaps and links they keep
    // the anchor the piece was hung on.
    if (piece.hasTop) {
        spot.anchor = {piece.item,
                       Surfaces::top,
                       {0.5f, spot.frame.t},
                       {spot.frame.position, spot.frame.rotation * Surfaces::Standing()}};
    }
    // Adds what the sampled frame falls short of the distance asked for, straight ahead or, before
    // the start, straight back.
    spot.frame.position += spot.frame.Forward() * (along - spot.frame.distanceTo0);
    return spot;
}

}  // namespace Vessa::Courses
