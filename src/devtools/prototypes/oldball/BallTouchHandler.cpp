/*
 * Polls the input once a frame and turns it into begin, move and end events that any listener can
 * subscribe to without holding the component. Update first drops a touch that began on the panel,
 * then samples the first finger into the history, raises the events, and last rechecks whether the
 * touch can still be a short tap. Listeners therefore see a history that already includes the
 * current frame. Fingers come before the mouse, which is read only while there are no touches.
 * Event positions are screen pixels with z at zero.
 */
#include "devtools/prototypes/oldball/BallTouchHandler.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/runtime/PerRun.h"

namespace Vessa::OldBall {
namespace {

// Shared by the static functions and the component, so that listeners and the idle clock don't
// depend on an instance.
struct TouchEvents {
    BallTouchHandler::OneTouchEventHandler oneBegin, oneMove, oneEnd;
    BallTouchHandler::TwoTouchEventHandler twoBegin, twoMove, twoEnd;
    double idleSince = 0.0;
};

TouchEvents& Events() {
    return Engine::PerRun<TouchEvents>();
}

float Now() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

Vector3 Flat(const Vector2& point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

REGISTER_COMPONENT(BallTouchHandler);

// clang-format off
BallTouchHandler::OneTouchEventHandler& BallTouchHandler::OneTouchBeginEvent() { return Events().oneBegin; }
BallTouchHandler::OneTouchEventHandler& BallTouchHandler::OneTouchMoveEvent() { return Events().oneMove; }
BallTouchHandler::OneTouchEventHandler& BallTouchHandler::OneTouchEndEvent() { return Events().oneEnd; }
BallTouchHandler::TwoTouchEventHandler& BallTouchHandler::TwoTouchBeginEvent() { return Events().twoBegin; }
BallTouchHandler::TwoTouchEventHandler& BallTouchHandler::TwoTouchMoveEvent() { return Events().twoMove; }
BallTouchHandler::TwoTouchEventHandler& BallTouchHandler::TwoTouchEndEvent() { return Events().twoEnd; }
// The Fire functions only call the listeners. A caller that raises an event by hand leaves the
// idle clock, the history and the gesture state as they were.
void BallTouchHandler::FireOneTouchBegin(const Vector3& touchPosition) { Events().oneBegin(touchPosition); }
void BallTouchHandler::FireOneTouchMove(const Vector3& touchPosition) { Events().oneMove(touchPosition); }
void BallTouchHandler::FireOneTouchEnd(const Vector3& touchPosition) { Events().oneEnd(touchPosition); }
void BallTouchHandler::FireTwoTouchBegin(const Vector3& touchPosition, float touchDistance) { Events().twoBegin(touchPosition, touchDistance); }
void BallTouchHandler::FireTwoTouchMove(const Vector3& touchPosition, float touchDistance) { Events().twoMove(touchPosition, touchDistance); }
void BallTouchHandler::FireTwoTouchEnd(const Vector3& touchPosition, float touchDistance) { Events().twoEnd(touchPosition, touchDistance); }
// clang-format on

float BallTouchHandler::GetIdleTime() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup() - Events().idleSince);
}

void BallTouchHandler::Describe(Engine::Fields& fields) {
    fields("tapTimeLimit", tapTimeLimit)("tapMagnitudeLimit", tapMagnitudeLimit);
}

void BallTouchHandler::Start() {
    Events().idleSince = Engine::Time::RealtimeSinceStartup();
    // One finger at most from now on: the first keeps steering whatever comes down beside it, and two-finger events
    // come only from the right mouse button.
    Engine::Input::SetMultiTouch(false);
    // Scaled in place, so with a ratio of 2 a limit of 10 becomes 20 pixels. A value assigned
    // after this point is taken as raw pixels.
    tapMagnitudeLimit *= UtilsOld::GetDPIratio();
}

void BallTouchHandler::OnDestroy() {
    // The switch belongs to the whole input system, so turning it off in Start would otherwise
    // outlast this component.
    Engine::Input::SetMultiTouch(true);
}

void BallTouchHandler::Update() {
    const auto touches = Engine::Input::Touches();
    // Decided only at the moment the first finger lands: one that lands elsewhere and slides over
    // the panel later keeps raising events.
    if (!touches.empty() && touches[0].phase == Engine::TouchPhase::Began) {
        touchOnPanel = Engine::Gui::Covers(touches[0].position);
    }
    if (touchOnPanel) {
        // The frame in which the finger lifts is swallowed too, so listeners get no end for a
        // touch whose beginning they never saw.
        if (touches.empty() || touches[0].IsOver()) touchOnPanel = false;
        return;
    }
    Sample();
    const float now = Now();
    if (Engine::Input::Touches().empty()) {
        RaiseWithoutTouches(now);
    } else {
        RaiseWithTouches(now);
    }
    // Written after the events are raised, because RaiseWithTouches compares it with the current
    // count to tell a new pair of fingers from a continuing one.
    previousNumberOfTouches = static_cast<int>(Engine::Input::Touches().size());
    CheckTap();
    idleTime = GetIdleTime();
}

void BallTouchHandler::Sample() {
    const UtilsOld::TouchState state = UtilsOld::getTouchState(0);
    if (state == UtilsOld::TouchState::touchNone) return;
    const Vector2 position = UtilsOld::getTouchPositionVector2(0);
    const float time = Engine::Time::Now();
    // Carries the start of the touch in progress; the begin case below replaces it with this
    // sample's own place and time.
    TouchDetails sample(position, time, lastTouchStartPoint, lastTouchStartTime, state);
    switch (state) {
        case UtilsOld::TouchState::touchBegin:
            lastTouchStartPoint = position;
            lastTouchStartTime = time;
            sample.startPoint = position;
            sample.startTime = time;
            isScreenTouched = true;
            Append(sample);
            // The only place that arms the flag. CheckTap can only clear it, so a touch that has
            // once failed as a tap can't become one again.
            if (Engine::Input::Touches().size() == 1 || Engine::Input::GetMouseButton(Engine::MouseButton::Left)) {
                shortTapPossible = true;
            }
            break;
        case UtilsOld::TouchState::touchEnd:
            isScreenTouched = false;
            // The last known place, not where the finger let go.
            sample.point = lastTouch.point;
            Append(sample);
            break;
        case UtilsOld::TouchState::touchMove:
            isScreenTouched = true;
            Append(sample);
            break;
        default: break;
    }
}

void BallTouchHandler::Append(const TouchDetails& sample) {
    // Making room first keeps the history at historyLength samples or fewer, oldest at the front.
    if (lastTouches.size() >= historyLength) lastTouches.pop_front();
    lastTouches.push_back(sample);
    lastTouch = sample;
}

void BallTouchHandler::RaiseWithoutTouches(float now) {
    TouchEvents& events = Events();
    // The fingers are gone, so the pair ends at its last known midpoint and distance. Clearing the
    // state makes this happen once.
    if (handeledTouches == 2) {
        FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
        handeledTouches = 0;
    }
    const Vector3 mouse = Flat(Engine::Input::MousePosition());
    using Engine::MouseButton;
    // The press is tested before the held state, so a frame in which both are true raises a begin
    // and no move. The right button has its own chain below, and both buttons can raise events in
    // one frame.
    if (Engine::Input::GetMouseButtonDown(MouseButton::Left)) {
        FireOneTouchBegin(mouse);
        events.idleSince = now;
    } else if (Engine::Input::GetMouseButton(MouseButton::Left)) {
        FireOneTouchMove(mouse);
        events.idleSince = now;
    } else if (Engine::Input::GetMouseButtonUp(MouseButton::Left)) {
        FireOneTouchEnd(mouse);
        events.idleSince = now;
    }
    if (Engine::Input::GetMouseButtonDown(MouseButton::Right)) {
        FireTwoTouchBegin(mouse, 0.0f);
        events.idleSince = now;
    } else if (Engine::Input::GetMouseButton(MouseButton::Right)) {
        FireTwoTouchMove(mouse, 0.0f);
        events.idleSince = now;
    } else if (Engine::Input::GetMouseButtonUp(MouseButton::Right)) {
        FireTwoTouchEnd(mouse, 0.0f);
        events.idleSince = now;
    }
}

void BallTouchHandler::RaiseWithTouches(float now) {
    Events().idleSince = now;
    const auto touches = Engine::Input::Touches();
    if (touches.size() == 1) {
        // The pair is closed before the remaining finger raises anything, so two-finger listeners
        // are done first.
        if (handeledTouches == 2) FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
        const Engine::Touch& touch = touches[0];
        const Vector3 position = Flat(touch.position);
        switch (touch.phase) {
            case Engine::TouchPhase::Began: FireOneTouchBegin(position); break;
            case Engine::TouchPhase::Moved: FireOneTouchMove(position); break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled: FireOneTouchEnd(position); break;
            // A resting finger raises nothing, but it still counts as input for the idle clock and
            // stays recorded as the current gesture.
            case Engine::TouchPhase::Stationary: break;
        }
        handeledTouches = 1;
        previousTouchPosition = position;
        previousTouchDistance = 0.0f;
    } else if (touches.size() == 2) {
        if (handeledTouches == 1) FireOneTouchEnd(previousTouchPosition);
        // Fingers at (100, 200) and (300, 200) give the midpoint (200, 200) and a distance of 200.
        const Vector3 midpoint = Flat((touches[0].position + touches[1].position) * 0.5f);
        const float distance = glm::distance(touches[0].position, touches[1].position);
        // Going from three fingers back to two also begins a new gesture, since the branch for
        // three or more has already ended the old one.
        if (previousNumberOfTouches == 2) {
            FireTwoTouchMove(midpoint, distance);
        } else {
            FireTwoTouchBegin(midpoint, distance);
        }
        previousTouchPosition = midpoint;
        previousTouchDistance = distance;
        handeledTouches = 2;
    } else {
        // Three or more fingers are no gesture here: whatever was running ends at its last place,
        // and the cleared state keeps the end from repeating while they stay down.
        if (handeledTouches == 2) {
            FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
        } else if (handeledTouches == 1) {
            FireOneTouchEnd(previousTouchPosition);
        }
        handeledTouches = 0;
        previousTouchPosition = Math::zero;
        previousTouchDistance = 0.0f;
    }
}

void BallTouchHandler::CheckTap() {
    if (!shortTapPossible) return;
    // A lifted finger is still listed in the frame that reports its end, so the flag survives that
    // frame and falls once the list is empty.
    if (Engine::Input::Touches().size() != 1 && !Engine::Input::GetMouseButton(Engine::MouseButton::Left)) {
        shortTapPossible = false;
    } else if (lastTouch.time - lastTouch.startTime >= tapTimeLimit) {
        shortTapPossible = false;
    } else if (glm::distance(lastTouch.startPoint, lastTouch.point) > tapMagnitudeLimit) {
        shortTapPossible = false;
    }
}

}  // namespace Vessa::OldBall
