#pragma once

#include "engine/core/Lifetime.h"

namespace Vessa {

class SharedData;

/// What home offers by itself on entry: at most one popup, the first of a fixed list that applies.
class HomePopupChain final : public Engine::Owner {
public:
    static constexpr std::string_view ppKeyRoadTripDetailsLastOpened = "rtlo";
    static constexpr std::string_view ppKeySeasonDetailsLastOpened = "sdlo";
    static constexpr std::string_view ppKeyMissionsCompleteLevel = "miscompllvl";
    static constexpr std::string_view ppKeyRateUs = "rateusshown";
    /// The rating request waits for a player who has come this far.
    static constexpr int rateUsLevel = 14;

    explicit HomePopupChain(SharedData& shared) : shared(shared) {}

    /// `cameFromGame`: home is entered at the end of a run. True when a popup was offered.
    bool Run(bool cameFromGame);

private:
    bool TryRateUs(bool cameFromGame);
    void OnRateUsSubmit(int ratedStars);
    void TryGarageHelp(bool cameFromGame);

    SharedData& shared;
};

}  // namespace Vessa
