#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Recolours the picture through a lookup texture, after the camera on its object has drawn.
class ColorGrading final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The "lookup" pattern makes one.
    Asset<Texture> lookupTexture;
    /// 0 shows the graded picture, 1 the plain one.
    float blendAmount = 0.0f;
};

}  // namespace Engine
