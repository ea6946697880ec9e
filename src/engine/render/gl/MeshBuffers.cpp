#include "engine/render/gl/MeshBuffers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/render/gl/Rehearsal.h"

namespace Engine::gl {
namespace {

/// A vertex as the card holds it, in 32 bytes: the direction and the colours at the precision that the screen shows.
struct Vertex {
    Vector3 position{0};
    /// Ten bits for each of x, y and z, signed, of the unit normal.
    uint32_t normal = PackedNormal({0, 1, 0});
    Vector2 uv{0};
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    /// Gloss, metal and glow, and a byte unused.
    std::array<uint8_t, 4> finish{};

    static uint32_t PackedNormal(Vector3 normal) {
        const float length = glm::length(normal);
        if (length > 0.0f) normal /= length;
        constexpr float most = 511.0f;
        const auto part = [](float value, int shift) {
            return (static_cast<uint32_t>(static_cast<int32_t>(std::round(value * most))) & 0x3FFU) << shift;
        };
        return part(normal.x, 0) | part(normal.y, 10) | part(normal.z, 20);
    }
    static uint8_t Byte(float value) {
        return static_cast<uint8_t>(std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }
};
static_assert(sizeof(Vertex) == 32);

struct Attribute {
    GLint size;
    GLenum type;
    bool normalized;
    size_t offset;
};

// In the order of the locations in Shaders/Core/Vertex.glsl; the instance's matrix follows them.
constexpr Attribute attributes[]{{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                 {4, GL_INT_2_10_10_10_REV, true, offsetof(Vertex, normal)},
                                 {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                 {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, finish)}};

/// Sets a member of each vertex that has a value, as the value makes it.
template <class T, class Make>
void Interleave(std::vector<Vertex>& vertices, const std::vector<T>& values, Make make) {
    for (size_t i = 0; i < std::min(vertices.size(), values.size()); ++i) make(vertices[i], values[i]);
}

template <class T>
void Fill(GLenum binding, const Object& buffer, std::span<const T> data) {
    glBindBuffer(binding, buffer.Name());
    glBufferData(binding, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_DYNAMIC_DRAW);
}

/// All the submeshes' indices, one after another, as the card keeps them.
template <class Index>
void FillIndices(const Object& buffer, const std::vector<std::vector<uint32_t>>& submeshes, size_t count) {
    std::vector<Index> joined;
    joined.reserve(count);
    for (const std::vector<uint32_t>& submesh : submeshes) {
        for (const uint32_t index : submesh) joined.push_back(static_cast<Index>(index));
    }
    Fill<Index>(GL_ELEMENT_ARRAY_BUFFER, buffer, joined);
}

void Point(GLuint location, Attribute attribute, GLsizei stride) {
    glEnableVertexAttribArray(location);
    // GL takes the attribute's offset in the buffer as a pointer.
    const auto* offset = reinterpret_cast<const void*>(attribute.offset);  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalized ? GL_TRUE : GL_FALSE, stride,
                          offset);
}

/// Points the bound vertex array at the two buffers, laid out as every mesh's are: the vertices, then one matrix for
/// each copy drawn.
void PointAttributes(GLuint vertexBuffer, GLuint matrixBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GLuint location = 0;
    for (const Attribute attribute : attributes) Point(location++, attribute, sizeof(Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer);
    for (size_t column = 0; column < 4; ++column, ++location) {
        Point(location, {4, GL_FLOAT, false, column * sizeof(Vector4)}, sizeof(Matrix4));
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
    const Mesh::Lists& lists = mesh.Read();
    glossy = std::ranges::any_of(lists.finishes, [](Finish finish) { return finish.gloss + finish.metal > 0.0f; });
    glBindVertexArray(vertexArray.Name());

    std::vector<Vertex> interleaved(lists.positions.size());
    Interleave(interleaved, lists.positions, [](Vertex& vertex, Vector3 position) { vertex.position = position; });
    Interleave(interleaved, lists.normals,
               [](Vertex& vertex, Vector3 normal) { vertex.normal = Vertex::PackedNormal(normal); });
    Interleave(interleaved, lists.uvs, [](Vertex& vertex, Vector2 uv) { vertex.uv = uv; });
    Interleave(interleaved, lists.colors, [](Vertex& vertex, const Color& color) {
        vertex.color = {Vertex::Byte(color.r), Vertex::Byte(color.g), Vertex::Byte(color.b), Vertex::Byte(color.a)};
    });
    Interleave(interleaved, lists.finishes, [](Vertex& vertex, Finish finish) {
        vertex.finish = {Vertex::Byte(finish.gloss), Vertex::Byte(finish.metal), Vertex::Byte(finish.glow), 0};
    });
    Fill<Vertex>(GL_ARRAY_BUFFER, vertices, interleaved);
    PointAttributes(vertices.Name(), matrices.Name());

    submeshStarts = {0};
    for (const std::vector<uint32_t>& submesh : lists.submeshes)
        submeshStarts.push_back(submeshStarts.back() + submesh.size());
    // A mesh of fewer vertices than two bytes can count, as nearly all are, keeps its indices in two bytes; the
    // highest of those is left out, as it would restart a strip where restarting is on.
    shortIndices = interleaved.size() <= std::numeric_limits<uint16_t>::max();
    const size_t indexBytes = shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    if (shortIndices)
        FillIndices<uint16_t>(indices, lists.submeshes, submeshStarts.back());
    else
        FillIndices<uint32_t>(indices, lists.submeshes, submeshStarts.back());
    held.Set(static_cast<double>(interleaved.size() * sizeof(Vertex) + submeshStarts.back() * indexBytes));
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
    const size_t indexBytes = shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(submeshStarts[submesh + 1] - start),
                            shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(start * indexBytes),  // NOLINT(performance-no-int-to-ptr)
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    const size_t triangles = (submeshStarts[submesh + 1] - start) / 3 * instances.size();
    CountDrawCall(triangles);
    HandOverAfter(triangles);
}

}  // namespace Engine::gl
