#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Vessa {

/// The view of a crate's skin, a piece of furniture or the like: the largest that fits the crate's width and height
/// without changing its shape.
class SkinCrate : public SkinView {
public:
    void Describe(Engine::Fields& fields) override;
    /// The uniform scale for that width and height.
    float ScaleFor(const Vector2& size) const;
    void SetSize(const Vector2& size) { ResetPose(Vector3(ScaleFor(size))); }

    /// The model's own width and height.
    Vector2 initialSize{1.0f, 1.0f};
};

}  // namespace Vessa
