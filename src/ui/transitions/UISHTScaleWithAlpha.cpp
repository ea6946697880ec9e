/*
 * Adds growth, and optionally movement from a point, to the fade by extending Apply.
 */
#include "ui/transitions/UISHTScaleWithAlpha.h"

REGISTER_COMPONENT(UISHTScaleWithAlpha);
REGISTER_COMPONENT(UISHTScaleWithAlphaFromPoint);

void UISHTScaleWithAlpha::Apply(float value) {
    UISHTAlpha::Apply(value);
    // Unlike alpha, the scale is not clamped: a value of 1.1 shows at 110%.
    GetTransform().SetLocalScale({value, value, 1.0f});
}

void UISHTScaleWithAlphaFromPoint::SetStartPosition(const Vector3& position) {
    // Init sets both positions, so run later it would overwrite the point given here.
    EnsureInitialized();
    startPosition = position;
}

void UISHTScaleWithAlphaFromPoint::Init() {
    UISHTScaleWithAlpha::Init();
    startPosition = finalPosition = GetTransform().LocalPosition();
}

void UISHTScaleWithAlphaFromPoint::Apply(float value) {
    UISHTScaleWithAlpha::Apply(value);
    GetTransform().SetLocalPosition(Math::Lerp(startPosition, finalPosition, value));
}
