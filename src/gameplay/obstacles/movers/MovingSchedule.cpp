/*
 * A small state machine that times one action after another. Reset chooses the first action, Step
 * measures the time since the action began and, when it is over, hands on to the next through
 * BeginMove and EndMove. The direction turns only in a yoyo, at the end of a rest or straight
 * after a move that has none. Step returns linear progress; easing is a separate call that the
 * owner makes.
 */
#include "gameplay/obstacles/movers/MovingSchedule.h"

#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Vessa {

void MovingSchedule::Describe(Engine::Fields& fields) {
    fields("startDelay", startDelay)("startDirection", startDirection)("startT", startT)("loopType", loopType);
    fields("forwardDuration", forwardDuration)("forwardCurve", forwardCurve)("forwardPause", forwardPause);
    fields("backwardsDuration", backwardsDuration)("backwardsCurve", backwardsCurve)("backwardsPause", backwardsPause);
}

// Clamped on both sides of the curve: a progress of 1.01 counts as the end of the move, and a
// curve that swings past its ends cannot push the result off the path.
float MovingSchedule::Eased(float t, int direction) const {
    return Math::Clamp(LevelEditorShared::Curve::GetValue(Math::Clamp(t, 0.0f, 1.0f), Curve(direction), 0.0f), 0.0f,
                       1.0f);
}

void MovingSchedule::Reset() {
    isActive = false;
    currentT = currentStartT = startT;
    currentDirection = startDirection;
    actionStartTime = -1.0f;
    // With no time for either direction there is nothing to play, so the endless action keeps Step
    // from handing over at full rate. One positive duration is enough to run; the other move is
    // then over in a single step.
    if (forwardDuration <= 0.0f && backwardsDuration <= 0.0f) {
        action = ActionType::none;
        actionDuration = std::numeric_limits<float>::max();
    } else if (startDelay > 0.0f) {
        action = ActionType::delay;
        actionDuration = startDelay;
    } else if (startT < 1.0f) {
        action = ActionType::move;
        currentStartT = startT;
        // Only the rest of the move is timed: startT 0.25 with a duration of 4 s leaves 3 s, and
        // Step spreads the remaining 0.75 over them.
        actionDuration = (1.0f - startT) * Duration(startDirection);
    } else {
        // A startT of 1 or more means that the first move is already done, so the schedule opens
        // with its rest or with the move after it.
        EndMove();
    }
}

std::optional<MovingSchedule::Progress> MovingSchedule::Step(float now, float step) {
    if (step < shortestStep || !isActive) return std::nullopt;
    if (actionStartTime < 0.0f) actionStartTime = now;
    std::optional<Progress> progress;
    if (action == ActionType::move) {
        const float elapsed = now - actionStartTime;
        // A move that takes no time is over as soon as it begins.
        const float share = actionDuration > 0.0f ? elapsed / actionDuration : 1.0f;
        currentT = currentStartT + (1.0f - currentStartT) * share;
        progress = Progress{currentT, currentDirection};
    }
    // An action ends on the step nearest to its due time. With steps of 0.02 s, a move of 1 s ends
    // once 0.99 s have passed, so its last progress may fall a little short of 1 or beyond it.
    if (now - actionStartTime - actionDuration < -0.5f * step) return progress;
    actionStartTime = now;
    switch (action) {
        case ActionType::pause:
            // The turn waits for the end of the rest, because the rest's length was taken from the
            // direction of the move before it.
            if (loopType == LoopType::yoyo) currentDirection = -currentDirection;
            BeginMove(0.0f);
            break;
        case ActionType::move: EndMove(); break;
        case ActionType::delay:
            if (startT < 1.0f) {
                BeginMove(startT);
                // Must follow BeginMove, which has just set the duration of a whole move.
                actionDuration = (1.0f - startT) * Duration(startDirection);
            } else {
                EndMove();
            }
            break;
        case ActionType::none: break;
    }
    return progress;
}

void MovingSchedule::BeginMove(float fromT) {
    action = ActionType::move;
    currentStartT = fromT;
    actionDuration = Duration(currentDirection);
}

void MovingSchedule::EndMove() {
    if (Pause(currentDirection) > 0.0f) {
        action = ActionType::pause;
        actionDuration = Pause(currentDirection);
        return;
    }
    if (loopType == LoopType::yoyo) currentDirection = -currentDirection;
    BeginMove(0.0f);
}

}  // namespace Vessa
