#include "engine/render/gl/MeshBuffers.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/Rehearsal.h"

namespace Engine::gl {
namespace {

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0};
    Color color{1, 1, 1, 1};
    Finish finish;
};

struct Attribute {
    GLint floats;
    size_t offset;
};

// In the order of the locations in Shaders/Core/Vertex.glsl; the instance's matrix follows them.
constexpr Attribute attributes[]{{3, offsetof(Vertex, position)},
                                 {3, offsetof(Vertex, normal)},
                                 {2, offsetof(Vertex, uv)},
                                 {4, offsetof(Vertex, color)},
                                 {3, offsetof(Vertex, finish)}};

template <class T>
void Interleave(std::vector<Vertex>& vertices, T Vertex::*member, const std::vector<T>& values) {
    for (size_t i = 0; i < std::min(vertices.size(), values.size()); ++i) vertices[i].*member = values[i];
}

template <class T>
void Fill(GLenum binding, const Object& buffer, std::span<const T> data) {
    glBindBuffer(binding, buffer.Name());
    glBufferData(binding, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_DYNAMIC_DRAW);
}

void Point(GLuint location, Attribute attribute, GLsizei stride) {
    glEnableVertexAttribArray(location);
    // GL takes the attribute's offset in the buffer as a pointer.
    const auto* offset = reinterpret_cast<const void*>(attribute.offset);  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(location, attribute.floats, GL_FLOAT, GL_FALSE, stride, offset);
}

/// The software driver sets pixels on other threads only once it is handed what has been drawn, so a frame handed over
/// whole at its end keeps them idle while this thread works out its triangles, and this one idle while they fill them.
/// Handed over every so many triangles, they fill the first while this thread goes on with the next.
void HandOverNow(size_t triangles) {
    constexpr size_t trianglesToHandOver = 12000;
    static size_t since = 0;
    since += triangles;
    if (since < trianglesToHandOver || !IsSoftware()) return;
    since = 0;
    glFlush();
}

/// Points the bound vertex array at the two buffers, laid out as every mesh's are: the vertices, then one matrix for
/// each copy drawn.
void PointAttributes(GLuint vertexBuffer, GLuint matrixBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GLuint location = 0;
    for (const Attribute attribute : attributes) Point(location++, attribute, sizeof(Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer);
    for (size_t column = 0; column < 4; ++column, ++location) {
        Point(location, {4, column * sizeof(Vector4)}, sizeof(Matrix4));
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace

MemoryTally& MeshBuffers::Tally() {
    static MemoryTally tally("meshes on the card");
    return tally;
}

const MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    std::shared_ptr<MeshBuffers>& buffers = mesh.gpu.object;
    if (!buffers) buffers = std::make_shared<MeshBuffers>();
    if (buffers->revision != mesh.Revision()) buffers->Upload(mesh);
    return *buffers;
}

void MeshBuffers::Upload(const Mesh& mesh) {
    revision = mesh.Revision();
    glossy = std::ranges::any_of(mesh.finishes, [](Finish finish) { return finish.gloss + finish.metal > 0.0f; });
    glBindVertexArray(vertexArray.Name());

    std::vector<Vertex> interleaved(mesh.positions.size());
    Interleave(interleaved, &Vertex::position, mesh.positions);
    Interleave(interleaved, &Vertex::normal, mesh.normals);
    Interleave(interleaved, &Vertex::uv, mesh.uvs);
    Interleave(interleaved, &Vertex::color, mesh.colors);
    Interleave(interleaved, &Vertex::finish, mesh.finishes);
    Fill<Vertex>(GL_ARRAY_BUFFER, vertices, interleaved);
    PointAttributes(vertices.Name(), matrices.Name());

    std::vector<uint32_t> joined;
    submeshStarts = {0};
    for (const std::vector<uint32_t>& submesh : mesh.submeshes) {
        joined.insert(joined.end(), submesh.begin(), submesh.end());
        submeshStarts.push_back(joined.size());
    }
    Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, joined);
    held.Set(static_cast<double>(interleaved.size() * sizeof(Vertex) + joined.size() * sizeof(uint32_t)));
    glBindVertexArray(0);
}

void MeshBuffers::Draw(int submesh, std::span<const Matrix4> instances) const {
    if (static_cast<size_t>(submesh) + 1 >= submeshStarts.size()) return;
    glBindVertexArray(vertexArray.Name());
    // A rehearsed draw is only noted, with the layout of its vertices: the driver is readied for it elsewhere.
    if (Rehearsal::IsOn()) {
        Rehearsal::Note();
        return glBindVertexArray(0);
    }
    if (Rehearsal::IsChecking()) Rehearsal::Check();
    const size_t start = submeshStarts[submesh];
    Fill(GL_ARRAY_BUFFER, matrices, instances);
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(submeshStarts[submesh + 1] - start), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(start * sizeof(uint32_t)),  // NOLINT(performance-no-int-to-ptr)
        static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    CountDrawCall();
    HandOverNow((submeshStarts[submesh + 1] - start) / 3 * instances.size());
}

}  // namespace Engine::gl
