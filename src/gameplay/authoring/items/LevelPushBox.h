#pragma once

// A big crate with bevelled edges and a framed panel on each face, loose on the course: the ball shoves it aside or
// knocks it off, and a level reset puts it back.

#include "gameplay/authoring/items/blocks/BoxItem.h"

namespace Vessa {

class LevelPushBox final : public BoxItem {
public:
    LevelPushBox();

private:
    MeshStats GenerateMesh(Engine::Mesh& mesh) const override;
    ItemMeshes::Materials GetRendererMaterials() const override;
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override;
    void Bake() override;
};

}  // namespace Vessa
