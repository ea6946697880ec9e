/*
 * Blinks an image for as long as the component is enabled, through a looping tween that switches
 * the image off and on again every half second.
 */
#include "flow/home/UINotificationBadge.h"

#include "engine/canvas/Image.h"

REGISTER_COMPONENT(UINotificationBadge);

namespace {
constexpr float blinkSeconds = 0.5f;
}  // namespace

void UINotificationBadge::Describe(Engine::Fields& fields) {
    fields("image", image);
}

void UINotificationBadge::StartNotification() {
    // Kills a loop that may still be running, so that two loops never toggle the same image.
    StopNotification();
    if (!image) image = GetComponent<Engine::Image>();
    image->SetEnabled(true);
    tweenNotification = Engine::Tween(*this)
                            .Wait(blinkSeconds)
                            .Call([this] { image->SetEnabled(false); })
                            .Wait(blinkSeconds)
                            .Call([this] { image->SetEnabled(true); })
                            .Loop();
}

void UINotificationBadge::StopNotification() {
    tweenNotification.Kill();
    if (image) image->SetEnabled(false);
}
