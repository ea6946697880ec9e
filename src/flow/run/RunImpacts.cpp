/*
 * Turns a collision of the ball into feedback that grows with its measured intensity. Contacts
 * outside a run in progress, without contact points or not above the threshold are dropped first;
 * then come the sound, the camera shake, the particles and the haptic pulse. Place and direction
 * are taken from the first contact point alone.
 */
#include "flow/run/RunImpacts.h"

#include "engine/physics/Collision.h"
#include "flow/hub/SharedData.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGameBase.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/GameCommon.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/sound/SoundController.h"

namespace Vessa {
namespace {
constexpr float groundContact = 0.9f;  // the least cosine between a contact's normal and the ground's for dust
}  // namespace

void RunImpacts::Gameplay_OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body) {
    using Haptic = HapticFeedback::HapticFeedbackType;
    if (run.Phase() != StateGameBase::GameState::runInProgress || collision.Contacts().empty()) return;
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, body);
    if (intensity <= collisionIntensityThreshold) return;
    if (SoundController* sound = run.Shared().soundController.Get()) sound->OnSphereCollision(collision, intensity);

    const Engine::ContactPoint& contact = collision.Contacts().front();
    RunBall* const ball = run.Ball();
    const float over = intensity - collisionIntensityThreshold;
    // An intensity of 0.52 is 0.5 over the threshold: the shake is 0.25 of its maximum, and the
    // particles are at half their full scale. The shake peaks at 2 over, the particles already at
    // 1.
    const float shake = std::clamp(over * 0.5f, 0.0f, 1.0f);
    if (ball) ball->ShakeCamera(shakeDurationMax * shake, shakeMagnitudeMax * shake);

    const float scale = particleScaleMax * std::clamp(over, 0.0f, 1.0f);
    if (const Engine::Ref<ParticleHit> hit = ResourceHandler::GetParticleHit()) {
        hit->GetTransform().SetPosition(contact.point);
        hit->SetScale(scale);
    }
    // Only a normal within about 26 degrees of the ground's raises dust, so a knock against a wall
    // gives none.
    if (ball && glm::dot(contact.normal, ball->GroundNormal()) > groundContact) {
        if (const Engine::Ref<ParticlePuff> puff = ResourceHandler::GetParticlePuff()) {
            puff->GetTransform().SetPosition(contact.point);
            puff->SetScale(scale);
        }
    }
    // Dividing by the maximum brings back the 0 to 1 strength: 0.5 is a medium pulse.
    const float haptic = scale / particleScaleMax;
    if (haptic <= 0.01f) return;
    HapticFeedback::Trigger(haptic < 0.3f   ? Haptic::ImpactLight
                            : haptic < 0.7f ? Haptic::ImpactMedium
                                            : Haptic::ImpactHeavy);
}

}  // namespace Vessa
