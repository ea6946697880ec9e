#pragma once

// A plain grey block for trying out a course before it is dressed: solid road to roll on or run into.

#include "gameplay/authoring/items/blocks/BoxItem.h"

namespace Vessa {

class LevelProtoBox final : public BoxItem {
public:
    LevelProtoBox();

    /// What it looks like until the course is dressed.
    static ItemMeshes::Materials PrototypeMaterials();

private:
    MeshStats GenerateMesh(Engine::Mesh& mesh) const override;
    ItemMeshes::Materials GetRendererMaterials() const override { return PrototypeMaterials(); }
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override;
    void Bake() override;
};

}  // namespace Vessa
