#pragma once

#include "gameplay/environment/weather/WeatherEffect.h"

namespace Vessa {

/// Snow falls thickly around the camera in the winter world.
class FXSnowing final : public WeatherEffectOf<FXSnowing> {
public:
    static constexpr std::string_view templatePath = "Fx/Snow/Snow_Dense";
    static constexpr std::string_view objectName = "FX Snowing";

private:
    void SetLocation() override;
};

}  // namespace Vessa
