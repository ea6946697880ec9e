/*
 * Runs a looping tween that moves an image by targetOffset while it sways, fades and shrinks,
 * within a cycle of fixed length. Awake records the resting position from which SetProgress
 * measures. Each round ends in Reset, which hides the image and draws a new sway phase, but the
 * start time is drawn once per enabling.
 */
#include "ui/effects/PlusParticle.h"

#include "engine/canvas/Image.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(PlusParticle);

void PlusParticle::Describe(Engine::Fields& fields) {
    fields("targetOffset", targetOffset)("cycleDuration", cycleDuration)("delay", delay);
    fields("speed", speed);
}

using Engine::Ease;

void PlusParticle::Awake() {
    image = GetComponent<Engine::Image>();
    posStart = image->GetRectTransform().AnchoredPosition();
}

void PlusParticle::OnEnable() {
    constexpr float fadeSeconds = 0.2f;
    Reset();
    // A height of 150 at speed 100 takes 1.5 s.
    const float travel = Math::Clamp(targetOffset.y / speed, 0.0f, cycleDuration);
    // The upper bound leaves room for the whole travel: with a cycle of 3 s and 1.5 s of travel,
    // the start is at most 1.5 s.
    const float start = Math::Clamp(delay + Engine::Random::Range(-1.0f, 1.0f), 0.0f, cycleDuration - travel);
    sequence.Start(*this)
        .At(start)
        .Progress(travel, Ease::Linear, [this](float progress) { SetProgress(progress); })
        .Join()
        .Fade(image, 1.0f, fadeSeconds, Ease::InSine)
        .From(0.0f)
        .Join()
        .Scale(image, 1.0f, 0.3f, Ease::Linear)
        .From(0.8f)
        .At(start + fadeSeconds)
        .Scale(image, 0.5f, travel - fadeSeconds, Ease::Linear)
        .From(1.0f)
        .At(start + travel - fadeSeconds)
        .Fade(image, 0.0f, fadeSeconds, Ease::OutSine)
        .From(1.0f)
        .At(cycleDuration)
        .Call([this] { Reset(); })
        .Loop();
}

void PlusParticle::Reset() {
    swayPhase = Math::pi * Engine::Random::Value();
    SetProgress(0.0f);
    GetTransform().SetLocalScale(0.0f);
    image->SetAlpha(0.0f);
}

void PlusParticle::SetProgress(float progress) {
    const float sway = 10.0f * std::sin(3.0f * (Engine::Time::Now() + swayPhase));
    image->GetRectTransform().SetAnchoredPosition(posStart + targetOffset * progress + Vector2(sway, 0.0f));
}
