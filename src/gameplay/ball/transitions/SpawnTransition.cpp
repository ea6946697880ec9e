/*
 * Tweens a ball's state onto `destination` along the arc its subclass supplies, writing only the
 * position; a missing ball is skipped.
 */
#include "gameplay/ball/transitions/SpawnTransition.h"

#include "engine/animation/Ease.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {
using Engine::Eased;

void SpawnTransition::Play() {
    playing = true;
    move.Start(*this).Value(0.0f, 1.0f, GetArc().seconds, Engine::Ease::Linear,
                            [this](float value) { SetTransitionValue(value); });
}

void SpawnTransition::Stop() {
    if (!playing) return;
    playing = false;
    move.Kill();
}

void SpawnTransition::SetTransitionValue(float value) {
    if (!vessaTarget) return;
    const Arc arc = GetArc();
    // Both eases are flat at the middle, so the halves join smoothly at the top; a rewind goes
    // from 10 up to 20 m, then down to 0.
    const float height = value < 0.5f ? Eased(arc.startHeight, arc.topHeight, 2.0f * value, Engine::Ease::OutSine)
                                      : Eased(arc.topHeight, 0.0f, 2.0f * (value - 0.5f), Engine::Ease::InSine);
    const float distance = Eased(arc.startDistance, 0.0f, value, Engine::Ease::InSine);
    vessaTarget->position = destination.position + destination.TransformDirection({0.0f, height, distance});
}

}  // namespace Vessa
