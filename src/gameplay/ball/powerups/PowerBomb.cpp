/*
 * Holds a bomb's state and moves it after the target it was given. The three setters go through
 * `Take`, which changes state, collider, target and size together, so they stay in step. `Update`
 * then spins the bomb and, when there is a target, follows it.
 */
#include "gameplay/ball/powerups/PowerBomb.h"

#include "engine/physics/Collider.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {
namespace {

constexpr float spinSpeed = 90.0f;  // degrees a second
/// A carried bomb rides this far above the ball.
constexpr float carryHeight = 0.75f;  // m

}  // namespace

REGISTER_COMPONENT(PowerBomb);

void PowerBomb::Describe(Engine::Fields& fields) {
    fields("bomb", bomb)("collider", collider);
}

void PowerBomb::Take(State newState, Engine::Ref<Shared::VessaTarget> target, float scale) {
    state = newState;
    // A carried or set-off bomb must not be struck as if it still lay on the course.
    if (collider) collider->SetEnabled(newState == State::Collectable);
    vessaTarget = target;
    GetTransform().SetLocalScale(scale);
}

void PowerBomb::SetCollectable() {
    Take(State::Collectable, {}, 0.8f);
}

void PowerBomb::SetCollected(Engine::Ref<Shared::VessaTarget> target) {
    Take(State::Collected, target, 0.5f);
}

void PowerBomb::SetKilled(Engine::Ref<Shared::VessaTarget> target) {
    Take(State::Kill, target, 1.0f);
}

void PowerBomb::Update() {
    // At 50 frames a second this is 1.8 degrees a frame.
    if (bomb) bomb->Rotate({0.0f, 0.0f, spinSpeed * Engine::Time::DeltaTime()});
    if (!vessaTarget) return;
    if (state == State::Collected) GetTransform().SetPosition(vessaTarget->position + Math::up * carryHeight);
    if (state == State::Kill) GetTransform().SetPosition(vessaTarget->position);
}

}  // namespace Vessa
