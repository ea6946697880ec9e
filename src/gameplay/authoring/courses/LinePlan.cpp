/*
 * Turns the holds, speed hints and waits gathered in a LinePlan into the points of a driving line
 * along a laid Track. Trace samples the track at even distances and asks OffsetAt where the line
 * runs beside the road's middle at each one. That offset is the sum of what the holds call for and
 * what the lane changes of the track call for, and both fade over the same ease length. Hints that
 * do not apply to the chosen setup are left out.
 */
#include "gameplay/authoring/courses/LinePlan.h"

#include <algorithm>
#include <cmath>

namespace Vessa::Courses {

namespace {

constexpr float easeLength = 8.0f;  // over which the line leaves the middle of the road, or returns to it
constexpr float ballRadius = 0.5f;

/// 1 at no distance, fading to 0 at the ease length.
float Nearness(float distance) {
    return 1.0f - glm::smoothstep(0.0f, easeLength, distance);
}

/// Crosses to a new lane while there is still road under it: before the road narrows, or after it has widened.
float LaneOffsetAt(const Track& track, float distance) {
    float offset = 0.0f;
    for (const Track::LaneChange& change : track.LaneChanges()) {
        // The track's middle jumps sideways by `shift` at the change, so the line has to cover
        // that jump on one side of it. With a shift of 2 on narrowing road, the offset grows from
        // 0 at 8 m before to 1 at 4 m and 2 at the change, then drops to 0 because the middle
        // itself has moved. On widening road it starts at -2 just after the change and fades out.
        if (change.narrows == (distance < change.distance)) {
            offset += (change.narrows ? change.shift : -change.shift) * Nearness(std::abs(distance - change.distance));
        }
    }
    return offset;
}

}  // namespace

bool LinePlan::Range::Covers(float distance) const {
    // Points lie at most one spacing apart, so half a spacing on either side lets even a range of
    // no length catch a point.
    constexpr float reach = DrivingLine::spacing / 2.0f;
    return distance >= from - reach && distance < to + reach;
}

Vector2 LinePlan::OffsetAt(const Track& track, float distance, LevelSetup setup) const {
    return HeldOffsetAt(distance, setup) + Vector2{LaneOffsetAt(track, distance), 0.0f};
}

Vector2 LinePlan::HeldOffsetAt(float distance, LevelSetup setup) const {
    const HeldOffset* behind = nullptr;
    const HeldOffset* ahead = nullptr;
    // Going backwards makes the latest hold win where several contain the distance, or where two
    // end or start at the same place.
    for (auto hold = holds.rbegin(); hold != holds.rend(); ++hold) {
        if (!hold->range.AppliesTo(setup)) {
            continue;
        }
        if (hold->range.to < distance) {
            behind = behind && behind->range.to >= hold->range.to ? behind : &*hold;
        } else if (hold->range.from > distance) {
            ahead = ahead && ahead->range.from <= hold->range.from ? ahead : &*hold;
        } else {
            return hold->offset;
        }
    }
    // Two fades need 16 m to finish. In a shorter gap the line blends straight from one offset to
    // the other instead of dipping towards the middle: halfway through an 8 m gap it is at their
    // average.
    if (behind && ahead && ahead->range.from - behind->range.to < 2.0f * easeLength) {
        return glm::mix(behind->offset, ahead->offset, glm::smoothstep(behind->range.to, ahead->range.from, distance));
    }
    return (behind ? behind->offset * Nearness(distance - behind->range.to) : Vector2{0.0f}) +
           (ahead ? ahead->offset * Nearness(ahead->range.from - distance) : Vector2{0.0f});
}

DrivingLine::Points LinePlan::Trace(const Track& track, LevelSetup setup) const {
    // Rounding up keeps the points no farther apart than the spacing, and both ends of the track
    // get one.
    const auto steps = static_cast<int>(std::ceil(track.Length() / DrivingLine::spacing));
    DrivingLine::Points points;
    points.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        const float distance = track.Length() * static_cast<float>(step) / static_cast<float>(steps);
        const auto applies = [&](const Range& range) { return range.AppliesTo(setup) && range.Covers(distance); };
        // The latest hint that applies wins; without one, the speed is 0.
        const auto speed =
            std::find_if(speeds.rbegin(), speeds.rend(), [&](const Speed& hint) { return applies(hint.range); });
        const Track::Spot spot = track.At(distance);
        const Vector2 offset = OffsetAt(track, distance, setup);
        // The point is the centre of the ball, not its contact with the road, and the room is what
        // is left to the nearer edge.
        points.push_back({.position = spot.frame.TransformPoint({offset.x, offset.y + ballRadius, 0.0f}),
                          .room = std::max(spot.frame.width / 2.0f - std::abs(offset.x), 0.0f),
                          .speed = speed == speeds.rend() ? 0.0f : speed->speed,
                          .airborne = spot.airborne,
                          .wait = std::any_of(waits.begin(), waits.end(), applies)});
    }
    return points;
}

}  // namespace Vessa::Courses
