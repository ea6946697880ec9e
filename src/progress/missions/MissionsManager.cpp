/*
 * Deals, tracks and stores the player's daily and pro sets of missions. Each set is dealt under a
 * random seed made from a stored counter, so the number and order of the draws decide which
 * missions and rewards a given counter yields. Missions report progress through an event shared by
 * the whole Mission class, and each report leads to a save of the full record. Beside each set
 * runs a list of flags for the completions already shown; comparing the two tells newly completed
 * missions from known ones. Outgoing missions are made inactive before their set is replaced or
 * cleared.
 */
#include "progress/missions/MissionsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

namespace {

using Types = std::vector<MissionType>;

/// The seconds past midnight at which the next daily set is due, so that a countdown ends after the change.
constexpr double pastMidnight = 5.0;

/// From the list, less the excluded; none when all are excluded.
MissionType Pick(const Types& list, const Types& excluded) {
    Types left;
    // Filtering first means a single draw is enough, whatever is excluded; drawing until an
    // allowed type came up would use a varying number of draws.
    std::ranges::copy_if(list, std::back_inserter(left),
                         [&](MissionType type) { return std::ranges::find(excluded, type) == excluded.end(); });
    if (left.empty()) return MissionType::none;
    // The size serves as the upper bound, so the integer Range has to leave that bound out: three
    // types left give an index of 0, 1 or 2.
    return left[Engine::Random::Range(0, static_cast<int>(left.size()))];
}

/// A pick that finds nothing left is made again over the whole list.
MissionType PickAgainIfNone(const Types& list, const Types& excluded) {
    const MissionType type = Pick(list, excluded);
    // The second pick ignores the exclusions, so a short list can repeat a type from the last set
    // or from this one. The failed first pick draws nothing, so either way one number is used.
    return type == MissionType::none ? Pick(list, {}) : type;
}

/// At the end or at the front, even odds. The place is drawn before the mission's goal.
void AppendOrInsert(MissionsManager::Set& set, MissionType type) {
    // Drawing the place after creating the mission would change what every seed deals.
    const bool append = Engine::Random::Value() < 0.5f;
    std::shared_ptr<Mission> mission = Mission::Create(type);
    if (append) {
        set.push_back(std::move(mission));
    } else {
        set.insert(set.begin(), std::move(mission));
    }
}

/// `round` times the nearest integer to share × value / round, in floats, halves to even.
int RoundedShare(float share, int value, int round) {
    const float product = share * static_cast<float>(value) / static_cast<float>(round);
    // With share 0.03, value 20000 and round 10 the product is 60, and the result 600.
    return round * static_cast<int>(std::nearbyint(product));
}

}  // namespace

Engine::Ref<MissionsManager> MissionsManager::Create() {
    const Engine::Ref<MissionsManager> manager =
        Engine::SceneObject::Create("MissionsManager").AddComponent<MissionsManager>();
    manager->Init();
    return manager;
}

void MissionsManager::Init() {
    // Load reads into the object as it stands, so it starts from the defaults.
    missionsData = {};
    missionsData.Load();
    // Loading can drop a damaged set or fill in a missing date; saving at once makes the stored
    // record agree with what is held here.
    missionsData.Save();
    SetMissionsActiveDaily(true);
    // Subscribed only after loading and activation, so no report can cause a save of a half-loaded
    // record.
    Mission::OnMissionProgressed.Add(*this, &MissionsManager::OnMissionProgressed);
}

void MissionsManager::OnDestroy() {
    // The event belongs to the class and outlives this component, so the subscription must end
    // with it.
    Mission::OnMissionProgressed.Remove(*this, &MissionsManager::OnMissionProgressed);
}

void MissionsManager::OnApplicationPause(bool paused) {
    // Catches changes that have not been saved yet, such as a collected daily set.
    if (paused) Save();
}

void MissionsManager::OnMissionProgressed(Mission& /*mission*/) {
    Save();
}

bool MissionsManager::AllCompleted(const Set& set) {
    // all_of holds for an empty range, so without the first test a missing set would count as
    // completed.
    return !set.empty() && std::ranges::all_of(set, [](const auto& mission) { return mission->IsCompleted(); });
}

bool MissionsManager::FullCompleted(const Set& set, const std::vector<bool>& shown) {
    if (set.empty()) return false;
    for (size_t index = 0; index < set.size(); ++index) {
        // A mission without a flag counts as not shown, so a list of flags that is too short never
        // passes a set as fully shown.
        if (!set[index]->IsCompleted() || index >= shown.size() || !shown[index]) return false;
    }
    return true;
}

std::array<bool, MissionsData::missionsCount> MissionsManager::JustCompleted(const Set& set,
                                                                             const std::vector<bool>& shown) {
    std::array<bool, MissionsData::missionsCount> just{};
    for (size_t index = 0; index < set.size() && index < just.size(); ++index) {
        // Here too a missing flag means not shown, so a completed mission without one is reported
        // as new. Places beyond the set's end stay false.
        just[index] = set[index]->IsCompleted() && (index >= shown.size() || !shown[index]);
    }
    return just;
}

void MissionsManager::UpdateShown(const Set& set, std::vector<bool>& shown) {
    shown.resize(set.size());
    // The flags copy the present state, so after this call nothing counts as just completed until
    // another mission is finished.
    for (size_t index = 0; index < set.size(); ++index) shown[index] = set[index]->IsCompleted();
}

void MissionsManager::SetInactive(const Set& set) {
    for (const auto& mission : set) mission->SetActive(false);
}

bool MissionsManager::HaveFullCompletedMissionsDaily() const {
    return FullCompleted(GetMissionsDaily(), GetShownCompletedMissionsDaily());
}

bool MissionsManager::HaveFullCompletedMissionsPro() const {
    return FullCompleted(GetMissionsPro(), GetShownCompletedMissionsPro());
}

bool MissionsManager::HaveJustCompletedMissionsDaily() const {
    return std::ranges::any_of(GetJustCompletedMissionsDaily(), std::identity{});
}

bool MissionsManager::HaveJustCompletedMissionsPro() const {
    return std::ranges::any_of(GetJustCompletedMissionsPro(), std::identity{});
}

std::array<bool, MissionsData::missionsCount> MissionsManager::GetJustCompletedMissionsDaily() const {
    return JustCompleted(GetMissionsDaily(), GetShownCompletedMissionsDaily());
}

std::array<bool, MissionsData::missionsCount> MissionsManager::GetJustCompletedMissionsPro() const {
    return JustCompleted(GetMissionsPro(), GetShownCompletedMissionsPro());
}

void MissionsManager::UpdateShownCompletedMissionsDaily() {
    if (GetMissionsDaily().empty()) return;
    UpdateShown(missionsData.missionsDaily, missionsData.shownCompletedMissionsDaily);
    Save();
}

void MissionsManager::UpdateShownCompletedMissionsPro() {
    if (GetMissionsPro().empty()) return;
    UpdateShown(missionsData.missionsPro, missionsData.shownCompletedMissionsPro);
    Save();
}

bool MissionsManager::NeedChangeMissionsDaily() const {
    // An empty set is not completed, so after collecting, the date decides: no change on the day
    // the set was dealt, a change at once if it was collected on a later day.
    if (HaveAllCompletedMissionsDaily()) return false;
    const Engine::DateTime::Calendar today = Engine::Clock::Now().ToCalendar();
    // Any difference counts, so a clock set back to an earlier day calls for a new set as well.
    return today.day != missionsData.lastDailyDay || today.month != missionsData.lastDailyMonth ||
           today.year != missionsData.lastDailyYear;
}

Engine::TimeSpan MissionsManager::GetDailyMissionsRemainingTime() const {
    const Engine::DateTime now = Engine::Clock::Now();
    // Midnight plus a day, less one second, plus five: due at 00:00:04 tomorrow. At 23:00:00 the
    // result is one hour and four seconds.
    const Engine::DateTime due = now.Date() + Engine::TimeSpan{Engine::TimeSpan::ticksPerDay} -
                                 Engine::TimeSpan::FromSeconds(1.0) + Engine::TimeSpan::FromSeconds(pastMidnight);
    return due - now;
}

void MissionsManager::NewMissionsDaily(int /*lastUnlockedLevel*/, int inventoryValue) {
    MissionsData& data = missionsData;
    // Read before the counter is raised below, so the first set uses 0, the next 17, then 34.
    const Engine::Random::ScopedSeed seed(static_cast<std::int64_t>(data.totalShownDaily) * 17);
    // Depends on sets collected, not dealt: a player who lets sets expire stays with the fixed
    // ones.
    const bool boarding = data.totalCompletedDaily < static_cast<int>(boardingSets);

    Types excluded;
    for (const auto& mission : data.missionsDaily) {
        // The fixed sets may repeat types, so exclusions are gathered for drawn sets only.
        if (!boarding) excluded.push_back(mission->missionType);
        mission->SetActive(false);
    }

    Set set;
    if (boarding) {
        // Wraps around after four sets: with 5 dealt, 5 % 4 is 1, so the entries from 3 to 5 are
        // used.
        const size_t first = static_cast<size_t>(data.totalShownDaily) % boardingSets * MissionsData::missionsCount;
        for (size_t index = first; index < first + MissionsData::missionsCount; ++index) {
            const auto [type, goal] = boardingMissionsDaily[index];
            set.push_back(Mission::Create(type, goal));
        }
    } else {
        // Two free missions, then one from the monetizable list. Each pick is excluded from those
        // after it, and the random places mix their order.
        for (int free = 0; free < 2; ++free) {
            const MissionType type = PickAgainIfNone(Mission::GetMissionTypesList_DailyFree(), excluded);
            AppendOrInsert(set, type);
            excluded.push_back(type);
        }
        const MissionType type = PickAgainIfNone(Mission::GetMissionTypesList_DailyMonetizable(), excluded);
        AppendOrInsert(set, type);
    }
    data.missionsDaily = std::move(set);
    data.shownCompletedMissionsDaily.assign(MissionsData::missionsCount, false);

    constexpr int fewestCoins = 500;
    const int tickets = Engine::Random::Range(6, 20);
    const float share = Engine::Random::Range(0.02f, 0.04f);
    const int cap = 1000 * Engine::Random::Range(15, 19);
    // The upper bound is 15000 to 18000. A value of 5000 at share 0.03 gives 150, raised to 500; a
    // value of 1000000 gives 30000, cut to the bound. The inner max keeps the bounds in order, as
    // clamp requires.
    const int coins = std::clamp(RoundedShare(share, inventoryValue, 10), fewestCoins, std::max(cap, fewestCoins));
    data.rewardsDaily = {coins, tickets, 0};

    ++data.totalShownDaily;
    const Engine::DateTime::Calendar today = Engine::Clock::Now().ToCalendar();
    data.lastDailyYear = today.year;
    data.lastDailyMonth = today.month;
    data.lastDailyDay = today.day;
    Save();
    // The new missions count progress only from here on, once the set, its reward and its date are
    // in place.
    SetMissionsActiveDaily(true);
}

void MissionsManager::CompleteMissionsDaily() {
    // Dropped missions must stop counting: they are made inactive first.
    SetInactive(missionsData.missionsDaily);
    // The date and the number of sets dealt are kept: the first holds back a new set until the day
    // changes, the second seeds it.
    missionsData.missionsDaily.clear();
    missionsData.shownCompletedMissionsDaily.clear();
    missionsData.rewardsDaily = {};
    ++missionsData.totalCompletedDaily;
}

void MissionsManager::NewMissionsPro(int /*lastUnlockedLevel*/, int inventoryValue) {
    MissionsData& data = missionsData;
    // This counter rises when a set is dealt, not when it is collected, so each deal has its own
    // seed.
    const Engine::Random::ScopedSeed seed(data.totalCompletedPro);

    Types excluded;
    for (const auto& mission : data.missionsPro) excluded.push_back(mission->missionType);
    SetInactive(data.missionsPro);

    Set set;
    for (size_t index = 0; index < MissionsData::missionsCount; ++index) {
        const MissionType type = PickAgainIfNone(Mission::GetMissionTypesList_Pro(), excluded);
        // The outgoing set's types are already in the list; adding each pick also keeps the new
        // set free of repeats while enough types are left.
        excluded.push_back(type);
        AppendOrInsert(set, type);
    }
    data.missionsPro = std::move(set);
    data.shownCompletedMissionsPro.assign(MissionsData::missionsCount, false);

    constexpr int fewestCoins = 1000;
    constexpr int freeRVTicketsSets = 2;
    // At counters 0, 1 and 2 the set pays exactly one; from 3 on, 0 or 1 is drawn, which also
    // shifts the draws after it.
    const int rvTickets = data.totalCompletedPro > freeRVTicketsSets ? Engine::Random::Range(0, 2) : 1;
    const int tickets = 5 * Engine::Random::Range(3, 8);
    const float share = Engine::Random::Range(0.1f, 0.15f);
    const int cap = 1000 * Engine::Random::Range(25, 35);
    // Same scheme as the daily reward, rounded to hundreds: a value of 50000 at share 0.12 gives
    // 6000. The upper bound is 25000 to 34000.
    const int coins = std::clamp(RoundedShare(share, inventoryValue, 100), fewestCoins, std::max(cap, fewestCoins));
    data.rewardsPro = {coins, tickets, rvTickets};

    ++data.totalCompletedPro;
    Save();
}

void MissionsManager::SetMissionsActiveDaily(bool state) {
    for (const auto& mission : GetMissionsDaily()) {
        // Switched off first in either case, so a completed mission ends inactive even when the
        // set is turned on.
        mission->SetActive(false);
        if (state && !mission->IsCompleted()) mission->SetActive(true);
    }
}

}  // namespace Vessa
