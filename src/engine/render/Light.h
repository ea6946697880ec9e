#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// A sun that shines along its object's forward axis. A camera draws with the one that lights most of its layers.
class Light final : public Roster<Light> {
public:
    void Describe(Fields& fields) override;

    /// Null when none reaches any of these layers.
    static const Light* For(LayerMask layers);

    Color color = Color::Hex(0xFFF2D9);
    float intensity = 0.55f;
    bool shadows = true;
    /// The share of all light that a shadow takes, though never any of the ambient light.
    float shadowStrength = 0.4f;
    LayerMask cullingMask = LayerMask::Everything();
};

}  // namespace Engine
