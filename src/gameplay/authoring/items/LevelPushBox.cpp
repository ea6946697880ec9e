/*
 * Supplies the mesh, the materials and the physics of a bevelled crate that the ball can push.
 * GenerateMesh, GetRendererMaterials and GetPhysicsMaterial fill in what BoxItem asks for, while
 * Bake hands the object over and links its PushBox to the body, renderer and collider. The crate
 * leaves the bake with a kinematic body and its collider off.
 */
#include "gameplay/authoring/items/LevelPushBox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorPushBox.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float maxSpin = 20.0f;  // rad/s

}  // namespace

REGISTER_COMPONENT(LevelPushBox);

LevelPushBox::LevelPushBox() : BoxItem({.label = "Push Box", .layer = Layers::Obstacle}) {}

MeshStats LevelPushBox::GenerateMesh(Engine::Mesh& mesh) const {
    const BBCurve::GeneratorPushBox generator{.size = size, .edgeSize = edgeSize, .cornerSize = cornerSize};
    return generator.GenerateMesh(mesh);
}

ItemMeshes::Materials LevelPushBox::GetRendererMaterials() const {
    return ItemMeshes::Of(Theme().pushBox);
}

Engine::Asset<Engine::PhysicsMaterial> LevelPushBox::GetPhysicsMaterial() const {
    return ItemMeshes::LoadPhysicsMaterial("PushBox");
}

void LevelPushBox::Bake() {
    Engine::SceneObject& object = HandOver();
    object.SetTag("PushBox");
    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    // Mass grows with the volume: doubling all three sides makes the crate eight times as heavy.
    body.SetMass(size.x * size.y * size.z * density);
    body.maxAngularVelocity = maxSpin;
    auto& box = Link<PushBox>(object);
    // May be null; the list below then still gets its one entry, and only the switching off is
    // skipped.
    const auto collider = object.GetComponent<Engine::BoxCollider>();
    box.renderers = {object.GetComponent<Engine::MeshRenderer>()};
    box.colliders = {collider};
    box.theRigidbody = body;
    box.explosionPower = explosionPower;
    box.explosionRadius = explosionRadius;
    box.explosionUpwardsModifier = explosionUpwardsModifier;
    // However the item is set, a push box never blows up.
    box.isExplosive = false;
    Link<SoundEmitter>(object).type = SoundEmitterType::PushBox;
    if (collider) collider->SetEnabled(false);
    // Made kinematic last, so the crate stays where it was placed and does not fall or give way
    // until something releases the body.
    body.SetKinematic(true);
}

}  // namespace Vessa
