// The steps of a tween that act on things on a canvas.

#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace Engine {
namespace {

// A target without a transform yields a null handle, which is passed on to Property as it is, so
// the callers here need no check of their own.
Ref<RectTransform> RectOf(Placed target) {
    if (!target.transform) return nullptr;
    return RectTransform::Of(target.transform->Object());
}

}  // namespace

// The group's alpha is a plain field, written through a member pointer with no setter in between.
Tween& Tween::Fade(Ref<CanvasGroup> target, float alpha, float seconds, Ease ease) {
    return To(target, &CanvasGroup::alpha, alpha, seconds, ease);
}

Tween& Tween::Fade(Ref<Graphic> target, float alpha, float seconds, Ease ease) {
    // Only the alpha is read and set, so a colour changed meanwhile keeps its red, green and blue.
    // Tint drives the whole color field instead, alpha included, so the two compete when they run
    // on one graphic together.
    return Property(
        target, [](Graphic& it) { return it.color.a; }, &Graphic::SetAlpha, alpha, seconds, ease);
}

Tween& Tween::Tint(Ref<Graphic> target, Color to, float seconds, Ease ease) {
    return To(target, &Graphic::color, to, seconds, ease);
}

Tween& Tween::Fill(Ref<Image> target, float amount, float seconds, Ease ease) {
    return To(target, &Image::fillAmount, amount, seconds, ease);
}

Tween& Tween::Anchor(Placed target, Vector2 to, float seconds, Ease ease) {
    return Property(RectOf(target), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds,
                    ease);
}

Tween& Tween::AnchorX(Placed target, float to, float seconds, Ease ease) {
    // Property needs a getter of the same type as the value it drives, so the position is narrowed
    // to the one float that SetAnchoredX takes.
    const auto get = [](RectTransform& it) { return it.AnchoredPosition().x; };
    return Property(RectOf(target), get, &RectTransform::SetAnchoredX, to, seconds, ease);
}

Tween& Tween::AnchorY(Placed target, float to, float seconds, Ease ease) {
    const auto get = [](RectTransform& it) { return it.AnchoredPosition().y; };
    return Property(RectOf(target), get, &RectTransform::SetAnchoredY, to, seconds, ease);
}

// The vector is the SizeDelta to end at, not an amount to add to the present one.
Tween& Tween::Resize(Placed target, Vector2 sizeDelta, float seconds, Ease ease) {
    return Property(RectOf(target), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds, ease);
}

}  // namespace Engine
