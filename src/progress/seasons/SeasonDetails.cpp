/*
 * Answers which season is current and whether it is open, from the shipped asset, the UTC clock
 * and debug switches. All callers share one CurrentSeason per run of the game; a debug override
 * outranks a withdrawal, and a withdrawal outranks the asset. The status is worked out from the
 * dates at each query unless an override fixes it.
 */
#include "progress/seasons/SeasonDetails.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/runtime/PerRun.h"

namespace Vessa {
namespace {

struct CurrentSeason {
    Engine::Asset<SeasonDetails> shipped = Engine::Assets::TryLoad<SeasonDetails>(SeasonDetails::assetPath);
    std::optional<SeasonDetails> debugDetails;
    SeasonStatus debugStatus = SeasonStatus::None;
    bool withdrawn = false;
};

CurrentSeason& Current() {
    return Engine::PerRun<CurrentSeason>();
}

bool IsOpen(SeasonID id) {
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    return details && details->seasonID == id && SeasonDetails::CurrentSeasonStatus() == SeasonStatus::Open;
}

}  // namespace

const SeasonDetails* SeasonDetails::CurrentSeasonDetails() {
    const CurrentSeason& current = Current();
    // The pointer leads into shared state, so it is better asked for again than kept: one taken
    // before an override may go on showing the asset.
    if (current.debugDetails) return &*current.debugDetails;
    return current.withdrawn ? nullptr : current.shipped.get();
}

SeasonStatus SeasonDetails::CurrentSeasonStatus() {
    const CurrentSeason& current = Current();
    if (current.debugDetails) return current.debugStatus;
    return current.shipped && !current.withdrawn ? current.shipped->StatusAt(Engine::Clock::UtcNow())
                                                 : SeasonStatus::None;
}

bool SeasonDetails::IsCurrentPrize(VessaSphereModels model) {
    const SeasonDetails* details = CurrentSeasonDetails();
    // The status is not asked, so the model counts as the prize before the season starts and after
    // it ends too.
    return details && details->prizeSphereModel == model;
}

bool SeasonDetails::IsHalloween() {
    return IsOpen(SeasonID::Halloween_2023) || IsOpen(SeasonID::Halloween_2024);
}

bool SeasonDetails::IsXmass() {
    return IsOpen(SeasonID::Xmass_2023);
}

void SeasonDetails::DebugOverride(const SeasonDetails& details, SeasonStatus status) {
    Current().debugDetails = details;
    Current().debugStatus = status;
}

void SeasonDetails::DebugWithdraw() {
    Current().withdrawn = true;
}

void SeasonDetails::DebugStepStatus() {
    struct Step {
        SeasonStatus status;
        int startDay;  // from today
        int endDay;
    };
    // By the status before the step.
    constexpr std::array steps{Step{SeasonStatus::NotStarted, 1, 2}, Step{SeasonStatus::Open, -1, 1},
                               Step{SeasonStatus::Ended, -2, -1}, Step{SeasonStatus::None, 0, 0}};

    if (!CurrentSeasonDetails()) return;
    // The status value is the index, so the table must keep the order of SeasonStatus. From Open
    // (2) the step is Ended with days -2 and -1: on the 10th the season ran from the 8th to the
    // 9th. The last step gives equal dates, which StatusAt also reads as None.
    const Step& step = steps.at(static_cast<size_t>(CurrentSeasonStatus()));
    // Working on a copy keeps the prizes and templates, and only the dates change.
    SeasonDetails details = *CurrentSeasonDetails();
    details.dateStart = DateStruct::Of(Engine::Clock::UtcNow() + Engine::TimeSpan::FromDays(step.startDay));
    details.dateEnd = DateStruct::Of(Engine::Clock::UtcNow() + Engine::TimeSpan::FromDays(step.endDay));
    DebugOverride(details, step.status);
}

void SeasonDetails::Describe(Engine::Fields& fields) {
    fields("seasonID", seasonID)("dateStart", dateStart)("dateEnd", dateEnd)("prizeSphereModel", prizeSphereModel);
    fields("prizeEnvironmentID", prizeEnvironmentID)("prizeCoins", prizeCoins)("prizeRVTickets", prizeRVTickets);
    fields("uiSeasonHomeTabsButton", uiSeasonHomeTabsButton)("uiSeasonHomeButton", uiSeasonHomeButton);
    fields("uiSeasonScreenDetails", uiSeasonScreenDetails)("uiSeasonScreenRewards", uiSeasonScreenRewards);
    fields("uiSeasonScreenEnd", uiSeasonScreenEnd)("uiSeasonShopDetails", uiSeasonShopDetails);
    fields("uiSeasonIngameProgress", uiSeasonIngameProgress)("uiSeasonIngamePackPopup", uiSeasonIngamePackPopup);
    fields("collectItem", collectItem)("collectPack", collectPack)("bonusLevelPortal", bonusLevelPortal);
}

SeasonStatus SeasonDetails::StatusAt(Engine::DateTime now) const {
    const Engine::DateTime start = dateStart.DateTime();
    const Engine::DateTime end = dateEnd.DateTime();
    // This also catches an end date that does not exist, as it becomes the earliest date.
    if (start >= end) return SeasonStatus::None;
    if (now < start) return SeasonStatus::NotStarted;
    // An end on the 12th closes the season just after 00:00 UTC that day, so the 12th itself is
    // not played.
    return now > end ? SeasonStatus::Ended : SeasonStatus::Open;
}

}  // namespace Vessa
