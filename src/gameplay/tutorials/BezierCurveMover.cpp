/*
 * Runs a point, not the object itself, along the curve: each step of the tween stores t and the
 * position that belongs to it, for others to read.
 */
#include "gameplay/tutorials/BezierCurveMover.h"

#include "engine/scene/BezierCurve.h"

namespace Vessa {

REGISTER_COMPONENT(BezierCurveMover);

void BezierCurveMover::Describe(Engine::Fields& fields) {
    fields("pauseDuration", pauseDuration)("duration", duration)("ease", ease)("loops", loops)("loopType", loopType);
}

void BezierCurveMover::SetPositionAt(float t) {
    // Without a curve t still runs, but the point stays at the object's own position.
    if (!curve) curve = GetComponent<Engine::BezierCurve>();
    currentT = t;
    currentPosition = curve ? curve->GetPointAt(t) : GetTransform().Position();
}

void BezierCurveMover::StartAni() {
    ani.Start(*this)
        .Progress(duration, ease, [this](float t) { SetPositionAt(t); })
        .Wait(pauseDuration)
        .Loop(loops, loopType);
}

}  // namespace Vessa
