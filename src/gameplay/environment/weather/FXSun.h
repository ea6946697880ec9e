#pragma once

#include "gameplay/environment/weather/WeatherEffect.h"

namespace Vessa {

/// The great low sun of the sunny world, with its rays, kept far below and ahead of the camera.
class FXSun final : public WeatherEffectOf<FXSun> {
public:
    static constexpr std::string_view templatePath = "Fx/Sun/SunFX";
    static constexpr std::string_view objectName = "FX Sun";
    static constexpr float depth = 300.0f;  // m below the camera

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override { initialized = true; }
    void SetLocation() override;

    bool initialized = false;
};

}  // namespace Vessa
