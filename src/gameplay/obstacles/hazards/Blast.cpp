/*
 * Pushes bodies away from a point and shows a burst scaled to the same reach. SetOff joins the
 * two: it explodes the part, then reads its position and radius once and hands both to the picture
 * and the push, so they match. Nothing is kept between calls.
 */
#include "gameplay/obstacles/hazards/Blast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"

namespace Vessa {
namespace {

constexpr float setOffPower = 800.0f;
constexpr float setOffLift = 4.0f;
constexpr float effectRadius = 5.0f;  // m that the burst covers at its own size

}  // namespace

void Blast(const Vector3& origin, float power, float radius, float upwards) {
    std::vector<Engine::Rigidbody*> thrown;
    for (const auto& collider : Engine::Physics::OverlapSphere(origin, radius)) {
        const Engine::Ref<Engine::Rigidbody> body = collider ? collider->AttachedRigidbody() : nullptr;
        // A body with several colliders in the sphere turns up once for each; without this check
        // it would be pushed once per collider.
        if (!body || std::ranges::find(thrown, body.Get()) != thrown.end()) continue;
        thrown.push_back(body.Get());
        body->AddExplosionForce(power, origin, radius, upwards, Engine::ForceMode::Acceleration);
    }
}

void ShowExplosion(const Vector3& position, float radius) {
    const Engine::Ref<ParticleExplosion> effect = ResourceHandler::GetParticleExplosion();
    if (!effect) return;
    effect->GetTransform().SetPosition(position);
    // A radius of 10 m gives a scale of 10 / 5 = 2.
    effect->SetScale(radius / effectRadius);
}

void SetOff(IExplosiveLevelPart& part) {
    part.Explode();
    const Vector3 position = part.GetExplosionPosition();
    const float radius = part.GetExplosionRadius();
    ShowExplosion(position, radius);
    Blast(position, setOffPower, radius, setOffLift);
}

}  // namespace Vessa
