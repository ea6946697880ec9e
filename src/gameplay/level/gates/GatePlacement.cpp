/*
 * Works out where gates and the next level stand, as distances along the level's own end points,
 * and places gates there. Both kinds of gate take the same path and differ only in location and
 * openness.
 */
#include "gameplay/level/gates/GatePlacement.h"

#include "gameplay/level/Level.h"
#include "gameplay/level/gates/FinishGate.h"

namespace Vessa {
namespace {

constexpr float levelGap = 9.0f;        // m
constexpr float gatePastFinish = 0.5f;  // m

OrientedPoint Ahead(const OrientedPoint& point, float distance) {
    return {point.TransformPoint(Math::forward * distance), point.rotation};
}

Engine::Ref<FinishGate> PlaceGate(const Level& level, const OrientedPoint& location, float openedValue) {
    const auto gate = ResourceHandler::GetFinishGate();
    // 1 is open and 0 closed.
    gate->SetOpenBarrier(openedValue);
    // The gate becomes the level's sibling, so it isn't a child that moves with it.
    gate->GetTransform().SetParent(level.GetTransform().Parent());
    gate->GetTransform().SetPositionAndRotation(location.position, location.rotation);
    return gate;
}

}  // namespace

OrientedPoint FinishGateLocation(const Level& level) {
    return Ahead(level.GetPointFinish(Space::World), gatePastFinish);
}

OrientedPoint StartGateLocation(const Level& level) {
    // 0.5 - 9 puts it 8.5 m before the start. For levels laid out by NextLevelLocation that is the
    // previous level's finish gate spot, 0.5 m past its finish.
    return Ahead(level.GetPointStart(Space::World), gatePastFinish - levelGap);
}

OrientedPoint NextLevelLocation(const Level& level) {
    return Ahead(level.GetPointFinish(Space::World), levelGap);
}

Engine::Ref<FinishGate> PlaceFinishGate(const Level& level) {
    return PlaceGate(level, FinishGateLocation(level), 1.0f);
}

Engine::Ref<FinishGate> PlaceStartGate(const Level& level) {
    return PlaceGate(level, StartGateLocation(level), 0.0f);
}

}  // namespace Vessa
