/*
 * Hands single tuning values to the ball of the running game. The ball is looked up through the
 * scene's `Gameplay` at each call, so no reference to it is kept; while there is none, its value
 * is dropped and not applied later.
 */
#include "devtools/ballsettings/PropertySetter.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/sound/SoundController.h"

namespace Vessa {
namespace {

constexpr float jetpackChargeSeconds = 3.0f;

Engine::Ref<PhysicalSphere> Ball() {
    const Engine::Ref<Gameplay> gameplay = Engine::Scene::FindComponent<Gameplay>();
    return gameplay ? gameplay->GetPhysicalSphere() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(PropertySetter);

void PropertySetter::SetJumpPower(float value) {
    if (const auto ball = Ball()) ball->SetJumpPower(value);
}

void PropertySetter::SetGrip(float value) {
    if (const auto ball = Ball()) ball->SetGripNormal(value);
}

void PropertySetter::SetTopSpeed(float value) {
    if (const auto ball = Ball()) ball->SetTopSpeed(value);
    // The sound is looked up apart from the ball, so it gets the new top speed even when there is
    // no ball.
    const Engine::Ref<Engine::SceneObject> sound = Engine::Scene::Find("SoundController");
    if (const Engine::Ref<SoundController> controller = sound ? sound->GetComponent<SoundController>() : nullptr) {
        controller->SetTopSpeed(value);
    }
}

void PropertySetter::SetHandling(float value) {
    if (const auto ball = Ball()) ball->SetHandling(value);
}

void PropertySetter::SetPhysicsMode(Shared::PhysicsMode mode) {
    const Engine::Ref<Gameplay> gameplay = Engine::Scene::FindComponent<Gameplay>();
    if (!gameplay) return;
    gameplay->SetPhysicsMode(mode);
    // This is set for whichever mode was chosen, not for the jetpack alone.
    if (const auto target = gameplay->GetVessaTarget()) target->jetpackChargeTotalTime = jetpackChargeSeconds;
}

}  // namespace Vessa
