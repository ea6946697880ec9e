/*
 * Drives all the groups of rays from one looping sequence, whose tweens call SetTilt and SetPan.
 * Each group turns the shared values into angles by its own limits.
 */
#include "gameplay/environment/scenery/circus/CircusRaysController.h"

#include "gameplay/environment/scenery/circus/CircusRays.h"

namespace Vessa {

REGISTER_COMPONENT(CircusRaysController);

void CircusRaysController::Describe(Engine::Fields& fields) {
    fields("rays", rays);
}

void CircusRaysController::SetTilt(float tilt) {
    for (const auto& group : rays)
        if (group) group->SetTilt(tilt);
}

void CircusRaysController::SetPan(float pan) {
    for (const auto& group : rays)
        if (group) group->SetPan(pan);
}

void CircusRaysController::SetTo0() {
    for (const auto& group : rays)
        if (group) group->SetTo0();
}

// Clearing the flag makes the next update after enabling start the show from its beginning.
void CircusRaysController::OnDisable() {
    sequence.Kill();
    sequenceStarted = false;
}

void CircusRaysController::Update() {
    if (!sequenceStarted) StartSequence();
}

void CircusRaysController::StartSequence() {
    // Set before the check, so that a missing first group is not tried again on each frame.
    sequenceStarted = true;
    if (rays.empty() || !rays.front()) return;
    // The first group's starting values serve for all; they exist only once its Awake has run.
    tilt0 = rays.front()->InitTilt();
    pan0 = rays.front()->InitPan();
    SetTo0();
    constexpr auto ease = Engine::Ease::InOutSine;
    const auto tilt = [this](float value) { SetTilt(value); };
    const auto pan = [this](float value) { SetPan(value); };
    // Join runs each pan beside the tilt before it, so a round lasts 3 + 6 + 6 + 3 + 3 = 21 s. It
    // ends on the values it began with, so the loop shows no jump.
    sequence.Start(*this)
        .Value(tilt0, 0.0f, 3.0f, ease, tilt)
        .Join()
        .Value(pan0, 0.0f, 3.0f, ease, pan)
        .Value(0.0f, 1.0f, 6.0f, ease, tilt)
        .Join()
        .Value(0.0f, 1.0f, 6.0f, ease, pan)
        .Value(1.0f, 0.0f, 6.0f, ease, tilt)
        .Join()
        .Value(1.0f, 0.0f, 6.0f, ease, pan)
        .Value(0.0f, tilt0, 3.0f, ease, tilt)
        .Join()
        .Value(0.0f, pan0, 3.0f, ease, pan)
        .Wait(3.0f)
        .Loop();
}

}  // namespace Vessa
