#pragma once

#include <array>

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/GameType.h"
#include "progress/missions/MissionType.h"

namespace Vessa {

/// Where the four pro-mission finishes differ: one row each in `proFinishes`.
struct ProFinishRules {
    GameType gameType = GameType::none;
    /// The missions that this run can accomplish.
    MissionType missionType = MissionType::none;
    /// A run that did not reach the gate shows its result at once.
    bool failsAtOnce = false;
    /// The countdown's mission reads the run's time from the finish.
    bool reportsCountdown = false;
    /// A run that a bomb ended stands still behind its result.
    bool freezesFailedRun = false;
    /// Each finish counts one airtime level, which picks the next airtime run's course.
    bool countsAirtimeLevel = false;
};

/// The end of a run of a pro mission's mode: it stops the run's clock, shows on the mission result whether the mission
/// is now accomplished, offers a failed mission's free skip, pays nothing, and hands back to the mode. Each mode's
/// finish is this with its own row of `ProFinishRules`.
class MediatorGameFinishPro : public BaseMediator {
public:
    static constexpr float finishDelay = 1.8f;  // s between the stop of the run and its result

    using BaseMediator::BaseMediator;

    [[nodiscard]] static const ProFinishRules& RulesOf(GameType gameType);

protected:
    void Begin(GameType gameType, bool runCompleted, Engine::Action<> onContinue);

private:
    void OnEconomyRunPaused();
    void OnEconomyRunFinished();
    void ShowFinishScreen();
    void ScreenFinishMission_Claim();
    void OnRewardedSuccess_MissionSkipFail();
    void ScreenFinishOver();
    void Continue();

    const ProFinishRules* rules = nullptr;
    bool completed = false;
    int airtimeLevel = 0;
    Engine::Action<> onContinue;
};

class MediatorGameFinishAirtime final : public MediatorGameFinishPro {
public:
    using MediatorGameFinishPro::MediatorGameFinishPro;
    static Engine::Ref<MediatorGameFinishAirtime> Create(SharedData& shared, float totalAirtime,
                                                         Engine::Action<> onContinue);
    void Init(float airtime, Engine::Action<> onContinue);

    /// The mission has it already, from the run's airtime event.
    float totalAirtime = 0.0f;
};

class MediatorGameFinishBombs final : public MediatorGameFinishPro {
public:
    using MediatorGameFinishPro::MediatorGameFinishPro;
    static Engine::Ref<MediatorGameFinishBombs> Create(SharedData& shared, bool completed, Engine::Action<> onContinue);
    void Init(bool completed, Engine::Action<> onContinue) { Begin(GameType::Bombs, completed, std::move(onContinue)); }
};

class MediatorGameFinishCountdown final : public MediatorGameFinishPro {
public:
    using MediatorGameFinishPro::MediatorGameFinishPro;
    static Engine::Ref<MediatorGameFinishCountdown> Create(SharedData& shared, bool completed,
                                                           Engine::Action<> onContinue);
    void Init(bool completed, Engine::Action<> onContinue) {
        Begin(GameType::Countdown, completed, std::move(onContinue));
    }
};

class MediatorGameFinishOneTry final : public MediatorGameFinishPro {
public:
    using MediatorGameFinishPro::MediatorGameFinishPro;
    static Engine::Ref<MediatorGameFinishOneTry> Create(SharedData& shared, bool completed,
                                                        Engine::Action<> onContinue);
    void Init(bool completed, Engine::Action<> onContinue) {
        Begin(GameType::OneTry, completed, std::move(onContinue));
    }
};

}  // namespace Vessa
