/*
 * Sets up a bumper that travels along a path, working on a named child of the level object and not
 * on the level object itself. A refresh rebuilds the path, then shapes the bumper and puts it
 * where its move starts. Baking turns the path into poses, hands the bumper over and gives it the
 * poses, the schedule, the force and a sound emitter. Both steps log an error and stop when the
 * child or its component is not there.
 */
#include "gameplay/authoring/items/bumpers/LevelMovingPushBumper.h"

#include "engine/core/Log.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr std::string_view bumperObjectName = "MovingPushBumper";

}  // namespace

REGISTER_COMPONENT(LevelMovingPushBumper);

LevelMovingPushBumper::LevelMovingPushBumper()
    : LevelItem({.label = "MovingPushBumper", .model = "Prefabs/_Level/MovingPushBumper", .layer = Layers::Obstacle}) {
    // Unless the course says otherwise, it rests a second at each end of its path.
    schedule.forwardPause = 1.0f;
    schedule.backwardsPause = 1.0f;
    path.RiseFirst();
}

void LevelMovingPushBumper::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("shape", shape)("width", width)("height", height)("force", force);
    path.Describe(fields);
    fields("startRotation", startRotation)("followPathRotation", followPathRotation);
    fields("startDelay", schedule.startDelay)("startT", schedule.startT)("startDirection", schedule.startDirection)(
        "loopType", schedule.loopType);
    fields("forwardDuration", schedule.forwardDuration)("forwardPause", schedule.forwardPause)("forwardCurve",
                                                                                               schedule.forwardCurve);
    fields("backwardsDuration", schedule.backwardsDuration)("backwardsPause", schedule.backwardsPause)(
        "backwardsCurve", schedule.backwardsCurve);
}

// Null when the level object has no child of that name, or the child has no MovingPushBumper;
// callers have to check.
MovingPushBumper* LevelMovingPushBumper::Part() {
    const auto found = LevelObject().GetTransform().Find(bumperObjectName);
    return found ? found->Object().GetComponent<MovingPushBumper>().Get() : nullptr;
}

void LevelMovingPushBumper::RefreshShape() {
    // The path is refreshed first, as the start point is read from it further down.
    path.RefreshPath(Name(), "MovingPushBumper->RefreshPath: ");
    MovingPushBumper* found = Part();
    if (!found) return Engine::Log::Error("{}  MovingPushBumper not created", Name());
    MovingPushBumper& bumper = *found;
    bumper.SetRound(shape == Shape::Round);
    bumper.GetTransform().SetLocalScale(Math::one);
    bumper.Resize(width, height);
    bumper.OnLevelThemeChanged(Theme());

    // It shows where its move starts, before any easing; a start beyond either end is held to it.
    const float startProgress = schedule.startDirection < 1 ? 1.0f - schedule.startT : schedule.startT;
    // Any direction below 1 counts as backwards and measures from the far end: a startT of 0.25
    // gives 0.75 going backwards and 0.25 going forwards.
    const auto start = path.GetPointOnPath(startProgress);
    // By now the bumper has its shape, size and theme; only its place and turn are left alone.
    if (!start) return Engine::Log::Error("{} has no path to travel and is left where it is", Name());
    auto& transform = bumper.GetTransform();
    transform.SetLocalPosition(start->position);
    // The start rotation is applied within the path's frame when it follows the path's turns, and
    // stands alone otherwise.
    transform.SetLocalRotation(followPathRotation ? start->rotation * startRotation : startRotation);
}

void LevelMovingPushBumper::Bake() {
    MovingPushBumper* found = Part();
    if (!found) return Engine::Log::Error("{}  MovingPushBumper not created", Name());
    MovingPushBumper& bumper = *found;
    const Engine::Transform* holder = GetTransform().Parent();
    // The poses are worked out before the hand-over, from the level object's transform and that of
    // the item's parent, with the zero frame standing in when the item has no parent.
    std::vector<OrientedPoint> poses =
        path.MoverPoses(OrientedPoint(LevelObject().GetTransform()),
                        holder ? OrientedPoint(*holder) : OrientedPoint::zero, startRotation, followPathRotation);
    HandOver(bumper.Object());
    auto& emitter = Link<SoundEmitter>(bumper.Object());
    emitter.type = SoundEmitterType::Trampoline;
    bumper.SetLevel(&GetLevel());
    bumper.force = force;
    bumper.soundEmitter = emitter;
    // The poses are moved, so the local list must not be read after this.
    bumper.route.path = std::move(poses);
    bumper.schedule = schedule;
    bumper.TakeTriggers();
}

}  // namespace Vessa
