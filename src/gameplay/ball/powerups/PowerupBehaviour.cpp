#include "gameplay/ball/powerups/PowerupBehaviour.h"

namespace Vessa {

void PowerupBehaviour::Init(float powerupDuration) {
    duration = remainingTime = powerupDuration;
    inited = true;
}

void PowerupBehaviour::OnActivate() {
    Engine::Log::Error("{} does not say how it begins", GetComponentType().Name());
}

void PowerupBehaviour::OnDeactivate() {
    Engine::Log::Error("{} does not say how it ends", GetComponentType().Name());
}

void PowerupBehaviour::Start() {
    if (!inited) return Engine::Log::Error("Please call Init first");
    OnActivate();
}

void PowerupBehaviour::Update() {
    // One that was never given its time goes at once, and is not undone: it changed nothing, and its undoing would
    // put back values it never saved.
    if (!inited) return Engine::Destroy(*this);
    remainingTime -= Engine::Time::DeltaTime();
    if (remainingTime >= 0.0f) return;
    OnDeactivate();
    Engine::Destroy(*this);
    inited = false;
}

}  // namespace Vessa
