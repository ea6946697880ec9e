/*
 * Takes a rocket from launch to burst and back to its pool. Firing picks a random target and
 * wobble, and FixedUpdate then steers towards the target in the parent's space. Once past the
 * target's height or depth the rocket bursts, and after two seconds it is deactivated and
 * released. Enter notes the time of each change of stage, from which both the flight and the burst
 * are timed.
 */
#include "gameplay/effects/RocketController.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/pools/GameObjectsPool.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr float climb = 40;         // m
constexpr float sideSpread = 20;    // m
constexpr float nearestAhead = 20;  // m
constexpr float farthestAhead = 40;
constexpr float wobbleSpeed = 20;  // m/s
constexpr float wobbleOffsetSeconds = 20;
constexpr float slowestWobble = 10;  // rad/s
constexpr float fastestWobble = 20;
constexpr float burstSeconds = 2;

}  // namespace

REGISTER_COMPONENT(RocketController);

void RocketController::Describe(Fields& fields) {
    fields("speed", speed)("rocketModel", rocketModel)("rocketSmoke", rocketSmoke)("rocketTrail", rocketTrail);
    fields("rocketBurst", rocketBurst);
}

void RocketController::SetRocketMaterial(Asset<Material> material) {
    rocketModel->GetComponent<Renderer>()->SetSharedMaterial(std::move(material));
}

void RocketController::FireUpFromPositionInParentSpace(const Vector3& position, const Quaternion& rotation,
                                                       Transform* parentSpace) {
    // A random offset and rate keep rockets that are fired together from swaying in step.
    timeAddFactor = Random::Range(0.0f, wobbleOffsetSeconds);
    timeScaleFactor = Random::Range(slowestWobble, fastestWobble);
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    transform.SetParent(parentSpace);
    // Read after SetParent, so the target is in the same local space that Fly moves in.
    targetPosition = transform.LocalPosition() +
                     Vector3{Random::Range(-sideSpread, sideSpread), climb, Random::Range(nearestAhead, farthestAhead)};

    rocketModel->SetActive(true);
    rocketSmoke->Play();
    rocketTrail->Play();
    Enter(Stage::Flying);
}

void RocketController::Enter(Stage next) {
    stage = next;
    stageStartTime = Time::Now();
}

void RocketController::FixedUpdate() {
    if (stage == Stage::Flying) Fly();
    if (stage == Stage::Burst && Time::Now() > stageStartTime + burstSeconds) Recycle();
}

void RocketController::Fly() {
    Transform& transform = GetTransform();
    const float flown = Time::Now() - stageStartTime;
    // Scales both the turn and the step, so the rocket starts gently: 0.25 after half a second, 1
    // after one second. Nothing caps it, and after two seconds it is 4.
    const float warmup = flown * flown;
    const Vector3 heading = Math::Normalized(targetPosition - transform.LocalPosition());
    transform.SetLocalRotation(Math::SlerpUnclamped(transform.LocalRotation(), Math::LookRotation(heading), warmup));

    const float swing = Time::Now() + timeAddFactor;
    // Sways sideways at the random rate and along z at 1 rad/s. It has no height, so the climb
    // comes from the heading alone.
    const Vector3 wobble(-std::sin(swing * timeScaleFactor), 0, std::sin(swing));
    const Vector3 position =
        transform.LocalPosition() + (heading * speed + wobble * wobbleSpeed) * Time::FixedDeltaTime() * warmup;
    transform.SetLocalPosition(position);
    // Passing either one is enough, as the wobble can carry the rocket wide of the exact point.
    // The test relies on a target above and ahead of the start, which the launch ranges ensure.
    if (position.y > targetPosition.y || position.z > targetPosition.z) Burst();
}

void RocketController::Burst() {
    rocketSmoke->Stop();
    rocketTrail->Stop();
    rocketTrail->Clear();
    // Only the model is hidden; the object stays active so that FixedUpdate can time the burst.
    rocketModel->SetActive(false);
    rocketBurst->Restart();
    Enter(Stage::Burst);
}

void RocketController::Recycle() {
    Enter(Stage::Idle);
    Object().SetActive(false);
    // Released last, when the rocket is already idle and inactive; without a pool it just stays
    // inactive.
    if (objectsPool) objectsPool->Release(&Object());
}

}  // namespace Vessa
