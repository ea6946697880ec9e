#pragma once

#include "gameplay/environment/weather/WeatherEffect.h"

namespace Vessa {

/// Bubbles rise around the camera in the world under water.
class FXBubbles final : public WeatherEffectOf<FXBubbles> {
public:
    static constexpr std::string_view templatePath = "Fx/Bubbles/WaterBubbles";
    static constexpr std::string_view objectName = "FX Bubbles";

private:
    void SetLocation() override;
};

}  // namespace Vessa
