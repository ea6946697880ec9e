#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace Engine::gl {

/// A mesh's vertices and indices on the graphics card.
class MeshBuffers {
public:
    /// The mesh's buffers, uploaded again if it has changed.
    static const MeshBuffers& Of(const Mesh& mesh);

    /// Draws a submesh once for each matrix, with the program in use.
    void Draw(int submesh, std::span<const Matrix4> instances) const;
    bool IsGlossy() const { return glossy; }

private:
    void Upload(const Mesh& mesh);

    Object vertexArray{Kind::VertexArray};
    Object vertices{Kind::Buffer};
    Object indices{Kind::Buffer};
    Object matrices{Kind::Buffer};
    std::vector<size_t> submeshStarts;  // and the end of the last
    uint64_t revision = 0;
    bool glossy = false;
    /// Its indices take two bytes each, not four.
    bool shortIndices = false;
    MemoryTally::Share held{Tally()};

    static MemoryTally& Tally();
};

}  // namespace Engine::gl
