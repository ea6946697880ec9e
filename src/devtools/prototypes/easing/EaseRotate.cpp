/*
 * Plays a looping rest and eased turn, and lists the angles of one round as text. The button in
 * OnGui and the scene both work through doRefresh, which Update clears before it restarts the
 * animation and rewrites the list, so changed durations or easing show after a refresh.
 */
#include "devtools/prototypes/easing/EaseRotate.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(EaseRotate);

void EaseRotate::Describe(Engine::Fields& fields) {
    fields("doRefresh", doRefresh)("pauseDuration", pauseDuration)("rotateDuration", rotateDuration)(
        "easingFunction", easingFunction)("outputInterval", outputInterval)("output", output);
}

void EaseRotate::Update() {
    if (!doRefresh) return;
    doRefresh = false;
    PlayAnimation();
    UpdateOutput();
}

void EaseRotate::PlayAnimation() {
    // The running sequence ends before a new one starts, so two do not turn the object at once. A
    // duration of 0 leaves its part out.
    sequence.Kill();
    GetTransform().SetLocalRotation(Math::identity);
    sequence.Start(*this);
    if (pauseDuration > 0) sequence.Wait(pauseDuration);
    if (rotateDuration > 0) {
        sequence.Progress(rotateDuration, easingFunction, [this](float value) { SetTransition(value); });
    }
    sequence.Loop(Engine::Tween::forever, Engine::LoopType::Restart).Play();
}

void EaseRotate::SetTransition(float value) {
    // A value of 0.25 stands for 90 degrees.
    GetTransform().SetLocalEulerAngles({0, 360 * value, 0});
}

void EaseRotate::UpdateOutput() {
    output.clear();
    // A step of 0 or less would never reach the end of the turn.
    if (rotateDuration <= 0.0001f || outputInterval <= 0) return;
    output = "Angles:";
    const float end = pauseDuration + rotateDuration;
    for (int k = 0;; ++k) {
        // Multiplying instead of adding up keeps rounding errors from growing. With a rest and a
        // turn of 1 s each and steps of 0.5 s, the times run from 0 to 2, and 1.5 s is half of the
        // turn, about 180 degrees with InOutSine.
        const float t = static_cast<float>(k) * outputInterval;
        if (t > end) break;
        output += t < pauseDuration
                      ? "\n0"
                      : fmt::format("\n{:.6f}",
                                    Engine::Eased(0.0f, 360.0f, (t - pauseDuration) / rotateDuration, easingFunction));
    }
}

void EaseRotate::OnGui() {
    using namespace Engine;
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(std::round(screen.y * 0.02f));
    if (Gui::Button({screen.x * 0.05f, screen.y * 0.04f, screen.x * 0.4f, screen.y * 0.06f}, "Refresh")) {
        // The work waits for the next Update.
        doRefresh = true;
    }
    Gui::Label({screen.x * 0.05f, screen.y * 0.12f, screen.x * 0.4f, screen.y * 0.84f}, output,
               {.background = Color::Hex(0x101830, 0.8f)});
}
