#include "PilotTiming.h"

#include <functional>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"
#include "gameplay/obstacles/bumpers/SpringBumper.h"
#include "gameplay/obstacles/hazards/MovingSpike.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"
#include "gameplay/obstacles/movers/MovingBox.h"
#include "gameplay/obstacles/movers/Sawblade.h"
#include "gameplay/obstacles/platforms/MovingPlatform.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"
#include "gameplay/obstacles/spawners/ProjectileSpawner.h"
#include "gameplay/obstacles/turners/Hammer.h"
#include "gameplay/obstacles/turners/Propeller.h"

namespace Drive {
namespace {

float judgedAhead = 0.0f;  // s

}  // namespace

void JudgeAhead(float seconds) {
    judgedAhead = std::max(0.0f, seconds);
}

float JudgedNow() {
    return Engine::Time::Now() + judgedAhead;
}

std::optional<Vessa::MovingSchedule::Progress> JudgeOn(Vessa::MovingSchedule& schedule) {
    std::optional<Vessa::MovingSchedule::Progress> last;
    const float now = Engine::Time::Now();
    const float step = Engine::Time::FixedDeltaTime();
    for (float later = 0.0f; later + step * 0.5f < judgedAhead; later += step) {
        if (const auto moved = schedule.Step(now + later, step)) last = moved;
    }
    return last;
}

namespace {

// Where the ball waits for a hammer, in metres before the hinge along its heading, and how far to the side.
constexpr float waitFrom = 1.6f;
constexpr float waitTo = 7.0f;
constexpr float sideReach = 3.0f;

/// The hammer's head has just swept past the middle and is on its way out: the time to go.
bool GivesWay(const Vessa::Hammer& hammer) {
    constexpr float middle = 0.5f;  // of the eased move
    Vessa::MovingSchedule schedule = hammer.schedule;
    JudgeOn(schedule);
    const bool turningAway = schedule.isActive && schedule.action == Vessa::MovingSchedule::ActionType::move &&
                             schedule.Eased(schedule.currentT, schedule.currentDirection) > middle;
    return turningAway && std::abs(hammer.AngleAt(schedule.currentT, schedule.currentDirection)) <
                              0.5f * std::abs(hammer.rotationAngle);
}

// How the pilot sees its own ball go past a propeller once it lets go: at least this fast, and this wide with room
// to spare, looked ahead in steps of this long.
constexpr float passingSpeed = 4.0f;  // m/s
constexpr float ballReach = 0.75f;    // m
constexpr float lookStep = 0.05f;     // s
constexpr float holdReach = 6.0f;     // m before the swept circle

Vector3 ClosestOnSegment(const Vector3& from, const Vector3& to, const Vector3& point) {
    const Vector3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared <= 0.0f) return from;
    return from + along * Math::Clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f);
}

/// How fast the propeller turns now about its own axis, in degrees a second (linear moves).
float TurnRate(const Vessa::Propeller& propeller) {
    Vessa::MovingSchedule schedule = propeller.schedule;
    JudgeOn(schedule);
    if (!schedule.isActive || schedule.action != Vessa::MovingSchedule::ActionType::move) return 0.0f;
    const float duration = schedule.Duration(schedule.currentDirection);
    if (duration <= 0.0f) return 0.0f;
    return -2.0f * static_cast<float>(schedule.currentDirection) * propeller.rotationAngle / duration;
}

/// Whether a blade would meet the ball on its way past, if the ball went now.
bool BladeInTheWay(const Vessa::Propeller& propeller, const Vector3& ball, const Vector3& heading, float speed) {
    const Engine::Transform& hub = propeller.GetTransform();
    const Vector3 centre = hub.Position();
    const float rate = TurnRate(propeller);
    for (const auto& blade : propeller.blades) {
        if (!blade) continue;
        const auto renderer = blade->GetComponent<Engine::MeshRenderer>();
        if (!renderer || !renderer->GetMesh()) continue;
        const Engine::Bounds shape = renderer->GetMesh()->LocalBounds();
        const float reach = ballReach + shape.max.x;
        const float length = shape.max.z;
        const float along = glm::dot(centre - ball, heading);
        const float passed = along + length + reach;  // metres until the ball is past the circle
        for (float ahead = 0.0f; ahead < passed / speed; ahead += lookStep) {
            const Quaternion turned = hub.Rotation() *
                                      Math::AngleAxis(rate * (ahead + JudgedNow() - Engine::Time::Now()), Math::up) *
                                      blade->GetTransform().LocalRotation();
            const Vector3 tip = centre + turned * Math::forward * length;
            const Vector3 at = ball + heading * speed * ahead;
            const Vector3 nearest = ClosestOnSegment(centre, tip, at);
            if (glm::length(Math::ProjectOnPlane(at - nearest, Math::up)) < reach) return true;
        }
    }
    return false;
}

/// Whether the ball is still short of a propeller's swept circle, near enough to wait for it.
bool BeforePropeller(const Vessa::Propeller& propeller, const Vector3& ball, const Vector3& heading) {
    const Vector3 toHub = Math::ProjectOnPlane(propeller.GetTransform().Position() - ball, Math::up);
    const float ahead = glm::dot(toHub, heading);
    const float aside = glm::length(toHub - heading * ahead);
    float sweep = 0.0f;
    for (const auto& blade : propeller.blades) {
        if (const auto renderer = blade ? blade->GetComponent<Engine::MeshRenderer>() : nullptr) {
            if (renderer->GetMesh()) sweep = std::max(sweep, renderer->GetMesh()->LocalBounds().max.z);
        }
    }
    const float reach = sweep + ballReach;
    if (aside > reach) return false;
    const float halfChord = std::sqrt(reach * reach - aside * aside);
    return ahead > halfChord && ahead < halfChord + holdReach;
}

// Near a moving platform the ball goes on only where there is something to roll onto a stride ahead.
constexpr float platformReach = 12.0f;  // m from the platform
constexpr float stride = 2.0f;          // m ahead of the ball's middle, room to stop in
constexpr float groundBelow = 2.0f;     // m below the ball

bool NearPlatform(const Vector3& ball) {
    for (const auto& platform : Watched<Vessa::MovingPlatform>()) {
        if (glm::distance(platform->GetTransform().Position(), ball) < platformReach) return true;
    }
    return false;
}

bool GroundAhead(const Vector3& ball, const Vector3& heading) {
    const Vector3 ahead = ball + heading * stride + Math::up;
    return Engine::Physics::Raycast({ahead, -Math::up}, 1.0f + groundBelow).has_value();
}

// A ferry is boarded only while it will wait at its end for the ball to roll fully on.
constexpr float boarding = 1.5f;  // s from the edge to the middle of a platform

/// The moving platform under a point, if there is one.
Vessa::MovingPlatform* PlatformBelow(const Vector3& point) {
    const auto below = Engine::Physics::Raycast({point, -Math::up}, 1.0f + groundBelow,
                                                Engine::LayerMask::Of(Vessa::Layers::TerrainDynamic));
    if (!below || !below->collider) return nullptr;
    const Engine::Ref<Engine::Rigidbody> body = below->collider->AttachedRigidbody();
    return body ? body->Object().GetComponent<Vessa::MovingPlatform>().Get() : nullptr;
}

/// Whether it carries the ball across rather than up: a lift takes a ball that has only just rolled on.
bool Ferries(const Vessa::MovingPlatform& platform) {
    const auto from = platform.route.PoseAt(0.0f);
    const auto to = platform.route.PoseAt(1.0f);
    if (!from || !to) return false;
    const Vector3 travel = to->position - from->position;
    return glm::length(Math::ProjectOnPlane(travel, Math::up)) > std::abs(travel.y);
}

/// The ball stands off a ferry that lies ahead of it, and the ferry will set off before the ball is on: its schedule
/// is run ahead of time on a copy.
bool PlatformLeavesBeforeBoarding(const Vector3& ball, const Vector3& heading) {
    if (PlatformBelow(ball)) return false;
    const Vessa::MovingPlatform* platform = PlatformBelow(ball + heading * stride + Math::up);
    if (!platform || !Ferries(*platform)) return false;
    Vessa::MovingSchedule schedule = platform->schedule;
    JudgeOn(schedule);
    const float standing = platform->PathProgress(schedule.currentT, schedule.currentDirection);
    const float now = JudgedNow();
    const float step = Engine::Time::FixedDeltaTime();
    for (float later = 0.0f; later < boarding; later += step) {
        const auto moved = schedule.Step(now + later, step);
        if (moved && std::abs(platform->PathProgress(moved->t, moved->direction) - standing) > 0.001f) return true;
    }
    return false;
}

// A saw's blade or a box reaches this far beyond its edge, with the ball and room to spare.
constexpr float sawSpare = 0.3f;  // m

/// Something that sweeps to and fro along its path on its schedule, and how near it comes to a ball that it meets.
struct Sweep {
    const Vessa::MoverPath& route;
    Vessa::MovingSchedule schedule;
    /// Where a move's linear progress puts it along its path.
    std::function<float(float, int)> progressOf;
    float reach;
};

/// How far ahead along the heading the ball's line meets the sweep's path, and how near the path comes to the line.
std::pair<float, float> TrackCrossing(const Vessa::MoverPath& route, const Vector3& ball, const Vector3& heading) {
    float ahead = 0.0f, nearest = INFINITY;
    for (float progress = 0.0f; progress <= 1.0f; progress += 0.05f) {
        const auto pose = route.PoseAt(progress);
        if (!pose) break;
        const Vector3 toPoint = Math::ProjectOnPlane(pose->position - ball, Math::up);
        const float along = glm::dot(toPoint, heading);
        const float aside = glm::length(toPoint - heading * along);
        if (aside < nearest) std::tie(ahead, nearest) = std::pair(along, aside);
    }
    return {ahead, nearest};
}

/// Whether it would meet the ball on its way over the path, if the ball went now: the schedule is run ahead of time
/// on a copy.
bool SweepInTheWay(Sweep sweep, const Vector3& ball, const Vector3& heading, float ahead) {
    Vessa::MovingSchedule& schedule = sweep.schedule;
    JudgeOn(schedule);
    float progress = sweep.progressOf(schedule.currentT, schedule.currentDirection);
    const float now = JudgedNow();
    const float step = Engine::Time::FixedDeltaTime();
    for (float later = 0.0f; later < (ahead + sweep.reach) / passingSpeed; later += step) {
        if (const auto moved = schedule.Step(now + later, step))
            progress = sweep.progressOf(moved->t, moved->direction);
        const auto pose = sweep.route.PoseAt(progress);
        if (!pose) return false;
        const Vector3 at = ball + heading * passingSpeed * later;
        if (glm::length(Math::ProjectOnPlane(pose->position - at, Math::up)) < sweep.reach) return true;
    }
    return false;
}

bool BeforeSweep(const Sweep& sweep, const Vector3& ball, const Vector3& heading) {
    const auto [ahead, aside] = TrackCrossing(sweep.route, ball, heading);
    const float reach = sweep.reach;
    return aside < reach && ahead > reach && ahead < reach + holdReach && SweepInTheWay(sweep, ball, heading, ahead);
}

bool BeforeSaw(const Vessa::Sawblade& saw, const Vector3& ball, const Vector3& heading) {
    if (!saw.theRenderer) return false;
    const float reach = saw.theRenderer->GetTransform().LocalScale().x + ballReach + sawSpare;
    const auto progressOf = [&saw](float t, int direction) { return saw.PathProgress(t, direction); };
    return BeforeSweep({saw.route, saw.schedule, progressOf, reach}, ball, heading);
}

bool BeforeBox(const Vessa::MovingBox& box, const Vector3& ball, const Vector3& heading) {
    const Vessa::MovingBehaviour* movement = box.itemMovement.Get();
    if (!movement) return false;
    const float reach = std::max(box.size.x, box.size.z) * 0.5f + ballReach + sawSpare;
    const auto progressOf = [movement](float t, int direction) {
        return movement->CalculateCurrentT(Math::Clamp(t, 0.0f, 1.0f), direction);
    };
    return BeforeSweep({box.route, movement->schedule, progressOf, reach}, ball, heading);
}

// A spawner's things are looked ahead along their flight, and so is the next one it will let out.
constexpr float spawnedReach = 1.3f;  // m between the middles of the ball and of a thing in its flight
constexpr float restingSpeed = 0.5f;  // m/s

/// Where a spawner's thing will be that many seconds from now, flying on as it goes now; gravity is left out, as the
/// pilot only looks a second or so ahead.
Vector3 FlyingOn(const Vessa::SpawnerObject& thing, float later) {
    const Vector3 velocity = thing.rigidbody && !thing.rigidbody->IsKinematic()
                                 ? thing.rigidbody->Velocity()
                                 : Math::Normalized(thing.finalPosition - thing.spawnPosition) * thing.spawningSpeed;
    return thing.GetTransform().Position() + velocity * later;
}

bool SpawnedInTheWay(const Vessa::ObjectSpawner& spawner, const Vector3& ball, const Vector3& heading) {
    const Vector3 toPortal = Math::ProjectOnPlane(spawner.GetTransform().Position() - ball, Math::up);
    const float ahead = glm::dot(toPortal, heading);
    if (ahead < spawnedReach || ahead > spawnedReach + holdReach) return false;
    const float passed = (ahead + spawnedReach) / passingSpeed;
    const float now = JudgedNow();
    const float judged = now - Engine::Time::Now();
    const auto& schedule = spawner.Schedule();
    const float nextRelease = schedule.running ? schedule.lastIntervalTime + schedule.nextDuration - now : INFINITY;
    const Vector3 out = spawner.GetTransform().Forward();
    const Vector3 exit = spawner.GetTransform().TransformPoint({0.0f, 0.0f, spawner.objectOffset});
    const float slide = spawner.spawningSpeed > 0.0f ? 2.0f * spawner.objectOffset / spawner.spawningSpeed : 0.0f;
    const auto things = spawner.Object().GetComponentsInChildren<Vessa::SpawnerObject>();
    for (float later = 0.0f; later < passed; later += lookStep) {
        const Vector3 at = ball + heading * passingSpeed * later;
        const auto near = [&](const Vector3& where) {
            return glm::length(Math::ProjectOnPlane(where - at, Math::up)) < spawnedReach;
        };
        for (const auto& thing : things) {
            // What has come to rest on the road is only pushed aside.
            const bool flying =
                thing->IsAlive() && thing->rigidbody &&
                (thing->rigidbody->IsKinematic() || glm::length(thing->rigidbody->Velocity()) > restingSpeed);
            if (flying && near(FlyingOn(*thing, later + judged))) return true;
        }
        const float flown = later - nextRelease - slide;
        if (flown > 0.0f && near(exit + out * spawner.spawningSpeed * flown)) return true;
    }
    return false;
}

// A spike counts as out once it stands this far out of its rim, and the ball goes over its rim only while it stays in.
constexpr float spikeOut = 0.1f;  // of its height

/// Where a movement stands that many seconds from now, run ahead on a copy: its eased value.
struct LookAhead {
    explicit LookAhead(const Vessa::MovingBehaviour& movement) : movement(movement), schedule(movement.schedule) {
        JudgeOn(schedule);
        value = Eased(schedule.currentT, schedule.currentDirection);
    }
    float Step(float at, float step) {
        if (const auto moved = schedule.Step(at, step)) value = Eased(moved->t, moved->direction);
        return value;
    }
    float Eased(float t, int direction) const {
        return movement.CalculateCurrentT(Math::Clamp(t, 0.0f, 1.0f), direction);
    }

    const Vessa::MovingBehaviour& movement;
    Vessa::MovingSchedule schedule;
    float value;
};

/// Whether a spike ahead will be out when the ball comes over it, if the ball went now.
bool SpikeInTheWay(const Vessa::Spike& spike, const Vector3& ball, const Vector3& heading) {
    if (!spike.spikeMovement) return false;
    const float reach = spike.spikeWidth * 0.5f + ballReach + sawSpare;
    // A moving spike is looked ahead along its path as well.
    const auto* moving = dynamic_cast<const Vessa::MovingSpike*>(&spike);
    const Vector3 toSpike = Math::ProjectOnPlane(spike.GetTransform().Position() - ball, Math::up);
    auto [ahead, aside] =
        std::pair(glm::dot(toSpike, heading), glm::length(toSpike - heading * glm::dot(toSpike, heading)));
    if (moving && !moving->route.path.empty()) std::tie(ahead, aside) = TrackCrossing(moving->route, ball, heading);
    if (ahead < reach || ahead > reach + holdReach || aside > reach) return false;
    LookAhead thrust(*spike.spikeMovement);
    std::optional<LookAhead> travel;
    if (moving && moving->itemMovement) travel.emplace(*moving->itemMovement);
    const float now = JudgedNow();
    const float step = Engine::Time::FixedDeltaTime();
    for (float later = 0.0f; later < (ahead + reach) / passingSpeed; later += step) {
        const float out = thrust.Step(now + later, step);
        Vector3 where = spike.GetTransform().Position();
        if (travel) {
            if (const auto pose = moving->route.PoseAt(travel->Step(now + later, step))) where = pose->position;
        }
        const Vector3 at = ball + heading * passingSpeed * later;
        const bool over = glm::length(Math::ProjectOnPlane(where - at, Math::up)) < reach;
        if (over && out > spikeOut) return true;
    }
    return false;
}

bool BeforeMovingBumper(const Vessa::MovingPushBumper& bumper, const Vector3& ball, const Vector3& heading) {
    // It kicks what comes within its trigger's reach, a little wider than its body.
    constexpr float triggerRadius = 0.62f, ballRadius = 0.5f;
    const float width = bumper.containerTrigger ? bumper.containerTrigger->LocalScale().x : 1.0f;
    const float reach = triggerRadius * width + ballRadius + sawSpare * 0.5f;
    const auto progressOf = [&bumper](float t, int direction) { return bumper.schedule.AlongPath(t, direction); };
    return BeforeSweep({bumper.route, bumper.schedule, progressOf, reach}, ball, heading);
}

/// Whether a spring bumper's panel will punch into the ball's way as it passes, if the ball went now: its schedule is
/// run ahead on a copy, and the ball is looked at in the bumper's own frame, where the panel punches along z.
bool PunchInTheWay(const Vessa::SpringBumper& bumper, const Vector3& ball, const Vector3& heading) {
    constexpr float ballRadius = 0.5f;  // m, and room to spare
    const Engine::Transform& housing = bumper.GetTransform();
    float half = 0.5f;  // m, of the panel's width
    if (const auto panel =
            bumper.rendererBumper ? bumper.rendererBumper->GetComponent<Engine::MeshRenderer>() : nullptr) {
        if (panel->GetMesh()) half = panel->GetMesh()->LocalBounds().max.x;
    }
    const Vector3 middle = housing.TransformPoint({0.0f, 0.0f, bumper.extentMax * 0.5f});
    const float ahead = glm::dot(Math::ProjectOnPlane(middle - ball, Math::up), heading);
    const float reach = half + ballReach;
    if (ahead < reach || ahead > reach + holdReach) return false;
    Vessa::MovingSchedule schedule = bumper.schedule;
    float out = bumper.currentExtent;
    if (const auto moved = JudgeOn(schedule)) {
        const float v = schedule.Eased(moved->t, moved->direction);
        out = moved->direction >= 1 ? v : 1.0f - v;
    }
    const float now = JudgedNow();
    const float step = Engine::Time::FixedDeltaTime();
    for (float later = 0.0f; later < (ahead + reach) / passingSpeed; later += step) {
        if (const auto moved = schedule.Step(now + later, step)) {
            const float v = schedule.Eased(moved->t, moved->direction);
            out = moved->direction >= 1 ? v : 1.0f - v;
        }
        const float extension = bumper.extentMin + (bumper.extentMax - bumper.extentMin) * Math::Clamp(out, 0.0f, 1.0f);
        const Vector3 at = housing.InverseTransformPoint(ball + heading * passingSpeed * later);
        // Drawn back, the panel is only a wall beside the way.
        const bool punching = extension > bumper.extentMin + sawSpare;
        if (punching && std::abs(at.x) < reach && at.z < extension + ballRadius + sawSpare) return true;
    }
    return false;
}

// A shot flies straight at its speed; the ball keeps this far from its middle.
constexpr float shotReach = 1.0f;  // m

bool ShotInTheWay(const Vessa::ProjectileSpawner& spawner, const Vector3& ball, const Vector3& heading) {
    const Vessa::SpawnerProjectile* shape = spawner.Template();
    if (!shape) return false;
    const Vector3 from = shape->spawnPosition, to = shape->finalPosition;
    const Vector3 toMiddle = Math::ProjectOnPlane((from + to) * 0.5f - ball, Math::up);
    const float ahead = glm::dot(toMiddle, heading);
    const float reach = shotReach + shape->size * 0.5f;
    if (ahead < reach || ahead > reach + holdReach) return false;
    const Vector3 along = glm::length(to - from) > 0.0f ? Math::Normalized(to - from) : Math::forward;
    const float flight = glm::length(to - from);
    const float now = JudgedNow();
    const float judged = now - Engine::Time::Now();
    const auto& schedule = spawner.Schedule();
    const float nextRelease = schedule.running ? schedule.lastIntervalTime + schedule.nextDuration - now : INFINITY;
    const auto shots = spawner.Object().GetComponentsInChildren<Vessa::SpawnerProjectile>();
    for (float later = 0.0f; later < (ahead + reach) / passingSpeed; later += lookStep) {
        const Vector3 at = ball + heading * passingSpeed * later;
        const auto near = [&](const Vector3& where) {
            return glm::length(Math::ProjectOnPlane(where - at, Math::up)) < reach;
        };
        for (const auto& shot : shots) {
            if (shot->IsAlive() &&
                near(shot->GetTransform().Position() + along * spawner.projectileSpeed * (later + judged))) {
                return true;
            }
        }
        const float flown = (later - nextRelease) * spawner.projectileSpeed;
        if (flown > 0.0f && flown < flight && near(from + along * flown)) return true;
    }
    return false;
}

}  // namespace

bool ShouldHoldBack(const Vector3& ball, const Vector3& heading) {
    if (SkinablesInTheWay(ball, heading)) return true;
    for (const auto& spawner : Watched<Vessa::ObjectSpawner>()) {
        if (SpawnedInTheWay(*spawner, ball, heading)) return true;
    }
    for (const auto& spawner : Watched<Vessa::ProjectileSpawner>()) {
        if (ShotInTheWay(*spawner, ball, heading)) return true;
    }
    for (const auto& bumper : Watched<Vessa::SpringBumper>()) {
        if (PunchInTheWay(*bumper, ball, heading)) return true;
    }
    for (const auto& bumper : Watched<Vessa::MovingPushBumper>()) {
        if (BeforeMovingBumper(*bumper, ball, heading)) return true;
    }
    for (const auto& spike : Watched<Vessa::Spike>()) {
        if (SpikeInTheWay(*spike, ball, heading)) return true;
    }
    for (const auto& saw : Watched<Vessa::Sawblade>()) {
        if (BeforeSaw(*saw, ball, heading)) return true;
    }
    for (const auto& box : Watched<Vessa::MovingBox>()) {
        if (BeforeBox(*box, ball, heading)) return true;
    }
    if (NearPlatform(ball) && (!GroundAhead(ball, heading) || PlatformLeavesBeforeBoarding(ball, heading))) return true;
    for (const auto& propeller : Watched<Vessa::Propeller>()) {
        if (BeforePropeller(*propeller, ball, heading) && BladeInTheWay(*propeller, ball, heading, passingSpeed)) {
            return true;
        }
    }
    for (const auto& hammer : Watched<Vessa::Hammer>()) {
        const Vector3 toHinge = Math::ProjectOnPlane(hammer->GetTransform().Position() - ball, Math::up);
        const float ahead = glm::dot(toHinge, heading);
        const float aside = glm::length(toHinge - heading * ahead);
        if (ahead > waitFrom && ahead < waitTo && aside < sideReach && !GivesWay(*hammer)) return true;
    }
    return false;
}

Vector3 CarrierVelocity(const Vector3& ball) {
    const auto below =
        Engine::Physics::Raycast({ball, -Math::up}, groundBelow, Engine::LayerMask::Of(Vessa::Layers::TerrainDynamic));
    if (!below || !below->collider) return Math::zero;
    const Engine::Ref<Engine::Rigidbody> body = below->collider->AttachedRigidbody();
    if (!body) return Math::zero;
    const Engine::Ref<Vessa::MovingPlatform> platform = body->Object().GetComponent<Vessa::MovingPlatform>();
    return platform ? body->Velocity() : Math::zero;
}

}  // namespace Drive
