#pragma once

namespace Vessa {

/// Which of a theme's terrain sets a strip of road wears.
enum class TerrainAppearance {
    Normal,
    Ramp,
    Arrows,
    SideArrows,
    Test2,
    Bonus,
    BonusNew,
    RaceSimple,
    RaceStripes,
    Checkers,
    RaceCorner
};

}  // namespace Vessa
