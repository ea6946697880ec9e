/*
 * Runs a looping tween from 0 to 1 and back, and turns each value into a point between the two
 * ends of the swing.
 */
#include "gameplay/tutorials/TutorialCollectableMover.h"

namespace Vessa {

REGISTER_COMPONENT(TutorialCollectableMover);

void TutorialCollectableMover::Describe(Engine::Fields& fields) {
    fields("offset", offset)("duration", duration)("ease", ease);
}

void TutorialCollectableMover::StartAni() {
    // The middle is stored once, so a later call does not take a point of the swing for it.
    if (!intialized) {
        initialPosition = GetTransform().Position();
        intialized = true;
    }
    const auto set = [this](float value) { SetPositionAt(value); };
    ani.Start(*this).Value(0.0f, 1.0f, duration, ease, set).Value(1.0f, 0.0f, duration, ease, set).Loop();
}

void TutorialCollectableMover::SetPositionAt(float value) {
    const float share = Math::Clamp(value, 0.0f, 1.0f);
    // With an offset of 2, a value of 0.25 lies 1 short of the middle.
    GetTransform().SetPosition(Math::Lerp(initialPosition - offset, initialPosition + offset, share));
}

}  // namespace Vessa
