/*
 * Brings an image to a given alpha, at once or by a linear tween, and then starts the caller's
 * callback as a routine.
 */
#include "ui/framework/BlackScreen.h"

#include "engine/canvas/Image.h"

namespace {

/// The wait lets the finished picture reach the screen before the caller's work stalls a frame.
Engine::Routine CallSoon(Engine::Action<> callback) {
    co_await Engine::Frames(2);
    callback();
}

}  // namespace

REGISTER_COMPONENT(BlackScreen);

void BlackScreen::Fade(float alpha, float seconds, Engine::Action<> onComplete) {
    const auto image = GetComponent<Engine::Image>();
    const auto finish = [this, image, alpha, onComplete = std::move(onComplete)] {
        image->SetAlpha(alpha);
        image->SetEnabled(alpha > 0.0f);
        if (onComplete) StartRoutine(CallSoon(onComplete));
    };

    // Touches switch when the fade begins, not when it ends: a fade in blocks them from the start,
    // a fade out lets them through at once.
    image->takesTouches = alpha > 0.0f;
    tweenFadeBlackScreen.Kill();
    if (seconds <= 0.0f) return finish();
    // An earlier fade to 0 left the image disabled, and it would stay unseen during this one.
    image->SetEnabled(true);
    tweenFadeBlackScreen.Start(*this)
        .To(image, &Engine::Image::color, image->color.WithAlpha(alpha), seconds, Engine::Ease::Linear)
        .OnComplete(finish);
}
