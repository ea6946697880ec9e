#pragma once

#include <string>
#include <string_view>

#include "foundation/game/VessaSphereModels.h"
#include "progress/seasons/DateStruct.h"
#include "progress/seasons/SeasonID.h"

namespace Vessa {

enum class SeasonStatus { None, NotStarted, Open, Ended };

/// The asset that describes the current seasonal event. Without one, every feature of seasons stays off.
struct SeasonDetails {
    static constexpr std::string_view assetPath = "Season/SeasonDetails";
    static constexpr int itemsCountMilestone1 = 40;
    static constexpr int itemsCountMilestone2 = 70;
    static constexpr int itemsCountMax = 100;
    static constexpr int itemsCountPack = 5;
    static constexpr int itemsCountDouble = 2;

    /// Null when no season ships.
    static const SeasonDetails* CurrentSeasonDetails();
    static SeasonStatus CurrentSeasonStatus();
    static bool IsCurrentPrize(VessaSphereModels model);
    static bool IsHalloween();
    static bool IsXmass();
    /// Replaces the asset and the calendar until the game quits.
    static void DebugOverride(const SeasonDetails& details, SeasonStatus status);
    /// As if no season shipped, until the game quits.
    static void DebugWithdraw();
    /// Overrides the status with the next one, on dates to match. Nothing without a season.
    static void DebugStepStatus();

    void Describe(Engine::Fields& fields);
    /// Open from the first instant of `dateStart` to the first instant of `dateEnd`, in UTC.
    SeasonStatus StatusAt(Engine::DateTime now) const;

    SeasonID seasonID = SeasonID::None;
    DateStruct dateStart = DateStruct::Of(Engine::Clock::UtcNow());
    DateStruct dateEnd = dateStart;
    VessaSphereModels prizeSphereModel = VessaSphereModels::none;
    int prizeEnvironmentID = 0;  // the sky that the bonus portal shows
    int prizeCoins = 10'000;
    int prizeRVTickets = 5;

    // The paths of the templates that carry the season's theme.
    std::string uiSeasonHomeTabsButton;
    std::string uiSeasonHomeButton;
    std::string uiSeasonScreenDetails;
    std::string uiSeasonScreenRewards;
    std::string uiSeasonScreenEnd;
    std::string uiSeasonShopDetails;
    std::string uiSeasonIngameProgress;
    std::string uiSeasonIngamePackPopup;
    std::string collectItem;
    std::string collectPack;
    std::string bonusLevelPortal;
};

}  // namespace Vessa
