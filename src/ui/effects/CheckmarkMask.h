#pragma once

#include "engine/canvas/Graphic.h"

/// A check mark that draws itself: the first stroke in the first half of `animationPercent`, the second in the rest.
/// With a `sprite`, the strokes are windows on that picture.
class CheckmarkMask final : public Engine::Graphic {
public:
    void Describe(Engine::Fields& fields) override;

    float animationPercent = 0.0f;  // 0..1

private:
    /// Corners in order round the stroke.
    using Quad = std::array<Vector2, 4>;

    struct Stroke {
        Quad start;
        Quad end;
    };

    void BuildMesh(Engine::CanvasMesh& mesh) override;
    [[nodiscard]] bool HasLookChanged() const override { return animationPercent != builtPercent; }
    void AddStroke(Engine::CanvasMesh& mesh, const Stroke& stroke, float progress) const;

    Engine::Asset<Engine::Sprite> sprite;
    Stroke first;
    Stroke second;
    float builtPercent = -1.0f;
};
