/*
 * Runs two endless tweens, one swinging the z rotation between two angles, the other the image's
 * alpha between two values. Neither is kept in a field, so OnDisable ends them through their
 * owner, this component.
 */
#include "ui/effects/TimedChestRays.h"

#include "engine/canvas/Image.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(TimedChestRays);

void TimedChestRays::Describe(Engine::Fields& fields) {
    fields("angleFrom", angleFrom)("angleTo", angleTo)("angleDuration", angleDuration);
    fields("angleEase", angleEase)("alphaFrom", alphaFrom)("alphaTo", alphaTo);
    fields("alphaDuration", alphaDuration)("alphaEase", alphaEase);
}

void TimedChestRays::OnEnable() {
    const auto turn = [this](float t) {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Math::Lerp(angleFrom, angleTo, t)});
    };
    const auto glow = [this](float t) { GetComponent<Engine::Image>()->SetAlpha(Math::Lerp(alphaFrom, alphaTo, t)); };
    // Both start values are set at once, since the glow's tween may wait up to alphaDuration
    // before its first step.
    turn(0.0f);
    glow(0.0f);
    Engine::Tween(*this)
        .Progress(angleDuration, angleEase, turn)
        .Value(1.0f, 0.0f, angleDuration, angleEase, turn)
        .Loop();
    Engine::Tween(*this)
        .Delay(Engine::Random::Range(0.0f, alphaDuration))
        .Progress(alphaDuration, alphaEase, glow)
        .Value(1.0f, 0.0f, alphaDuration, alphaEase, glow)
        .Loop();
}
