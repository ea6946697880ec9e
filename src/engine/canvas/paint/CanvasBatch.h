#pragma once

#include "engine/canvas/paint/CanvasMesh.h"

namespace Engine {

class SceneObject;

/// All that one canvas draws, as one list of triangles in its own space. It is built anew only when something changed,
/// and needs further draw calls only for textures other than the atlas and for very large areas of flat colour.
class CanvasBatch {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 shape;
        /// From the middle of the nearest rounded mask; that mask's half size and radius.
        Vector2 maskPoint;
        Vector3 maskShape;
        Color32 color;
        CanvasMesh::Paint paint;
        std::uint8_t isGrey;
        std::uint8_t usesTexture;
    };

    /// Triangles that are drawn in one call.
    struct Run {
        std::shared_ptr<Texture> texture;
        int firstIndex = 0;
        int indexCount = 0;
        /// Nothing but flat colour, which a much simpler shader draws.
        bool isPlain = false;
    };

    void Update(const SceneObject& root, float pixelsPerUnit);

    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices; }
    [[nodiscard]] const std::vector<Run>& Runs() const { return runs; }
    /// Whether one opaque rectangle of flat colour hides all of that area, in the canvas's space.
    [[nodiscard]] bool Covers(const Rect& area) const;
    /// How often it has been built.
    [[nodiscard]] int Revision() const { return revision; }

private:
    static constexpr int noMask = -1;

    /// What an object takes over from those above it.
    struct Inherited {
        Matrix4 toCanvas;
        float alpha = 1.0f;
        float brightness = 1.0f;
        bool isGrey = false;
        int mask = noMask;

        bool operator==(const Inherited&) const = default;
    };

    struct Item {
        std::uint64_t meshStamp;
        /// Good only during the update that gathered it.
        const CanvasMesh* mesh;
        Inherited state;

        bool operator==(const Item&) const = default;
    };

    struct MaskShape {
        Matrix4 toCanvas;
        Rect rect;
        float radius;
        int outer;

        bool operator==(const MaskShape&) const = default;
    };

    struct Contents {
        std::vector<Item> items;
        std::vector<MaskShape> masks;

        bool operator==(const Contents&) const = default;
    };

    void Gather(const SceneObject& object, Inherited state, float pixelsPerUnit);
    void Build();
    void AddItem(const Item& item);
    void AddTriangles(const CanvasMesh::Polygon& polygon, bool isPlain, bool isLarge);

    Contents gathered;
    Contents built;
    CanvasMesh clipped;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    /// The opaque rectangles of flat colour that lie square in the canvas.
    std::vector<Rect> opaqueRects;
    int revision = 0;
};

}  // namespace Engine
