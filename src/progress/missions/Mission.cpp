/*
 * Creates missions of the right class, adds up their progress and announces it. The `Create`
 * functions get an object from `MissionKinds::Make` and then call its virtual `Init`, which fills
 * in the kind, the goal and the title. Progress passes through `RunProgressEvents`, which reports
 * each step and, once, the completion. In storage a mission is a plain record, from which `Create`
 * makes a working one again.
 */
#include "progress/missions/Mission.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "progress/missions/MissionKinds.h"

namespace Vessa {

namespace {

std::vector<MissionType> TypesBetween(int first, int last) {
    std::vector<MissionType> types;
    for (const MissionKinds::Kind& kind : MissionKinds::table) {
        const int value = static_cast<int>(kind.type);
        // Both ends are included, and the result keeps the order of the table.
        if (value >= first && value <= last) types.push_back(kind.type);
    }
    return types;
}

}  // namespace

std::shared_ptr<Mission> Mission::Create(MissionType missionType, float goal) {
    std::shared_ptr<Mission> mission = MissionKinds::Make(missionType);
    if (mission) mission->Init(goal);
    return mission;
}

std::shared_ptr<Mission> Mission::Create(MissionType missionType) {
    std::shared_ptr<Mission> mission = MissionKinds::Make(missionType);
    if (mission) mission->Init();
    return mission;
}

std::shared_ptr<Mission> Mission::Create(const Mission& stored) {
    std::shared_ptr<Mission> mission = Create(stored.missionType, stored.goal);
    if (!mission) {
        Engine::Log::Warning("A stored mission is of kind {}, which no mission has",
                             static_cast<int>(stored.missionType));
        return nullptr;
    }
    // Set directly rather than through `AddProgress`, so rebuilding raises no event and a
    // completion already announced isn't announced again.
    mission->progress = stored.progress;
    mission->completeEventFired = stored.completeEventFired;
    return mission;
}

bool Mission::HasClass(MissionType missionType) {
    return MissionKinds::Find(missionType) != nullptr;
}

std::vector<MissionType> Mission::GetMissionTypesList_DailyFree() {
    return TypesBetween(101, 199);
}

std::vector<MissionType> Mission::GetMissionTypesList_DailyMonetizable() {
    return TypesBetween(201, 299);
}

std::vector<MissionType> Mission::GetMissionTypesList_Pro() {
    return TypesBetween(301, 399);
}

void Mission::AddProgress(float amount) {
    // Drops negative amounts too, so progress cannot fall here.
    if (amount <= minimalProgress) return;
    progress += amount;
    RunProgressEvents();
}

bool Mission::IsCompleted() const {
    constexpr float noGoal = 8.0f * std::numeric_limits<float>::denorm_min();
    // A goal of practically 0 can't be divided by, and such a mission never completes.
    if (std::abs(goal) < noGoal) return false;
    // For a goal of 1000, 999.5 is enough and 998 is not.
    return progress / goal >= completedShare;
}

std::string Mission::GetDescription() const {
    return fmt::format("{} / {}", IntProgress(), IntGoal());
}

void Mission::ForceComplete() {
    // Without a goal this still reports progress, but `IsCompleted` stays false and no completion
    // follows.
    progress = goal;
    RunProgressEvents();
}

// The default rounding is to the nearest, halves to the even neighbour.
int Mission::IntGoal() const {
    return static_cast<int>(std::nearbyint(goal));
}

int Mission::IntProgress() const {
    return static_cast<int>(std::nearbyint(progress));
}

void Mission::RunProgressEvents() {
    OnMissionProgressed(*this);
    // Checked after the progress event, so it sees whatever the listeners of that event did to the
    // mission.
    if (completeEventFired || !IsCompleted()) return;
    // Set before the event: a listener that adds progress comes back through here and would
    // otherwise announce the completion again.
    completeEventFired = true;
    OnMissionCompleted(*this);
}

}  // namespace Vessa

namespace Engine {

void FieldTraits<std::shared_ptr<Vessa::Mission>>::Read(std::shared_ptr<Vessa::Mission>& mission, const Json& json,
                                                        const ReadContext& context) {
    // A fresh object each time, so others that share the old mission keep it unchanged.
    auto read = std::make_shared<Vessa::Mission>();
    Fields::Of(*read).Read(json, context);
    mission = std::move(read);
}

Json FieldTraits<std::shared_ptr<Vessa::Mission>>::Write(const std::shared_ptr<Vessa::Mission>& mission) {
    // A null pointer is written as an empty object, not as a JSON null.
    return mission ? Fields::Of(*mission).Write() : Json::Object();
}

}  // namespace Engine
