/*
 * Saves the slider's fields and turns its path's frames into surface points.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableSlider.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableSlider);

LevelSkinableSlider::LevelSkinableSlider()
    : SkinablePathItem({"Skinable Slider", nodeRezolution, "LevelSkinableSlider->RefreshPath: "}) {}

void LevelSkinableSlider::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    DescribePath(fields);
}

OrientedPoint LevelSkinableSlider::GetLocalSurfacePoint(int, Vector2 relativePosition) {
    const OrientedPoint frame = FrameAt(relativePosition.y);
    // Multiplied on the right, the turn is about the frame's own axes, so it holds wherever the
    // path bends.
    return {frame.position, frame.rotation * Math::Euler({-90.0f, 0.0f, 90.0f})};
}

}  // namespace Vessa
