// Status fields of the season, and the taps that get a script that is not about it past its windows.

#include "SeasonStatus.h"

#include <algorithm>
#include <cstdint>

#include "Interface.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scene.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/season/SeasonScreens.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"
#include "gameplay/pickups/season/SeasonThemes.h"
#include "progress/economy/Economy.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/season/UISeasonIngameContainer.h"
#include "ui/season/UISeasonWidgets.h"

namespace Drive {

bool TapPastSeason(Driver& driver) {
    // The details close by their small exit; while the doubler runs only "GO!" is left, which plays.
    for (const std::string_view name :
         {"SeasonScreenDetails/Close", "SeasonScreenDetails/Go", "SeasonScreenRewards/Collect",
          "SeasonScreenEnd/Collect", "RoadTripScreenDetails/Close", "RoadTripScreenDetails/Go",
          "RoadTripScreenRewards/Collect", "RoadTripScreenEnd/Exit"}) {
        if (const auto point = Interface::FindTapPoint({std::string(name), false})) {
            driver.Tap(*point);
            return true;
        }
    }
    return false;
}

namespace {

using Engine::Json;

const Vessa::Economy* Wallet() {
    const Vessa::SharedData* const shared = FindShared();
    return shared ? shared->economy.Get() : nullptr;
}

/// Whole seconds left of a doubler, 0 once it is over. One that never ran ends at the smallest date, thousands of years
/// ago, so the span is clamped as a double before it becomes an int.
int SecondsLeft(Engine::TimeSpan left) {
    return static_cast<int>(std::clamp(left.TotalSeconds(), 0.0, double{INT32_MAX}));
}

template <class Part>
bool IsWaiting(const Engine::Ref<Part>& part) {
    return part && part->Object().IsActiveInHierarchy() && !part->isCollected;
}

const bool addedFields = AddStatusFields({
    // The player's season: whether they take part, its items and collected milestones, and the doubler's seconds.
    {"season",
     []() -> Json {
         const Vessa::Economy* const economy = Wallet();
         return economy && economy->Season_UserJoined() ? Json(Engine::EnumName(economy->GetSeason())) : Json("");
     }},
    {"seasonItems", []() -> Json { return Wallet() ? Wallet()->Season_GetCollectItems() : 0; }},
    {"seasonMilestones", []() -> Json { return Wallet() ? Wallet()->Season_GetCompletedMilestones() : 0; }},
    {"seasonDoubler",
     []() -> Json {
         const Vessa::Economy* const economy = Wallet();
         return economy ? SecondsLeft(economy->Season_GetDoublerRemainingTime()) : 0;
     }},
    // In the level played: the season's items still waiting on it, whether its pack waits, and whether its item
    // comes as a pair.
    {"seasonItemsWaiting",
     []() -> Json {
         const auto items = Engine::Scene::FindComponents<Vessa::SeasonCollectItem>();
         return std::ranges::count_if(items, [](const auto& item) { return IsWaiting(item); });
     }},
    {"seasonPackWaiting",
     []() -> Json {
         const auto packs = Engine::Scene::FindComponents<Vessa::SeasonCollectPack>();
         return std::ranges::any_of(packs, [](const auto& pack) { return IsWaiting(pack); });
     }},
    {"seasonItemDouble",
     []() -> Json {
         const auto item = Engine::Scene::FindComponent<Vessa::SeasonCollectItem>();
         if (!item) return false;
         // A theme's own pair shows one of its double groups; the plain pair has a copy beside the item.
         if (const auto* themed = dynamic_cast<const Vessa::SeasonThemeItem*>(item.Get())) {
             return std::ranges::any_of(themed->multipleItems,
                                        [](const auto& group) { return group && group->IsActiveSelf(); });
         }
         return static_cast<bool>(item->doubleItem);
     }},
    // The count on the season's bar in a level, -1 while it is not shown.
    {"seasonBar",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const auto bar = shared && shared->ui ? shared->ui->uiSeasonIngameContainer : nullptr;
         if (!bar || !bar->isVisible || !bar->Body() || !bar->Body()->seasonProgressBar) return -1;
         return bar->Body()->seasonProgressBar->Amount();
     }},
    // The road trip: the one joined (0 for none), its items, the doubler's seconds, how many trips are finished, and
    // the count
    // on home's road-trip button (-1 while it is not shown).
    {"roadTrip", []() -> Json { return Wallet() ? std::max(0, Wallet()->GetRoadTrip()) : 0; }},
    {"roadTripItems", []() -> Json { return Wallet() ? Wallet()->RoadTrip_GetCollectItems() : 0; }},
    {"roadTripDoubler",
     []() -> Json {
         const Vessa::Economy* const economy = Wallet();
         return economy ? SecondsLeft(economy->RoadTrip_GetDoublerRemainingTime()) : 0;
     }},
    {"roadTripsDone", []() -> Json { return Wallet() ? std::ssize(Wallet()->GetCompletedRoadTrips()) : 0; }},
    {"roadTripHomeButton",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const auto button = shared && shared->ui && shared->ui->screenHomeTabs
                                 ? shared->ui->screenHomeTabs->roadTripHomeButton
                                 : nullptr;
         if (!button || !button->isVisible || !button->Object().IsActiveInHierarchy() || !button->progressBar)
             return -1;
         return button->progressBar->Amount();
     }},
    {"seasonHomeButton",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const auto button = shared && shared->ui && shared->ui->screenHomeTabs
                                 ? shared->ui->screenHomeTabs->uiSeasonHomeContainer
                                 : nullptr;
         if (!button || !button->isVisible || !button->Object().IsActiveInHierarchy() || !button->Body()) return -1;
         return button->Body()->seasonProgressBar ? button->Body()->seasonProgressBar->Amount() : -1;
     }},
});

}  // namespace
}  // namespace Drive
