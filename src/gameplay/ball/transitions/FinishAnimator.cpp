#include "gameplay/ball/transitions/FinishAnimator.h"

#include "foundation/ball/VessaTarget.h"

namespace Vessa {
namespace {

constexpr float moveSeconds = 0.4f;
constexpr float levitateSeconds = 2.0f;  // each way
constexpr float levitateHeight = 0.05f;  // m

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
    vessaTarget->position = initialPosition + (finishPoint.position - initialPosition) * Math::Clamp01(value);
}

void FinishAnimator::SetTransitionLevitate(float value) {
    const Vector3 top = finishPoint.TransformPoint({0.0f, levitateHeight, 0.0f});
    vessaTarget->position = finishPoint.position + (top - finishPoint.position) * Math::Clamp01(value);
}

}  // namespace Vessa
