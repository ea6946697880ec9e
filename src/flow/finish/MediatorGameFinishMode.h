#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/analytics/EventVocabulary.h"
#include "flow/gamemodes/DailyTrialsOnFinish.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/GameMode.h"
#include "progress/economy/GameType.h"
#include "progress/missions/MissionType.h"

namespace Vessa {

class ScreenFinish;

/// Where the finishes of the modes offered between campaign levels differ: one row each in `modeFinishes`.
struct ModeFinishRules {
    GameType gameType = GameType::none;
    /// What the pick-a-game cards call it.
    GameMode gameMode = GameMode::none;
    /// The missions that this run can accomplish, when it is played for one.
    MissionType missionType = MissionType::none;
    /// s between the stop of the run and its end, for a run that reached its end, and for one that did not.
    float waitCompleted = 1.8f;
    float waitFailed = 1.8f;
    std::string_view resourceContext;
    EventVocabulary::Source source = EventVocabulary::Source::level_normal;
    /// Whether the run reached its end, for the report of the mode's end, when that is not the run's own say.
    bool alwaysWon = false;
    /// No pro mission is played in this mode, so a mission that happens to be current is none of its business.
    bool hasMissionPath = true;
    /// The reward is decided, and written to the run, even on the mission's road; the other modes decide it only when
    /// their own finish screen shows it.
    bool decidesRewardForMission = false;
};

/// The end of a run of a mode offered between campaign levels: it stops the run's clock and decides the reward; for a
/// pro mission it shows the mission result with its free skip and pays nothing, else the mode's finish screen, whose
/// reward collects itself. It pays, counts the mode's level and saves as the result shows, and hands back to the mode
/// at the end. Each mode's
/// finish is this with its own row of `ModeFinishRules` and its own rule of reward.
class MediatorGameFinishMode : public BaseMediator {
public:
    static constexpr int rewardMultiplier = 2;
    static constexpr float collectDelay = 0.2f;  // s before the reward collects itself
    static constexpr int leastReward = 10;
    /// Above this the runs pay the daily trials' tokens in place of coins.
    static constexpr int trialsRetest = 3;

    /// Whether the runs pay tokens.
    [[nodiscard]] static bool PaysTokens();

    using BaseMediator::BaseMediator;

    [[nodiscard]] static const ModeFinishRules& RulesOf(GameType gameType);

protected:
    void Begin(GameType gameType, bool runCompleted, Engine::Action<> onContinue);

    // Where the modes differ beyond their row.
    /// The reward, with what it writes to the run record.
    virtual int DecideReward() = 0;
    /// Whether the pro mission, of this mode's type, is accomplished by this run.
    [[nodiscard]] virtual bool MissionSucceeded() const { return completed; }
    /// Whether the run ends on the result of the pro mission it was played for, not on the finish screen.
    [[nodiscard]] bool ForMission() const;
    virtual Engine::Ref<ScreenFinish> PrepareFinishScreen() = 0;
    /// The screen's details: the level, the reward and the multiplier, and a variant's figure of its own.
    virtual void FillFinishScreen(ScreenFinish& screen);
    /// s between the stop of the run and its end; the row's by default.
    [[nodiscard]] virtual float WaitBeforeFinish() const;
    virtual void HideLevelDisplays() {}
    /// The mode's count of levels played goes on.
    virtual void CountLevel() {}
    /// Just before the reward is paid, as the result shows.
    virtual void OnPay() {}

    bool completed = false;
    int levelID = 0;
    /// Decided once the run's clock has stopped.
    int rewardCoins = 0;

private:
    void OnDestroyMediator() override;
    void OnEconomyRunPaused();
    void OnEconomyRunFinished();
    void Pay();
    void ShowMissionResult();
    void ShowFinishScreen();
    void Collect();
    void FlyCoins();

    void ScreenFinishMission_Claim();
    void ScreenFinishOver();
    void Continue();

    const ModeFinishRules* rules = nullptr;
    Engine::Action<> onContinue;
    int earnedCoins = 0;
    int earnedCoinsCollect = 0;
    /// The coins, or the tokens, before the pay: where the counters start.
    int balanceBefore = 0;
    bool skipped = false;
    Engine::Ref<ScreenFinish> screenFinish;
    DailyTrialsOnFinish dailyTrials;
    Engine::Tween finishScreenSequence;
};

/// The challenge level's finish: 1000 coins at the gate, 10 after a declined revive.
class MediatorGameFinishCL final : public MediatorGameFinishMode {
public:
    static constexpr int completedReward = 1000;
    static constexpr int completedCoinsRecorded = 100;

    using MediatorGameFinishMode::MediatorGameFinishMode;
    static Engine::Ref<MediatorGameFinishCL> Create(SharedData& shared, int runCollectedCoins, bool completed,
                                                    Engine::Action<> onContinue);
    void Init(int collectedCoins, bool runCompleted, Engine::Action<> onContinue);

    /// Kept, and read by no rule.
    int runCollectedCoins = 0;

private:
    int DecideReward() override;
    Engine::Ref<ScreenFinish> PrepareFinishScreen() override;
    void HideLevelDisplays() override;
    void CountLevel() override;
};

/// The super bonus level's finish: ten coins for each coin of the run, which the roulette has multiplied; 10 at least.
class MediatorGameFinishSBL final : public MediatorGameFinishMode {
public:
    using MediatorGameFinishMode::MediatorGameFinishMode;
    static Engine::Ref<MediatorGameFinishSBL> Create(SharedData& shared, Engine::Action<> onContinue);
    void Init(Engine::Action<> onContinue);

    /// What a run of `collected` coins, or tokens, pays.
    [[nodiscard]] static int RewardFor(int collected);

private:
    int DecideReward() override;
    Engine::Ref<ScreenFinish> PrepareFinishScreen() override;
    void HideLevelDisplays() override;
    void CountLevel() override;
    void OnPay() override;
};

/// The portal run's finish: 100 coins a portal, 1000 for the whole run, the gate included; 10 for none.
class MediatorGameFinishPortals final : public MediatorGameFinishMode {
public:
    static constexpr int completedReward = 1000;
    static constexpr int perPortalReward = 100;

    using MediatorGameFinishMode::MediatorGameFinishMode;
    /// `portalsFinish` counts the gate as one more portal; `screenDelay` is the wait before the screen.
    static Engine::Ref<MediatorGameFinishPortals> Create(SharedData& shared, bool completed, int portalsFinish,
                                                         int portalsTotal, float screenDelay,
                                                         Engine::Action<> onContinue);
    void Init(bool runCompleted, int finished, int total, float delay, Engine::Action<> onContinue);

    /// The reward of a run that went through `portalsFinish` of `portalsTotal` portals and the gate.
    [[nodiscard]] static int RewardFor(int portalsFinish, int portalsTotal);

    int portalsFinish = 0;
    int portalsTotal = 0;
    float screenFinishDelay = 0.0f;

private:
    int DecideReward() override;
    [[nodiscard]] bool MissionSucceeded() const override { return portalsFinish == portalsTotal + 1; }
    Engine::Ref<ScreenFinish> PrepareFinishScreen() override;
    void FillFinishScreen(ScreenFinish& screen) override;
    [[nodiscard]] float WaitBeforeFinish() const override { return screenFinishDelay; }
};

/// The race's finish: the place pays, (9 - place) x 50 and 50 at the least.
class MediatorGameFinishRL final : public MediatorGameFinishMode {
public:
    static constexpr int rewardPerPlace = 50;
    static constexpr int placesPaid = 9;

    using MediatorGameFinishMode::MediatorGameFinishMode;
    /// `raceFinishPlace` 1 is the first.
    static Engine::Ref<MediatorGameFinishRL> Create(SharedData& shared, int raceFinishPlace,
                                                    Engine::Action<> onContinue);
    void Init(int place, Engine::Action<> onContinue);
    [[nodiscard]] static int RewardFor(int place);

    int raceFinishPlace = 0;

private:
    int DecideReward() override;
    [[nodiscard]] bool MissionSucceeded() const override { return raceFinishPlace == 1; }
    Engine::Ref<ScreenFinish> PrepareFinishScreen() override;
    void FillFinishScreen(ScreenFinish& screen) override;
    void CountLevel() override;
};

/// Banana frenzy's finish: ten coins a banana, and ten for none.
class MediatorGameFinishBanana final : public MediatorGameFinishMode {
public:
    static constexpr int rewardPerBanana = 10;

    using MediatorGameFinishMode::MediatorGameFinishMode;
    static Engine::Ref<MediatorGameFinishBanana> Create(SharedData& shared, int bananaCount,
                                                        Engine::Action<> onContinue);
    void Init(int bananas, Engine::Action<> onContinue);

    int bananaCount = 0;

private:
    int DecideReward() override;
    [[nodiscard]] bool MissionSucceeded() const override;
    Engine::Ref<ScreenFinish> PrepareFinishScreen() override;
    void FillFinishScreen(ScreenFinish& screen) override;
};

}  // namespace Vessa
