#pragma once

#include "engine/canvas/Image.h"

/// An image whose left and right ends are cut at a slant.
class UIAngledImage final : public Engine::Image {
public:
    void Describe(Engine::Fields& fields) override;
    void SetColor(Color value);
    void Refresh() { SetMeshDirty(); }

private:
    struct Cut {
        /// How far in it reaches, unless it runs `fromCorner` at 45°.
        float size = 0.0f;
        bool fromCorner = true;
        /// It leans like "/".
        bool slashRight = true;
    };

    void BuildMesh(Engine::CanvasMesh& mesh) override;

    Color backgroundColor = Color::white;
    Cut left;
    Cut right;
};

/// A slanted bar that fills from the left.
class UIAngledProgress final : public Engine::Graphic {
public:
    void Describe(Engine::Fields& fields) override;
    void Refresh() { SetMeshDirty(); }

    float fillValue = 0.3f;

private:
    void BuildMesh(Engine::CanvasMesh& mesh) override;
    [[nodiscard]] bool HasLookChanged() const override { return fillValue != builtFillValue; }

    Color backgroundColor{0.5f, 0.5f, 0.5f};
    Color fillColor{0.0f, 1.0f, 1.0f};
    float builtFillValue = -1.0f;
};
