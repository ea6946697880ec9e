/*
 * Fits the shared spawner object to a crate, which gets its size in one of two ways: from a mesh
 * already made to it, or by scaling the transform. Init sets up the body and the mesh, and Spawn
 * picks the scale that goes with them.
 */
#include "gameplay/obstacles/spawners/SpawnerBox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(SpawnerBox);

void SpawnerBox::Describe(Engine::Fields& fields) {
    SpawnerObject::Describe(fields);
    fields("size", size)("mesh", mesh)("theCollider", theCollider);
}

void SpawnerBox::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(renderer, theme.objectSpawnerBox);
}

void SpawnerBox::Init(Pool& ownPool) {
    SpawnerObject::Init(ownPool);
    // A crate of 2 by 1 by 1 has a volume of 2 and so a mass of 6.
    SetBody(size.x * size.y * size.z, density);
    if (!theCollider) theCollider = GetComponent<Engine::Collider>();
    if (!mesh) return;
    if (const auto shown = GetComponent<Engine::MeshRenderer>()) shown->SetMesh(mesh);
    // With a made mesh the transform stays at scale one, so the collider has to be given the size
    // itself.
    if (const auto box = GetComponent<Engine::BoxCollider>()) box->SetSize(size);
}

void SpawnerBox::Spawn() {
    SpawnerObject::Spawn();
    // The template's crate is a unit cube; a made one has its size already.
    initialScale = mesh ? Math::one : size;
    GetTransform().SetLocalScale(initialScale);
}

void SpawnerBox::OnLevelEnablePhysics(bool state) {
    if (theCollider) theCollider->SetEnabled(state);
}

}  // namespace Vessa
