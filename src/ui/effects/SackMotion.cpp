/*
 * Loops a tween that waits a second, then swells the rect and shrinks it back twice, 1.8 s a
 * round.
 */
#include "ui/effects/SackMotion.h"

#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(SackMotion);

void SackMotion::Awake() {
    sizeStart = Engine::RectTransform::Of(Object()).Size();
}

void SackMotion::OnEnable() {
    constexpr Vector2 swelling{1.1f, 1.05f};
    constexpr float beat = 0.2f;  // s
    Engine::RectTransform& rect = Engine::RectTransform::Of(Object());
    // Disabling can kill the tween in mid-swell, so the size from Awake is restored first.
    rect.SetSize(sizeStart);
    sequence.Start(*this).Loop().Wait(1.0f);
    for (int wobble = 0; wobble < 2; ++wobble) {
        sequence.Resize(rect, sizeStart * swelling, beat, Engine::Ease::InSine)
            .Resize(rect, sizeStart, beat, Engine::Ease::OutSine);
    }
}
