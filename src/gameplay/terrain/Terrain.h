#pragma once

#include "gameplay/terrain/TerrainAppearance.h"
#include "gameplay/terrain/ThemedPiece.h"

struct MaterialsTerrain;

namespace Vessa {

/// A strip of road. Its submeshes are the sides, the rims, the top and the bottom.
class Terrain final : public ThemedPiece {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Logs an error and gives nothing without a theme, or for an unknown appearance.
    static Engine::Asset<MaterialsTerrain> GetMaterialsTerrain(const LevelTheme* theme, TerrainAppearance appearance);

    TerrainAppearance appearance = TerrainAppearance::Normal;
};

}  // namespace Vessa
