/*
 * Switches a knock-over checkpoint on and off, and plays its collection by moving the pin away and
 * then hiding its parts. A level reset goes through SetActivated(false), which stands the pin up.
 */
#include "gameplay/level/spawnpoints/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "gameplay/level/ends/BowlingPin.h"

namespace Vessa {

constexpr Vector3 collectedPosition{0.0f, 0.0f, 10.0f};
constexpr float collectSeconds = 0.2f;

REGISTER_COMPONENT(Checkpoint);

void Checkpoint::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("checkpointNumber", checkpointNumber)("triggerCollider", triggerCollider)("body", body);
    fields("partKey", partKey)("partFrame", partFrame)("partShine", partShine);
}

void Checkpoint::OnLevelEnablePhysics(bool state) {
    triggerCollider->SetEnabled(state);
}

void Checkpoint::SetActivated(bool state) {
    // Recorded on the first call only. Recording it again later could take a fallen pin's pose for
    // its standing one.
    if (!initialPose) initialPose.emplace(body->GetTransform().LocalPosition(), body->GetTransform().LocalRotation());
    body->checkpoint = this;
    isActivated = state;
    if (!state) body->StandAt(*initialPose);
}

void Checkpoint::StartCollectAnimation() {
    tweenCollect.Start(*this).Move(body->GetTransform(), collectedPosition, collectSeconds, Engine::Ease::InSine);
    // The parts are hidden only once the 0.2 s move has ended.
    tweenCollect.OnComplete([this] {
        for (const auto& part : {partKey, partFrame, partShine}) part->SetActive(false);
    });
}

}  // namespace Vessa
