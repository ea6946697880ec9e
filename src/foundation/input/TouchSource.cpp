#include "foundation/input/TouchSource.h"

namespace TelvaneX {

void TouchSource::VerifyTouch(const Engine::Touch& touch, bool canceledCanTap) {
    const TouchInfo info = TouchInfo::Of(touch);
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
