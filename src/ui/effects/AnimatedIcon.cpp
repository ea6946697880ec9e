/*
 * Steps through the sprites on game time, at most one frame per update, and falls back to Static
 * on returning to the first.
 */
#include "ui/effects/AnimatedIcon.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"

REGISTER_COMPONENT(AnimatedIcon);

void AnimatedIcon::Describe(Engine::Fields& fields) {
    fields("targetImage", targetImage)("sprites", sprites)("fps", fps);
}

void AnimatedIcon::SetState(State value) {
    state = value;
    runningDirection = 1;
    SetSprite(0);
}

void AnimatedIcon::SetSprite(int index) {
    if (index < 0 || index >= std::ssize(sprites)) return;
    lastFrameIndex = index;
    // Restarts the wait, so a frame set from outside also stays for its full time.
    lastChangeTime = Engine::Time::Now();
    if (targetImage) targetImage->sprite = sprites[static_cast<std::size_t>(index)];
}

void AnimatedIcon::SetColor(Color color) {
    if (targetImage) targetImage->color = color;
}

void AnimatedIcon::Update() {
    if (state == State::Static || sprites.empty() || (Engine::Time::Now() - lastChangeTime) * fps < 1.0f) return;
    const int count = static_cast<int>(sprites.size());
    // Four frames run 0, 1, 2, 3, 0 for Once and 0, 1, 2, 3, 2, 1, 0 for Yoyo. Adding count keeps
    // the remainder from going negative.
    SetSprite((lastFrameIndex + runningDirection + count) % count);
    if (lastFrameIndex == 0) {
        SetState(State::Static);
    } else if (state == State::Yoyo && lastFrameIndex == count - 1) {
        runningDirection = -1;
    }
}
