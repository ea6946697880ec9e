/*
 * Blinks an image with a looping tween that switches it off, on, off and on, one step every
 * blinkSeconds. Starting first ends any earlier blink.
 */
#include "ui/effects/UINotificationBadge.h"

#include "engine/canvas/Image.h"

namespace Vessa {

REGISTER_COMPONENT(UINotificationBadge);

void UINotificationBadge::Awake() {
    image = GetComponent<Engine::Image>();
}

void UINotificationBadge::StartNotification() {
    StopNotification();
    SetDot(true);
    tweenNotification.Start(*this);
    for (const bool shown : {false, true, false, true}) {
        tweenNotification.Wait(blinkSeconds).Call([this, shown] { SetDot(shown); });
    }
    tweenNotification.Loop();
}

void UINotificationBadge::StopNotification() {
    SetDot(false);
    tweenNotification.Kill();
}

void UINotificationBadge::SetDot(bool shown) {
    // The image is null until Awake has run, and a public call may come sooner.
    if (image) image->SetEnabled(shown);
}

}  // namespace Vessa
