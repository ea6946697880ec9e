/*
 * Lets the base class turn the object, then sets its world position from the stored start and the
 * clock.
 */
#include "gameplay/environment/scenery/GameObjectBobbingRotator.h"

#include <cmath>

#include "gameplay/environment/scenery/DecorHold.h"

namespace Vessa {

REGISTER_COMPONENT(GameObjectBobbingRotator);

void GameObjectBobbingRotator::Describe(Engine::Fields& fields) {
    GameObjectRotator::Describe(fields);
    fields("bobbingAmplitude", bobbingAmplitude)("bobbingFrequency", bobbingFrequency);
}

void GameObjectBobbingRotator::Start() {
    startPos = GetTransform().Position();
}

void GameObjectBobbingRotator::Update() {
    if (DecorHold::IsHeld(*this)) return;
    GameObjectRotator::Update();
    const float t = Engine::Time::Now();
    // Writes x and z too, so a move made by a parent or other code is undone on the next unheld
    // frame.
    GetTransform().SetPosition(
        {startPos.x, startPos.y + bobbingAmplitude * std::sin(t * bobbingFrequency), startPos.z});
}

}  // namespace Vessa
