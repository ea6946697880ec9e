/*
 * Holds the parts of `Paved` that don't depend on the piece type, so the template needs only their
 * declarations. Nothing is kept here: each function works on what `Paved` passes in.
 */
#include "gameplay/authoring/items/terrain/Paved.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/terrain/RampTerrain.h"

namespace Vessa::Paving {

LevelItem::Kind KindOf(std::string_view label) {
    return {.label = label, .layer = Layers::TerrainStatic, .type = LevelItem::ItemType::terrain};
}

ItemMeshes::Materials MaterialsOf(const LevelTheme& theme, TerrainAppearance appearance) {
    return ItemMeshes::Of(Terrain::GetMaterialsTerrain(&theme, appearance));
}

void AnimateOverlay(Engine::MeshRenderer& renderer, TerrainAppearance appearance) {
    // A range test, so it rests on the order of the enumerators: a look placed between `Ramp` and
    // `Test2` scrolls too.
    if (appearance >= TerrainAppearance::Ramp && appearance <= TerrainAppearance::Test2) {
        renderer.Object().AddComponent<RampTerrain>([&](RampTerrain& ramp) { ramp.renderer = renderer; });
    }
}

void Dress(Terrain& terrain, TerrainAppearance appearance) {
    terrain.theRenderer = terrain.GetComponent<Engine::MeshRenderer>();
    terrain.appearance = appearance;
}

}  // namespace Vessa::Paving
