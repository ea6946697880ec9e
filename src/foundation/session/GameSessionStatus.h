#pragma once

namespace Telvane {

/// What the player is doing. Saves hold the numbers.
enum class GameSessionStatus {
    Unknown = 0,
    ReturnedFromPrevious = 1,
    Loading = 2,
    GameCenter = 4,
    IntAd = 5,
    RVAd = 6,
    BannerAd = 7,
    Menu = 8,
    Garage = 9,
    Worlds = 10,
    LevelPlay = 11,
    LevelFinish = 12,
};

}  // namespace Telvane
