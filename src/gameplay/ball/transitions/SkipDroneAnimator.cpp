/*
 * Carries a ball's state from where it stands to `destination` in one tween chain: pickup,
 * take-off, a short hold, flight, arrival. Play saves the ball's state and builds the path first,
 * since the pickup and take-off work from that saved state and the flight's duration from the
 * path's length. In flight the same 0 to 1 value is looked up in two lists, one giving the
 * position and the other the heading. `playing` stays set after arrival, until Stop is called.
 */
#include "gameplay/ball/transitions/SkipDroneAnimator.h"

#include "engine/animation/Ease.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "gameplay/drone/SkipDrone.h"

namespace Vessa {

REGISTER_COMPONENT(SkipDroneAnimator);

namespace {
constexpr float tiny = 1e-5f;

Vector3 UnitOr0(const Vector3& vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Math::zero;
}
}  // namespace

void SkipDroneAnimator::Play() {
    if (!vessaTarget) return;
    playing = true;
    vessaStartPosition = vessaTarget->position;
    vessaStartHeading = vessaTarget->heading;
    vessaStartVelocity = vessaTarget->velocity;
    vessaStartRelativeVelocity = vessaTarget->relativeVelocity;
    vessaStartAngularVelocity = vessaTarget->angularVelocity;
    startPoint = {vessaStartPosition, Math::identity};
    if (Math::SqrLength(vessaStartHeading) > 0.0f) startPoint.SetForward(vessaStartHeading);
    // Has to come before the tween is set up, because Seconds() below reads the new path length.
    BuildPath();
    if (skipDrone) {
        if (skipDrone->IsOut()) {
            skipDrone->PlayOutToTarget();
        } else {
            skipDrone->PlayIdleToTarget();
        }
    }
    constexpr float pickupSeconds = 0.666f;
    constexpr float holdSeconds = 0.0666f;
    ani.Start(*this)
        .Value(0.0f, 1.0f, pickupSeconds, Engine::Ease::Linear, [this](float v) { UpdateDroneOnPickup(v); })
        .Call([this] { TakeOff(); })
        .Wait(holdSeconds)
        .Value(0.0f, 1.0f, Seconds(), Engine::Ease::Linear, [this](float v) { UpdateDroneOnPath(v); })
        .Call([this] { OnArrivedAtDestination(); })
        .ScaledTime();
}

void SkipDroneAnimator::Stop() {
    if (!playing) return;
    playing = false;
    StopAni();
}

// Allows a tenth of a second per metre, kept between 1 and 3 s: 15 m takes 1.5 s, while 50 m is
// cut to 3 s.
float SkipDroneAnimator::Seconds() const {
    return Math::Clamp(pathLength * 0.1f, 1.0f, 3.0f);
}

// Each sphere starts 50 m above the point and sweeps 60 m down, so its centre can get 10 m below
// the point. The wider one is tried only where the narrower finds no ground.
std::optional<Vector3> SkipDroneAnimator::GroundBelow(const Vector3& point) const {
    constexpr float probeHeight = 50.0f;
    constexpr float probeLength = 60.0f;
    constexpr float clearance = 9.0f;
    const Engine::Ray ray{point + Math::up * probeHeight, Math::down};
    for (const float radius : {5.0f, 10.0f}) {
        if (const auto hit = Engine::Physics::SphereCast(ray, radius, probeLength, Layers::Ground)) {
            return hit->point + Math::up * clearance;
        }
    }
    return std::nullopt;
}

void SkipDroneAnimator::BuildPath() {
    constexpr float spacing = 10.0f;  // m between the path's points
    constexpr float dip = 10.0f;      // m below both ends, where the curve comes from and goes to
    const Vector3 start = startPoint.position;
    const Vector3 end = destination.position;
    bezierPoints.clear();
    bezierDirections.clear();
    const float distance = glm::distance(start, end);
    // The count keeps its fraction: 45 m gives 4.5, so four samples at 1/5.5 to 4/5.5 of the way,
    // none on either end. Beyond 1000 m the samples lie further apart.
    const float e = Math::Clamp(distance / spacing, 1.0f, 100.0f);
    Vector3 current = start;
    Vector3 lastKept = start;
    for (int o = 1; static_cast<float>(o) <= e; ++o) {
        const float t = Math::Clamp01(static_cast<float>(o) / (e + 1.0f));
        // Over a hole `current` keeps its last place, so nothing is added there, and the next
        // ground found is measured from `lastKept` across the whole gap.
        if (const std::optional<Vector3> ground = GroundBelow(Math::Lerp(start, end, t))) current = *ground;
        const float gap = glm::distance(current, lastKept);
        if (gap <= spacing) continue;
        const int n = static_cast<int>(std::nearbyint(gap / spacing));  // ties to even
        for (int k = 1; k < n - 1; ++k) {
            bezierPoints.push_back(Math::Lerp(lastKept, current, static_cast<float>(k) / static_cast<float>(n)));
        }
        bezierPoints.push_back(current);
        lastKept = current;
    }
    // The headings run between the points over the ground, filled-in ones too; the way up from the start is the
    // first heading, put in below.
    for (size_t i = 1; i < bezierPoints.size(); ++i)
        bezierDirections.push_back(UnitOr0(bezierPoints[i] - bezierPoints[i - 1]));
    const Vector3 below = start - Math::up * dip;
    // The spline runs from the second point to the last but one, so the two outer points are never
    // reached; they only bend the curve up from the start and down into the end. Together with
    // both ends they also make up the four points it needs when no ground was found.
    bezierPoints.insert(bezierPoints.begin(), {below, start});
    bezierPoints.push_back(end);
    bezierPoints.push_back(end - Math::up * dip);
    bezierDirections.insert(bezierDirections.begin(), UnitOr0(below - start));
    // Turns halfway from the last heading to the destination's. The insertion above guarantees a
    // last heading even when no ground was found.
    bezierDirections.push_back(Math::Slerp(bezierDirections.back(), destination.Forward(), 0.5f));
    bezierDirections.push_back(destination.Forward());
    constexpr int chords = 20;
    pathLength = 0.0f;
    Vector3 previous = start;
    for (int i = 1; i <= chords; ++i) {
        const Vector3 next = GetCurvedPoint(static_cast<float>(i) / chords);
        pathLength += glm::distance(previous, next);
        previous = next;
    }
}

void SkipDroneAnimator::UpdateDroneOnPickup(float value) {
    if (!vessaTarget) return;
    const Vector3 heading = vessaStartHeading;
    const float e = Math::Clamp01(Engine::Eased(0.0f, 1.0f, value, Engine::Ease::OutSine));
    vessaTarget->velocity = vessaStartVelocity + (heading - vessaStartVelocity) * e;
    vessaTarget->relativeVelocity = vessaStartRelativeVelocity + (heading - vessaStartRelativeVelocity) * e;
    vessaTarget->relativeVelocityMagnitude = 1.0f;
    vessaTarget->headingDirection = 1;
    const Vector3 spin = vessaStartAngularVelocity;
    // The spin keeps its axis and eases to a length of 0.5: one of length 4 has fallen to 2.25
    // when `e` is 0.5. A ball without spin stays without it.
    vessaTarget->angularVelocity = spin + (UnitOr0(spin) * 0.5f - spin) * e;
}

void SkipDroneAnimator::TakeOff() {
    // Runs before the ball is written to, so the saved state below overrides what a listener does
    // to the same fields.
    if (OnTakeOff) OnTakeOff();
    if (vessaTarget) {
        vessaTarget->position = vessaStartPosition;
        vessaTarget->heading = vessaStartHeading;
        vessaTarget->headingDirection = 1;
        vessaTarget->groundNormal = Math::up;
        vessaTarget->velocity = vessaTarget->relativeVelocity = vessaStartHeading;
        vessaTarget->velocityMagnitude = vessaTarget->relativeVelocityMagnitude = 1.0f;
        vessaTarget->angularVelocity = Math::right;
    }
    if (skipDrone) skipDrone->sphereConnected = true;
}

void SkipDroneAnimator::UpdateDroneOnPath(float value) {
    if (!vessaTarget) return;
    const Vector3 heading = GetDirection(value);
    vessaTarget->position = GetCurvedPoint(value);
    vessaTarget->heading = heading;
    vessaTarget->velocity = vessaTarget->relativeVelocity = heading;
    vessaTarget->velocityMagnitude = vessaTarget->relativeVelocityMagnitude = 1.0f;
    // It rolls slowly forwards as it hangs.
    vessaTarget->angularVelocity = 0.1f * UnitOr0(glm::cross(heading, Math::down));
}

void SkipDroneAnimator::OnArrivedAtDestination() {
    if (skipDrone) {
        skipDrone->sphereConnected = false;
        skipDrone->PlayTargetOut();
    }
    if (OnComplete) OnComplete();
}

Vector3 SkipDroneAnimator::GetDirection(float t) const {
    if (bezierDirections.empty()) return Math::forward;
    // With five headings and `t` 0.6, `s` is 2.4: four tenths of the way from the third heading to
    // the fourth. At 1 both indices are the last.
    const float s = static_cast<float>(bezierDirections.size() - 1) * Math::Clamp01(t);
    const auto low = static_cast<size_t>(std::floor(s));
    const auto high = static_cast<size_t>(std::ceil(s));
    return Math::Slerp(bezierDirections[low], bezierDirections[high], s - std::floor(s));
}

Vector3 SkipDroneAnimator::GetPointOnCatmullRom(const std::vector<Vector3>& points, float t) {
    const size_t n = points.size();
    if (n < 4) {
        Engine::Log::Error("Catmull-Rom needs at least 4 points");
        return Math::zero;
    }
    const float s = Math::Clamp01(t) * static_cast<float>(n - 3);
    // At `t` 1 the floor would be one segment too far; the limit keeps the last segment and makes
    // `u` 1, which lands on its end.
    const size_t i = std::min(static_cast<size_t>(std::floor(s)), n - 4);
    const float u = s - static_cast<float>(i);
    const Vector3& p0 = points[i];
    const Vector3& p1 = points[i + 1];
    const Vector3& p2 = points[i + 2];
    const Vector3& p3 = points[i + 3];
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u * u * u);
}

}  // namespace Vessa
