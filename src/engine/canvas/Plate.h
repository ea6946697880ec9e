#pragma once

#include "engine/canvas/Sprite.h"

namespace Engine {

/// A sprite of any size and shape for buttons and panels: a rounded face with a gradient, a gloss and a rim, which
/// stands on a lip and casts a shadow. Lengths are canvas units.
class Plate final : public Sprite {
public:
    void Describe(Fields& fields);
    void Draw(CanvasMesh& mesh, const Rect& rect, Color color, std::optional<float> cornerRadius) const override;

private:
    void DrawGloss(CanvasMesh& mesh, const Rect& face, float corner, Color color) const;

    Color top = Color::white;
    std::optional<Color> bottom;
    float radius = 32.0f;
    Color lip = Color::clear;
    float lipHeight = 0.0f;
    /// The shadow falls below the rectangle; everything else lies inside it.
    Color shadow = Color::clear;
    float shadowHeight = 0.0f;
    Color rim = Color::white;
    float rimWidth = 0.0f;
    /// The opacity of the highlight.
    float gloss = 0.0f;
};

}  // namespace Engine
