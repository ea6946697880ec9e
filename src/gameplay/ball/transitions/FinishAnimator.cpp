#include "gameplay/ball/transitions/FinishAnimator.h"

#include "foundation/ball/VessaTarget.h"

namespace Vessa {
namespace {

constexpr float moveSeconds = 0.4f;
constexpr float levitateSeconds = 2.0f;  // each way
constexpr float levitateHeight = 0.05f;  // m
/// A place more than a ball's height above the one where the ball finished, as on the race's podium, is reached over
/// the top: the glide arcs up by this share of the climb at its middle, over the places in front of it, and comes down
/// onto its own.
constexpr float hopShareOfClimb = 0.5f;
constexpr float hopFromClimb = 1.0f;  // m

}  // namespace

REGISTER_COMPONENT(FinishAnimator);

void FinishAnimator::Play() {
    playing = true;
    initialPosition = vessaTarget->position;
    move.Kill();
    levitate.Kill();
    move.Start(*this)
        .Value(0.0f, 1.0f, moveSeconds, Engine::Ease::OutCubic, [this](float value) { SetTransitionMove(value); })
        .OnComplete([this] {
            levitate.Start(*this)
                .Value(0.0f, 1.0f, levitateSeconds, Engine::Ease::InOutQuad,
                       [this](float value) { SetTransitionLevitate(value); })
                .Yoyo();
        });
}

void FinishAnimator::Stop() {
    if (!playing) return;
    playing = false;
    move.Kill();
    levitate.Kill();
}

void FinishAnimator::SetTransitionMove(float value) {
    const float v = Math::Clamp01(value);
    Vector3 position = initialPosition + (finishPoint.position - initialPosition) * v;
    const float climb = finishPoint.position.y - initialPosition.y;
    if (climb > hopFromClimb) position.y += hopShareOfClimb * climb * 4.0f * v * (1.0f - v);
    vessaTarget->position = position;
}

void FinishAnimator::SetTransitionLevitate(float value) {
    const Vector3 top = finishPoint.TransformPoint({0.0f, levitateHeight, 0.0f});
    vessaTarget->position = finishPoint.position + (top - finishPoint.position) * Math::Clamp01(value);
}

}  // namespace Vessa
