/*
 * Moves the image's tile offset on by speed times the frame's time on every update, in scaled or
 * unscaled time.
 */
#include "ui/widgets/OffsetMovingImage.h"

#include "engine/canvas/Image.h"

REGISTER_COMPONENT(OffsetMovingImage);

void OffsetMovingImage::Describe(Engine::Fields& fields) {
    fields("speed", speed)("useUnscaledTime", useUnscaledTime);
}

void OffsetMovingImage::Update() {
    Vector2& offset = GetComponent<Engine::Image>()->tileOffset;
    // Keeping only the fraction holds the offset from 0 up to 1 however long it runs. A negative
    // speed wraps too: -0.25 becomes 0.75.
    offset =
        glm::fract(offset + speed * (useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime()));
}
