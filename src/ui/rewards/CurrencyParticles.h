#pragma once

#include "ui/rewards/HomingParticles.h"

namespace Telvane {

/// The plain form of flying currency: by count only, and on the game's clock.
class CurrencyParticles final : public Vessa::HomingParticles {
public:
    void Show(int number) { FlyCount(number, 0.5f); }

private:
    [[nodiscard]] float EmissionDeltaTime() const override { return Engine::Time::DeltaTime(); }
};

}  // namespace Telvane
