/*
 * Carries a whole spike along a route while the base class thrusts it. Two callbacks run side by
 * side: spikeMovement moves the shaft, point and collider within the object, and itemMovement
 * places the object itself. Each level event therefore goes to the base class first and then to
 * itemMovement.
 */
#include "gameplay/obstacles/hazards/MovingSpike.h"

#include "engine/core/Log.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"

namespace Vessa {

REGISTER_COMPONENT(MovingSpike);

void MovingSpike::Describe(Engine::Fields& fields) {
    Spike::Describe(fields);
    fields("itemMovement", itemMovement);
    route.Describe(fields);
}

void MovingSpike::OnLevelThemeChanged(const LevelTheme& theme) {
    if (const auto& set = theme.movingSpike) Dress(set->body, set->tip, set->rim);
}

void MovingSpike::MoveItem(float value) {
    // With an empty path there is no pose, and the spike keeps its place.
    if (const auto pose = route.PoseAt(value)) GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
}

void MovingSpike::LevelEditorMoveItem(float currentT, int currentDirection) {
    if (itemMovement) MoveItem(itemMovement->CalculateCurrentT(currentT, currentDirection));
}

void MovingSpike::OnDestroy() {
    // The callback holds a bare pointer to this spike, so it must not outlive it.
    if (itemMovement) itemMovement->updateObjectCallback = nullptr;
    Spike::OnDestroy();
}

void MovingSpike::OnLevelInit() {
    // Its body would lag behind the carrier that moves it.
    haveRigidbody = false;
    // The base reads haveRigidbody here to decide whether the collider gets a body, so the flag
    // has to be cleared before this call.
    Spike::OnLevelInit();
    route.TakeLevelLocation(GetTransform());
    if (!itemMovement) return Engine::Log::Error("MovingSpike is missing Item MovingBehaviour reference.");
    // This has to be set before OnLevelReset, whose starting pose arrives through it.
    itemMovement->updateObjectCallback = [this](float value, int) { MoveItem(value); };
    route.ReportIfEmpty(Object().Name());
}

void MovingSpike::OnLevelReset() {
    Spike::OnLevelReset();
    if (itemMovement) itemMovement->OnLevelReset();
}

void MovingSpike::OnLevelStart() {
    Spike::OnLevelStart();
    if (itemMovement) itemMovement->OnLevelStart();
}

}  // namespace Vessa
