#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/Rect.h"

namespace Engine {

class Texture;

/// A texture on a canvas, seen through a window onto it. The window is in fractions of the texture and may reach past
/// its edges where the texture repeats, so moving it scrolls the picture round.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// Without one nothing is drawn.
    Asset<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

protected:
    void BuildMesh(CanvasMesh& mesh) override;
    [[nodiscard]] bool HasLookChanged() const override { return builtTexture != texture || builtUv != uvRect; }

private:
    Asset<Texture> builtTexture;
    Rect builtUv;
};

}  // namespace Engine
