/*
 * Builds a spike with two independent timings: `spike` drives its thrust and `item` drives its
 * travel along `path`. RefreshShape sizes and dresses the part, then poses it as it stands at the
 * start of both. Bake sets the part up again from the same fields, gives it the path in the
 * level's frame and leaves its colliders off. Both find the part through Part and use the helpers
 * that the plain spike uses.
 */
#include "gameplay/authoring/items/hazards/LevelMovingSpike.h"

#include "engine/core/Log.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/items/hazards/LevelSpike.h"
#include "gameplay/authoring/items/movers/TimingFields.h"
#include "gameplay/obstacles/hazards/MovingSpike.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"

namespace Vessa {
namespace {

constexpr std::string_view spikeObjectName = "MovingSpike";

}  // namespace

REGISTER_COMPONENT(LevelMovingSpike);

LevelMovingSpike::LevelMovingSpike()
    : LevelItem({.label = "MovingSpike", .model = "Prefabs/_Level/MovingSpike", .layer = Layers::Obstacle}) {
    item.forwardPause = 1.0f;
    item.backwardsPause = 1.0f;
    path.RiseFirst();
}

void LevelMovingSpike::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("spikeWidth", spikeWidth)("spikeHeight", spikeHeight)("haveRigidbody", haveRigidbody)("useCylinderCollider",
                                                                                                 useCylinderCollider);
    TimingFields::DescribeSpike(fields, spike);
    path.Describe(fields);
    TimingFields::DescribeItem(fields, item);
}

// The part is looked up by name below the level object, not on it. The result is null when the
// child or its component is missing, and both callers then log an error and stop.
MovingSpike* LevelMovingSpike::Part() {
    const auto found = LevelObject().GetTransform().Find(spikeObjectName);
    return found ? found->Object().GetComponent<MovingSpike>().Get() : nullptr;
}

std::vector<OrientedPoint> LevelMovingSpike::PathInLevel() {
    const Engine::Transform* holder = GetTransform().Parent();
    // The path starts from where the level object stands now, so the result depends on when this
    // is called. An item without a parent is measured against the zero frame.
    return path.MoverPoses(OrientedPoint(LevelObject().GetTransform()),
                           holder ? OrientedPoint(*holder) : OrientedPoint::zero, Math::identity, false);
}

void LevelMovingSpike::RefreshShape() {
    MovingSpike* found = Part();
    if (!found) return Engine::Log::Error("{}  MovingSpike not created", Name());
    MovingSpike& part = *found;
    SpikeItems::Shape(part, spikeWidth, spikeHeight, haveRigidbody, useCylinderCollider);
    SpikeItems::Dress(part, Theme());
    path.RefreshPath(Name());
    SpikeItems::SetupSpikeMovement(part, spike);
    part.LevelEditorMoveSpike(spike.startT, spike.startDirection);

    // It shows where its carrier puts it at the start, easing and all.
    if (!GetTransform().Parent()) return;
    if (path.allNodes.empty()) return Engine::Log::Error("{} has no path to travel and is left where it is", Name());
    part.route.path = PathInLevel();
    // The route's poses are relative to the level, so it also needs to know where the level
    // stands.
    part.route.levelLocation = OrientedPoint(*GetTransform().Parent());
    if (part.itemMovement) part.itemMovement->schedule = item;
    part.LevelEditorMoveItem(item.startT, item.startDirection);
}

void LevelMovingSpike::Bake() {
    MovingSpike* found = Part();
    if (!found) return Engine::Log::Error("{}  MovingSpike not created", Name());
    MovingSpike& part = *found;
    // The poses are worked out from the level object's present place, so they are taken before it
    // is handed over.
    std::vector<OrientedPoint> poses = PathInLevel();
    // The child that holds the `MovingSpike` is handed over, not the level object around it.
    HandOver(part.Object());
    part.SetLevel(&GetLevel());
    SpikeItems::Shape(part, spikeWidth, spikeHeight, haveRigidbody, useCylinderCollider);
    SpikeItems::SetupSpikeMovement(part, spike);
    if (part.itemMovement) part.itemMovement->schedule = item;
    part.route.path = std::move(poses);
    SpikeItems::DisableColliders(part);
}

}  // namespace Vessa
