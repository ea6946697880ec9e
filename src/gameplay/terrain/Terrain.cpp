/*
 * Chooses the material set that a strip of road wears. The appearance is an index into a table of
 * LevelTheme members, and the entry found is read from the theme at hand. The slippery tag goes
 * before the appearance, and a TemporaryTerrain on the same object takes over the dressing
 * altogether.
 */
#include "gameplay/terrain/Terrain.h"

#include "foundation/game/Tags.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/terrain/TemporaryTerrain.h"

namespace Vessa {
namespace {

/// In the order of `TerrainAppearance`.
constexpr std::array terrainSets{
    &LevelTheme::terrainNormal,     &LevelTheme::terrainRamp,       &LevelTheme::terrainArrows,
    &LevelTheme::terrainSideArrows, &LevelTheme::terrainTest2,      &LevelTheme::terrainBonus,
    &LevelTheme::terrainBonusNew,   &LevelTheme::terrainRaceSimple, &LevelTheme::terrainRaceStripes,
    &LevelTheme::terrainCheckers,   &LevelTheme::terrainRaceCorner,
};

}  // namespace

REGISTER_COMPONENT(Terrain);

void Terrain::Describe(Engine::Fields& fields) {
    ThemedPiece::Describe(fields);
    fields("appearance", appearance);
}

Engine::Asset<MaterialsTerrain> Terrain::GetMaterialsTerrain(const LevelTheme* theme, TerrainAppearance appearance) {
    // The enum and the table must keep one order: RaceStripes is 8 and picks the ninth entry,
    // `terrainRaceStripes`. A value added to the enum alone ends in the error below.
    const auto index = static_cast<std::size_t>(appearance);
    if (theme && index < terrainSets.size()) return theme->*terrainSets[index];
    Engine::Log::Error("Cannot GetMaterialsTerrain for theme {} and terrainAppearance {}",
                       theme ? theme->description : "NULL", Engine::EnumName(appearance));
    return nullptr;
}

void Terrain::OnLevelThemeChanged(const LevelTheme& theme) {
    if (GetComponent<TemporaryTerrain>()) return;  // It dresses itself.
    Dress(FindRenderer(),
          Object().CompareTag(Tags::SLIPPERY) ? theme.terrainSlippery : GetMaterialsTerrain(&theme, appearance));
}

}  // namespace Vessa
