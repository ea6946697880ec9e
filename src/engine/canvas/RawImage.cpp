/*
 * Lays one texture over the whole rectangle, noting the texture and window used even when there is
 * nothing to draw.
 */
#include "engine/canvas/RawImage.h"

#include "engine/render/Texture.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture)("uvRect", uvRect);
}

void RawImage::BuildMesh(CanvasMesh& mesh) {
    builtTexture = texture;
    builtUv = uvRect;
    if (texture) mesh.AddPicture(LocalRect(), uvRect, color, texture);
}

}  // namespace Engine
