/*
 * Picks a scale between two by where the screen's shape lies between two aspects, once on awaking,
 * and then by default removes itself but not its object.
 */
#include "ui/widgets/TransformAspectScaler.h"

#include "engine/device/Screen.h"

REGISTER_COMPONENT(TransformAspectScaler);

void TransformAspectScaler::Describe(Engine::Fields& fields) {
    fields("aspectFrom", aspectFrom)("aspectTo", aspectTo)("scaleFrom", scaleFrom);
    fields("scaleTo", scaleTo)("destroyAfter", destroyAfter);
}

void TransformAspectScaler::Awake() {
    const Vector2 screen = Engine::Screen::Size();
    // With the defaults 16:9 gives 1, 4:3 gives 0.75, and 14:9, halfway between them, 0.875.
    GetTransform().SetLocalScale(
        Math::Lerp(scaleFrom, scaleTo, Math::InverseLerp(aspectFrom, aspectTo, screen.x / screen.y)));
    if (destroyAfter) Engine::Destroy(*this);
}
