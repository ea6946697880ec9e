#pragma once

#include <deque>

#include "devtools/prototypes/oldball/OldUtils.h"
#include "engine/scene/Component.h"

namespace Vessa::OldBall {

/// One sample of the first finger.
struct TouchDetails {
    TouchDetails() = default;
    TouchDetails(Vector2 point, float time, Vector2 startPoint, float startTime, UtilsOld::TouchState phase)
        : point(point), time(time), startPoint(startPoint), startTime(startTime), phase(phase) {}

    Vector2 point{0.0f};
    float time = 0.0f;  // s of game time
    Vector2 startPoint{0.0f};
    float startTime = 0.0f;
    UtilsOld::TouchState phase = UtilsOld::TouchState::touchNone;
};

/// The old ball's touch source: once a frame it turns the fingers, or the mouse, into one- and two-finger events in
/// screen pixels, and keeps a short history of the first finger.
class BallTouchHandler final : public Engine::Component {
public:
    using OneTouchEventHandler = Engine::Event<Vector3>;
    using TwoTouchEventHandler = Engine::Event<Vector3, float>;

    static OneTouchEventHandler& OneTouchBeginEvent();
    static OneTouchEventHandler& OneTouchMoveEvent();
    static OneTouchEventHandler& OneTouchEndEvent();
    static TwoTouchEventHandler& TwoTouchBeginEvent();
    static TwoTouchEventHandler& TwoTouchMoveEvent();
    static TwoTouchEventHandler& TwoTouchEndEvent();
    static void FireOneTouchBegin(const Vector3& touchPosition);
    static void FireOneTouchMove(const Vector3& touchPosition);
    static void FireOneTouchEnd(const Vector3& touchPosition);
    static void FireTwoTouchBegin(const Vector3& touchPosition, float touchDistance);
    static void FireTwoTouchMove(const Vector3& touchPosition, float touchDistance);
    static void FireTwoTouchEnd(const Vector3& touchPosition, float touchDistance);

    /// Seconds of real time since the last input.
    static float GetIdleTime();

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] const std::deque<TouchDetails>& LastTouches() const { return lastTouches; }
    [[nodiscard]] bool ShortTapPossible() const { return shortTapPossible; }
    [[nodiscard]] bool IsScreenTouched() const { return isScreenTouched; }
    [[nodiscard]] float IdleTime() const { return idleTime; }
    [[nodiscard]] int HandeledTouches() const { return handeledTouches; }

    float tapTimeLimit = 0.4f;        // s
    float tapMagnitudeLimit = 10.0f;  // px, scaled by the screen's density on the first frame

private:
    static constexpr std::size_t historyLength = 21;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Sample();
    void Append(const TouchDetails& sample);
    void RaiseWithoutTouches(float now);
    void RaiseWithTouches(float now);
    void CheckTap();

    bool isScreenTouched = false;
    Vector2 lastTouchStartPoint{0.0f};
    float lastTouchStartTime = 0.0f;
    TouchDetails lastTouch;
    std::deque<TouchDetails> lastTouches;
    bool shortTapPossible = false;
    float idleTime = 0.0f;
    int previousNumberOfTouches = 0;
    /// 0 nothing, 1 a one-finger touch, 2 a two-finger touch.
    int handeledTouches = 0;
    Vector3 previousTouchPosition{0.0f};
    float previousTouchDistance = 0.0f;
    /// A finger that came down on the developers' panel belongs to it, not to the ball.
    bool touchOnPanel = false;
};

}  // namespace Vessa::OldBall
