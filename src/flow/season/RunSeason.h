#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "flow/hub/StoredMarks.h"
#include "flow/rewards/RunRewardStops.h"
#include "foundation/math/OrientedPoint.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Vessa {

class Level;
class SeasonCollectItem;
class SeasonCollectPack;
class StateGameBase;
class UIItem;

/// The season in a level, or between seasons the road trip, for a player who takes part: its item over the driving
/// line, once a level, and its pack beside the road, once a day and once a level. An item counts two when the doubler
/// ran as it was placed; a pack holds five, or four of the road trip. What is taken flies into the event's bar, and
/// counts at once.
class RunSeason {
public:
    static constexpr float packCardHeight = 2.4f;  // m above the pack

    /// `rewardStops`, when the level has them, holds the cards of the stops that share the road with the pack.
    explicit RunSeason(StateGameBase& run, const RunRewardStops* rewardStops = nullptr)
        : run(run), rewardStops(rewardStops) {}

    /// Places the item and the pack of the level, if they are due. `everyItemMark`: one item at each of the level's
    /// marks, as a bonus level has one in each of its parts.
    void Prepare(Level& level, bool everyItemMark);
    void SetActive(bool active);
    /// Keeps the pack's card over the pack.
    void Update();
    /// Takes the card away, at the end of the run.
    void Clear();

    void Gameplay_OnSeasonItemReached(Engine::Collider& collider);
    void Gameplay_OnSeasonPackEnter(Engine::Collider& collider);
    void Gameplay_OnSeasonPackExit(Engine::Collider& collider);
    /// The ball is taken away from the pack, as by the drone: its card goes.
    void LeavePack();

private:
    enum class Event { none, season, roadTrip };

    [[nodiscard]] Event CurrentEvent() const;
    [[nodiscard]] UIItem& PackCard() const;
    void SetPackCard(Engine::Action<> onClaim, int amount);
    [[nodiscard]] int CollectedSoFar() const;
    [[nodiscard]] int CompletedMilestones() const;
    void AddItems(int count);
    template <class Part>
    void Ready(Part& part);
    [[nodiscard]] const StoredMarks::Number& ItemMark() const;
    Engine::Ref<SeasonCollectItem> PlaceItem(Level& level, const OrientedPoint& location);
    void PlacePack(Level& level);
    void OnPackClaim();
    void OnRewardedSuccess_PackClaim();

    StateGameBase& run;
    const RunRewardStops* rewardStops;
    Engine::Ref<Level> level;
    Event event = Event::none;
    /// Read once, as the items were placed.
    bool doubled = false;
    /// The level whose marks say what was taken: the campaign level's id, or for a bonus level the campaign level it
    /// was reached from.
    int markedLevel = -1;
    bool onBonusLevel = false;
    Engine::Ref<SeasonCollectPack> activePack;
    bool claiming = false;
};

}  // namespace Vessa
