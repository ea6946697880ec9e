#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "progress/missions/MissionType.h"

namespace Vessa {

/// One goal that the player reaches by playing: a kind, a goal and the progress towards it. Each kind is a class of
/// its own (MissionKinds.h) that picks its goal and title and counts the gameplay events that it hears while active.
class Mission : public Engine::Owner {
public:
    /// After every progress that counted.
    static inline Engine::Event<Mission&> OnMissionProgressed;
    /// Once in a mission's life, the first time it is seen completed.
    static inline Engine::Event<Mission&> OnMissionCompleted;

    /// Below this a progress is nothing.
    static constexpr float minimalProgress = 0.0001f;
    /// A share of the goal that counts as all of it, for progress added up in floats.
    static constexpr float completedShare = 0.999f;

    Mission() = default;
    Mission(const Mission&) = default;
    Mission& operator=(const Mission&) = default;
    ~Mission() override = default;

    /// A typed mission with the goal given.
    static std::shared_ptr<Mission> Create(MissionType missionType, float goal);
    /// A typed mission with a goal drawn from the shared generator.
    static std::shared_ptr<Mission> Create(MissionType missionType);
    /// The typed mission of a stored record, inactive. Null, with a warning, for a kind that has no class.
    static std::shared_ptr<Mission> Create(const Mission& stored);
    [[nodiscard]] static bool HasClass(MissionType missionType);

    static std::vector<MissionType> GetMissionTypesList_DailyFree();
    static std::vector<MissionType> GetMissionTypesList_DailyMonetizable();
    static std::vector<MissionType> GetMissionTypesList_Pro();

    virtual void Init(float newGoal) { goal = newGoal; }
    virtual void Init() { Init(0.0f); }
    /// Subscribes or unsubscribes the handlers of its kind.
    virtual void SetActive(bool state) { isActive = state; }
    virtual void AddProgress(float amount);
    [[nodiscard]] virtual bool IsCompleted() const;
    [[nodiscard]] virtual std::string GetTitle() const { return title; }
    /// "3 / 10"
    [[nodiscard]] virtual std::string GetDescription() const;
    void ForceComplete();

    [[nodiscard]] int IntGoal() const;
    [[nodiscard]] int IntProgress() const;
    [[nodiscard]] bool IsActive() const { return isActive; }

    /// The stored fields.
    void Describe(Engine::Fields& fields) {
        fields("missionType", missionType)("goal", goal, Engine::fromZero)("progress", progress, Engine::fromZero);
        fields("completeEventFired", completeEventFired);
    }

    MissionType missionType = MissionType::none;
    float goal = 0.0f;
    /// The name of the run's state that plays a pro mission; empty for a daily one.
    std::string_view stateGameType;
    float progress = 0.0f;
    bool completeEventFired = false;

protected:
    void RunProgressEvents();

    bool isActive = false;
    std::string title;
};

}  // namespace Vessa

namespace Engine {

/// A stored mission is read as a plain record, its kind as a number whether or not a class has it; the manager
/// rebuilds its class.
template <>
struct FieldTraits<std::shared_ptr<Vessa::Mission>> {
    static void Read(std::shared_ptr<Vessa::Mission>& mission, const Json& json, const ReadContext& context);
    static Json Write(const std::shared_ptr<Vessa::Mission>& mission);
};

}  // namespace Engine
