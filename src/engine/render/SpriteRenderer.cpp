/*
 * Draws one quad, placed by the object's transform or turned to the view, and tints or textures it
 * through overrides so that the shared material is left alone.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Mesh.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

SpriteRenderer::SpriteRenderer() : Renderer(Material::DefaultUnlit()) {
    castShadows = false;
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("texture", texture)("color", color)("size", size)("billboard", billboard);
}

Bounds SpriteRenderer::WorldBounds() const {
    // The diagonal covers the picture however it is turned, as a billboard turns with each view: 3
    // by 4 gives 5.
    const float diagonal = Math::length(size * Vector2(GetTransform().LossyScale()));
    return Bounds::Around(GetTransform().Position(), Vector3(diagonal));
}

void SpriteRenderer::Collect(DrawList& list) {
    const Transform& transform = GetTransform();
    const View& view = list.GetView();
    const Quaternion rotation = billboard ? Math::LookRotation(view.forward, view.up) : transform.Rotation();
    const Vector3 scale(size * Vector2(transform.LossyScale()), 1.0f);
    DrawItem item = Item(*Mesh::Quad(), Math::Compose(transform.Position(), rotation, scale));
    if (!item.material) return;
    // Plain sprites keep no overrides, so that those of one material are drawn together.
    if (texture || color != Color::white) {
        // Starts from a copy of the renderer's overrides, so they still count but are not
        // themselves changed. The item holds only a pointer, so the result lives in a member and
        // not on the stack.
        look = item.overrides ? *item.overrides : MaterialProperties();
        if (texture) look.SetTexture("_BaseMap", texture);
        look.SetColor("_BaseColor", item.material->MainColor() * color);
        item.overrides = &look;
    }
    list.Add(item);
}

}  // namespace Engine
