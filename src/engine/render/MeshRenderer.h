#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh, each submesh with the material of that slot. Further slots draw the last submesh again.
class MeshRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// The mesh of the object's `MeshFilter` if it has one, else the renderer's own.
    [[nodiscard]] const Asset<Mesh>& GetMesh() const;
    void SetMesh(Asset<Mesh> value);

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    /// What the mesh's place in the world depends on.
    struct Stamp {
        uint32_t pose = 0;
        uint64_t mesh = 0;

        bool operator==(const Stamp&) const = default;
    };

    [[nodiscard]] Stamp CurrentStamp() const;
    bool IsStill();

    Asset<Mesh> mesh;
    mutable Ref<MeshFilter> filter;
    /// The object's count of components added when the filter was last looked for.
    mutable std::optional<std::uint32_t> filterSearched;
    mutable Bounds bounds;
    mutable Stamp boundsStamp;
    Stamp drawnStamp;
    int drawnFrame = -2;
    int stillFromFrame = 0;
};

}  // namespace Engine
