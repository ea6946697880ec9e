#pragma once

#include <array>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

class Economy;

/// The ball that each kind of prize offers. A slot keeps its ball until it is owned or reset, and no two hold the same.
class RewardSpheres {
public:
    enum class Slot { Chests, Gift, Pachinko, MatchThree, RollingOffer1, RollingOffer2, Count };

    /// Takes over the prizes of mini-games that were left unfinished.
    RewardSpheres();

    /// `none` when nothing is left to win.
    VessaSphereModels Get(Slot slot, Economy& economy, bool resetReward);

private:
    VessaSphereModels& Held(Slot slot) { return slots[static_cast<std::size_t>(slot)]; }
    VessaSphereModels Draw(Economy& economy) const;

    std::array<VessaSphereModels, static_cast<std::size_t>(Slot::Count)> slots{};
};

}  // namespace Vessa
