#pragma once

#include "engine/canvas/RectTransform.h"

/// Short ways to change a rectangle on a canvas.
namespace TelvaneX {

inline namespace RectTransformUtils {

/// Changes the pivot without moving the element.
inline void SetPivot(Engine::RectTransform& rectTransform, Vector2 newPivot) {
    const Vector2 scale(rectTransform.GetTransform().LocalScale());
    const Vector2 shift = (newPivot - rectTransform.Pivot()) * rectTransform.Size() * scale;
    const Vector3 position = rectTransform.GetTransform().LocalPosition();
    rectTransform.SetPivot(newPivot);
    rectTransform.GetTransform().SetLocalPosition(position + Vector3(shift, 0.0f));
}

}  // namespace RectTransformUtils

inline namespace RectTransformExtensions {

inline void SetAnchoredPositionX_(Engine::RectTransform& rectTransform, float x) {
    rectTransform.SetAnchoredX(x);
}

inline void SetAnchoredPositionY_(Engine::RectTransform& rectTransform, float y) {
    rectTransform.SetAnchoredY(y);
}

}  // namespace RectTransformExtensions

}  // namespace TelvaneX
