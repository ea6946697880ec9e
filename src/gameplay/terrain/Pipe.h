#pragma once

#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/terrain/ThemedPiece.h"

namespace Vessa {

/// A rail. At Christmas it is a candy cane.
class Pipe final : public ThemedPiece {
public:
    void OnLevelThemeChanged(const LevelTheme& theme) override;

private:
    void OnLevelInit() override;
    void OnLevelReset() override { FollowEnvironment(); }
    void OnEnable() override;
    void OnDisable() override;
    void FollowEnvironment();

    MaterialSet::Material initMaterial;
};

}  // namespace Vessa
