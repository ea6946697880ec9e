/*
 * Strings together the driving points of a level, or of a composite's sections in their order, and
 * turns each from its level's own frame into world space, so that the result reads as one unbroken
 * line.
 */
#include "gameplay/level/DrivingLine.h"

#include "gameplay/level/CompositeLevel.h"

namespace Vessa {

REGISTER_COMPONENT(DrivingLine);

namespace {

// Adds to what is already gathered. A level without a line leaves the list untouched.
void Append(const Level& level, DrivingLine::Points& all) {
    if (const auto* composite = dynamic_cast<const CompositeLevel*>(&level)) {
        for (const auto& section : composite->levels) Append(*section, all);
        return;
    }
    const auto line = level.GetComponent<DrivingLine>();
    if (!line) return;
    // A section starts on the last point of the one before.
    if (!all.empty()) all.pop_back();
    // The second list counts only when it holds points, so an empty one falls back to `points`, as
    // every setup other than the second does.
    const bool second = level.activeLevelSetup == LevelSetup::Setup_2 && !line->pointsSetup2.empty();
    for (const DrivingLine::Point& point : second ? line->pointsSetup2 : line->points) {
        all.emplace_back(point).position = level.GetTransform().TransformPoint(point.position);
    }
}

}  // namespace

void DrivingLine::Point::Describe(Engine::Fields& fields) {
    fields("position", position)("room", room)("speed", speed)("airborne", airborne)("wait", wait);
}

DrivingLine::Points DrivingLine::Of(const Level& level) {
    Points all;
    Append(level, all);
    return all;
}

void DrivingLine::Describe(Engine::Fields& fields) {
    fields("points", points)("pointsSetup2", pointsSetup2)("isStandIn", isStandIn);
}

}  // namespace Vessa
