/*
 * Scrolls a texture by moving its offset on a private copy of the material in slot 2. Every update
 * prepares the materials first, so one that was swapped in from outside is copied before it is
 * moved.
 */
#include "gameplay/terrain/RampTerrain.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Vessa {

constexpr std::size_t topSlot = 2;

REGISTER_COMPONENT(RampTerrain);

void RampTerrain::Describe(Engine::Fields& fields) {
    fields("renderer", renderer)("speed", speed);
}

void RampTerrain::PrepareMaterials() {
    if (!renderer) renderer = GetComponent<Engine::Renderer>();
    const auto& worn = renderer->SharedMaterials();
    // After a copy the slot holds `topMaterial` itself, so this returns early until another
    // material is put there.
    if (worn.size() <= topSlot || worn[topSlot] == topMaterial) return;

    topMaterial = worn[topSlot];
    topMaterialIsValid = topMaterial && topMaterial->HasProperty(propertyName);
    if (!topMaterialIsValid) return;

    auto materials = worn;
    materials[topSlot] = topMaterial = topMaterial->Copy();
    renderer->SetSharedMaterials(std::move(materials));
    offset = topMaterial->GetTextureOffset(propertyName);
}

void RampTerrain::Update() {
    PrepareMaterials();
    if (!topMaterialIsValid) return;
    // At speed 1 and a frame of 0.25 s, an offset of 0.1 becomes -0.15 and wraps to 0.85, so it
    // stays within one texture length.
    offset.y = Math::Repeat(offset.y - speed * Engine::Time::DeltaTime(), 1.0f);
    topMaterial->SetTextureOffset(propertyName, offset);
}

}  // namespace Vessa
