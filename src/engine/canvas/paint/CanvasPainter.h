#pragma once

#include "engine/canvas/paint/CanvasBatch.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

/// Keeps one canvas's batch on the graphics card, and draws it into whatever is bound.
class CanvasPainter {
public:
    CanvasPainter();

    /// With `testDepth`, 3D objects in front of the canvas hide it.
    void Draw(const CanvasBatch& batch, const Matrix4& toClip, bool testDepth);

private:
    void Upload(const CanvasBatch& batch);

    gl::Object vertexArray{gl::Kind::VertexArray};
    gl::Object vertexBuffer{gl::Kind::Buffer};
    gl::Object indexBuffer{gl::Kind::Buffer};
    int uploadedRevision = 0;
};

}  // namespace Engine
