/*
 * Steps to the next sprite once enough unscaled time has gathered, so scaled time has no hold on
 * it.
 */
#include "ui/widgets/SpritesheetAnimation.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"

REGISTER_COMPONENT(SpritesheetAnimation);

void SpritesheetAnimation::Describe(Engine::Fields& fields) {
    fields("fps", fps)("sprites", sprites);
}

void SpritesheetAnimation::Update() {
    timer += Engine::Time::UnscaledDeltaTime();
    // At 8 fps a sprite stays for at least 0.125 seconds.
    if (timer * fps < 1.0f) return;
    // Time beyond that is dropped, so an update moves on by one sprite at most, even after a long
    // frame.
    timer = 0.0f;
    ShowSprite(currentSprite + 1);
}

void SpritesheetAnimation::ShowSprite(std::size_t index) {
    if (sprites.empty()) return;
    // The remainder leads from the last sprite back to the first; the check above keeps the
    // divisor from being zero.
    currentSprite = index % sprites.size();
    GetComponent<Engine::Image>()->sprite = sprites[currentSprite];
}
