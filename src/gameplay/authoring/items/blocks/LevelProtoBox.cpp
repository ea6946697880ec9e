#include "gameplay/authoring/items/blocks/LevelProtoBox.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "foundation/game/Layers.h"
#include "gameplay/geometry/generators/GeneratorProtoBox.h"
#include "gameplay/terrain/ProtoBox.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProtoBox);

LevelProtoBox::LevelProtoBox() : BoxItem({.label = "Proto Box", .layer = Layers::TerrainStatic}) {}

ItemMeshes::Materials LevelProtoBox::PrototypeMaterials() {
    // A renderer without a material draws nothing, which would leave a wall the ball cannot see.
    return {Engine::Assets::Load<Engine::Material>("Materials/Prototype")};
}

MeshStats LevelProtoBox::GenerateMesh(Engine::Mesh& mesh) const {
    // Bevels and corners belong to the push box: the grey box is six whole faces.
    const BBCurve::GeneratorProtoBox generator{.size = size};
    return generator.GenerateMesh(mesh);
}

Engine::Asset<Engine::PhysicsMaterial> LevelProtoBox::GetPhysicsMaterial() const {
    return ItemMeshes::LoadPhysicsMaterial("TerrainProto");
}

void LevelProtoBox::Bake() {
    Engine::SceneObject& object = HandOver();
    object.SetLayer(Layers::TerrainStatic);
    object.SetStatic(true);
    Link<ProtoBox>(object);
}

}  // namespace Vessa
