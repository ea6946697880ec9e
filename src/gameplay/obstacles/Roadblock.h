#pragma once

#include "gameplay/terrain/ThemedPiece.h"

namespace Vessa {

/// A barrier that stands on the road.
class Roadblock final : public ThemedPiece {
public:
    void OnLevelThemeChanged(const LevelTheme& theme) override;
};

}  // namespace Vessa
