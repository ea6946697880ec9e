#include "foundation/input/TouchSource.h"

namespace TelvaneX {

void TouchSource::VerifyTouch(const Engine::Touch& touch, bool canceledCanTap) {
    const TouchInfo info = TouchInfo::Of(touch);
    // A cancelled finger ends too, though it is never a tap: a listener that follows it, such as the steering, would
    // otherwise hold on to a finger that has gone until another one took its id.
    if (touch.IsOver()) {
        const bool wasTap = taps.ReleaseFinger(touch);
        if (wasTap && (touch.phase == Engine::TouchPhase::Ended || canceledCanTap)) OnTouchTap(info);
        OnTouchEnd(info);
    } else if (touch.phase == Engine::TouchPhase::Began) {
        taps.Press(touch.fingerId, touch.position);
        OnTouchBegin(info);
    } else {
        OnTouchDrag(info);
    }
}

}  // namespace TelvaneX
