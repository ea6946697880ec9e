#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A flat picture in the scene: in its object's xy plane or, as a billboard, always facing the camera.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    void Describe(Fields& fields) override;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

    /// Without one it shows its material's.
    Asset<Texture> texture;
    Color color = Color::white;
    Vector2 size{1.0f};
    bool billboard = false;

private:
    MaterialProperties look;
};

}  // namespace Engine
