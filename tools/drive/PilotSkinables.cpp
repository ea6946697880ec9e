// How the pilot times its way past the skinned obstacles: it runs a copy of each one's schedule ahead while its ball
// would go on at passing speed, and holds back while the obstacle would meet the ball.
#include <functional>

#include "PilotTiming.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "gameplay/obstacles/skinned/SkinableBarrier.h"
#include "gameplay/obstacles/skinned/SkinableHammer.h"
#include "gameplay/obstacles/skinned/SkinablePropeller.h"
#include "gameplay/obstacles/skinned/SkinableSlider.h"
#include "gameplay/obstacles/skinned/SkinableSpike.h"

namespace Drive {
namespace {

constexpr float passingSpeed = 4.0f;  // m/s, the least the ball goes at once it lets go
constexpr float ballRadius = 0.5f;    // m
constexpr float spare = 0.4f;         // m of room between the ball and what it passes
constexpr float holdReach = 6.0f;     // m before what it waits for
constexpr float holdSweep = 1.5f;     // m before the circle that a turning thing sweeps
constexpr float spikeOut = 0.05f;     // of a spike's path, from where it stands out of the road

/// Whether `meets(later, t, direction)` holds at any physics step of the schedule, run ahead for that many seconds.
bool MeetsAhead(Vessa::MovingSchedule schedule, float seconds,
                const std::function<bool(float later, float t, int direction)>& meets) {
    JudgeOn(schedule);
    const float now = JudgedNow();
    const float step = Engine::Time::FixedDeltaTime();
    float t = schedule.currentT;
    int direction = schedule.currentDirection;
    for (float later = 0.0f; later < seconds; later += step) {
        if (const auto moved = schedule.Step(now + later, step))
            std::tie(t, direction) = std::pair(moved->t, moved->direction);
        if (meets(later, t, direction)) return true;
    }
    return false;
}

/// How far ahead the thing is, if it is near enough to the ball's line to wait for: no more than `aside` from it and
/// `before` short of it. None when it is not.
std::optional<float> AheadOf(const Vector3& where, const Vector3& ball, const Vector3& heading, float aside,
                             float before) {
    const Vector3 to = Math::ProjectOnPlane(where - ball, Math::up);
    const float ahead = glm::dot(to, heading);
    if (glm::length(to - heading * ahead) > aside || ahead < 0.0f || ahead > before + holdReach) return std::nullopt;
    return ahead;
}

float Flat(const Vector3& from, const Vector3& to) {
    return glm::length(Math::ProjectOnPlane(to - from, Math::up));
}

Vector3 ClosestOnSegment(const Vector3& from, const Vector3& to, const Vector3& point) {
    const Vector3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared <= 0.0f) return from;
    return from + along * Math::Clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f);
}

/// A slider or a spike, whose body is dangerous from `dangerFrom` of its path on.
template <class Part>
bool PathInTheWay(const Part& part, const Vector3& ball, const Vector3& heading, float reach, float dangerFrom) {
    // Where its path comes nearest the ball's line.
    std::optional<float> ahead;
    for (float progress = 0.0f; progress <= 1.0f && !ahead; progress += 0.05f) {
        if (const auto pose = part.route.PoseAt(progress)) ahead = AheadOf(pose->position, ball, heading, reach, reach);
    }
    if (!ahead || *ahead < reach - spare) return false;
    return MeetsAhead(part.schedule, (*ahead + reach) / passingSpeed, [&](float later, float t, int direction) {
        const float progress = part.PathProgress(t, direction);
        const auto pose = part.route.PoseAt(progress);
        return progress >= dangerFrom && pose && Flat(pose->position, ball + heading * passingSpeed * later) < reach;
    });
}

/// Something that turns about its pivot's up: the bar or blades from `angleOf(t, direction)`, `length` long. A flat
/// one sweeps a circle about the pivot; any other sweeps across the ball's line, upright.
bool TurnInTheWay(const Vessa::TurningObject& part, const std::function<float(float, int)>& angleOf,
                  std::vector<float> offsets, float length, float reach, bool flat, const Vector3& ball,
                  const Vector3& heading) {
    const Engine::Transform& pivot = part.GetTransform();
    const Vector3 centre = pivot.Position();
    const auto ahead = AheadOf(centre, ball, heading, length + reach, flat ? length + reach : reach);
    if (!ahead) return false;
    // Already within its sweep, the ball had better go on.
    const float aside = Flat(centre + heading * glm::dot(centre - ball, heading), centre);
    const float within = std::sqrt(std::max((length + reach) * (length + reach) - aside * aside, 0.0f));
    // It waits at the edge of a circle: farther back, the ball would need longer to get through than it gives.
    if (*ahead < (flat ? within : reach) || (flat && *ahead > within + holdSweep)) return false;
    const float now = angleOf(part.schedule.currentT, part.schedule.currentDirection);
    return MeetsAhead(
        part.schedule, (*ahead + length + reach) / passingSpeed, [&](float later, float t, int direction) {
            const Vector3 at = ball + heading * passingSpeed * later;
            for (const float offset : offsets) {
                const Quaternion turned =
                    pivot.Rotation() * Math::AngleAxis(angleOf(t, direction) - now + offset, Math::up);
                const Vector3 nearest = ClosestOnSegment(centre, centre + turned * Math::forward * length, at);
                if ((flat ? Flat(nearest, at) : glm::distance(nearest, at)) < reach) return true;
            }
            return false;
        });
}

}  // namespace

bool SkinablesInTheWay(const Vector3& ball, const Vector3& heading) {
    for (const auto& slider : Watched<Vessa::SkinableSlider>()) {
        if (PathInTheWay(*slider, ball, heading, slider->size * 0.5f + ballRadius + spare, 0.0f)) return true;
    }
    for (const auto& spike : Watched<Vessa::SkinableSpike>()) {
        if (PathInTheWay(*spike, ball, heading, spike->size * 0.3f + ballRadius + spare, spikeOut)) return true;
    }
    for (const auto& hammer : Watched<Vessa::SkinableHammer>()) {
        // It swings in the plane across the road: its head, seen from above, sweeps a line.
        const auto angle = [&](float t, int direction) { return hammer->AngleAt(t, direction); };
        const float reach = hammer->headSize * 0.5f + ballRadius + spare;
        if (TurnInTheWay(*hammer, angle, {180.0f}, hammer->lenght, reach, false, ball, heading)) return true;
    }
    for (const auto& propeller : Watched<Vessa::SkinablePropeller>()) {
        const auto angle = [&](float t, int direction) { return propeller->AngleAt(t, direction); };
        const int count = std::clamp(propeller->bladesCount, 1, 10);
        std::vector<float> offsets;
        offsets.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // In whole degrees, as the propeller spreads its blades.
            const int degrees = 360 * i / count;
            offsets.push_back(static_cast<float>(degrees));
        }
        const float reach = propeller->hubSize * 0.5f + ballRadius + spare;
        if (TurnInTheWay(*propeller, angle, offsets, propeller->length, reach, true, ball, heading)) return true;
    }
    for (const auto& barrier : Watched<Vessa::SkinableBarrier>()) {
        const auto angle = [&](float t, int direction) { return barrier->BarrierAngleAt(t, direction); };
        const float reach = barrier->scale * 0.5f + ballRadius + spare;
        if (TurnInTheWay(*barrier, angle, {0.0f}, barrier->length, reach, false, ball, heading)) return true;
    }
    return false;
}

}  // namespace Drive
