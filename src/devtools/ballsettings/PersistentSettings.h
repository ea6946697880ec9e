#pragma once

#include <array>
#include <string_view>

namespace Vessa {

/// Six values of the ball's tuning that a prototype's settings panel keeps between runs, with six preset rows.
struct PersistentSettings {
    static constexpr std::string_view ranOnceKey = "RanOnceV2";

    struct Preset {
        float topSpeed, acceleration, grip, jumpPower, bounciness, magnetPower;
    };
    static constexpr std::array<Preset, 6> presets{{
        {23.187023f, 1.0f, 0.9f, 0.0f, 0.25f, 0.0f},
        {8.0f, 0.25f, 0.9f, 0.0f, 0.25f, 0.0f},
        {35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f},
        {35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f},
        {35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f},
        {50.0f, 1.5f, 0.9f, 0.0f, 0.25f, 0.0f},
    }};

    /// A fresh instance, loaded.
    static void Init();
    /// Null before `Init`.
    static PersistentSettings* Instance();

    /// The first run stores preset 0, and empties the store first only when it is a development scene's own, never a
    /// player's. Later runs read the six values; a missing one is -1.
    void LoadSettings();
    /// A version without a row changes nothing.
    void LoadPresetValues(int version);
    void SaveSettings() const;

    float topSpeed = 35.0f;
    float acceleration = 0.25f;
    float jumpPower = 5.0f;
    float bounciness = 0.5f;
    float magnetPower = 80.0f;
    float grip = 0.9f;
};

}  // namespace Vessa
