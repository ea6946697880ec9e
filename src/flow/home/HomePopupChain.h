#pragma once

#include "engine/core/Action.h"
#include "engine/core/Lifetime.h"

namespace Vessa {

class SharedData;

/// What home offers by itself on entry: at most one popup, the first of a fixed list that applies. When none
/// does, a bubble may point a player who can buy a ball at the garage.
class HomePopupChain final : public Engine::Owner {
public:
    static constexpr std::string_view ppKeyRoadTripDetailsLastOpened = "rtlo";
    static constexpr std::string_view ppKeySeasonDetailsLastOpened = "sdlo";
    static constexpr std::string_view ppKeyMissionsCompleteLevel = "miscompllvl";
    static constexpr std::string_view ppKeyRateUs = "rateusshown";
    /// The rating request waits for a player who has come this far.
    static constexpr int rateUsLevel = 14;
    /// The garage's help comes once past each of these levels.
    static constexpr int garageHelpFirstLevel = 10;
    static constexpr int garageHelpSecondLevel = 20;

    explicit HomePopupChain(SharedData& shared) : shared(shared) {}

    /// `cameFromGame`: home is entered at the end of a run. True when a popup was offered, or a tab asked for.
    bool Run(bool cameFromGame);

    /// Opens the missions' window, as home's button does.
    Engine::Action<> onMissionsComplete;
    /// Home's way into the worlds collection.
    Engine::Action<> goToWorlds;
    /// Starts the next level, as home's Play button does.
    Engine::Action<> startLevel;
    /// Opens the garage's tab.
    Engine::Action<> openGarage;
    /// Shows home's season button as the season now stands.
    Engine::Action<> refreshSeason;
    /// Leaves for the garage, taking the road trip's glasses off, after a trip's sticker was collected.
    Engine::Action<> goToGarageGlassesOff;

private:
    bool TryWorldsNewSeason();
    bool TryWorldsPacks(bool cameFromGame);
    bool TryJustUnlockedSphere();
    bool TryDailyTrialsMilestone();
    bool TrySeasonJoin();
    bool TrySeasonRewards();
    bool TryRoadTripRewards();
    bool TryRoadTripJoin();
    bool TryMissionsComplete();
    bool TryRateUs(bool cameFromGame);
    void OnRateUsSubmit(int ratedStars);
    void TryGarageHelp(bool cameFromGame);

    SharedData& shared;
};

}  // namespace Vessa
