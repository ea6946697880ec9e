#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/MatchThreeUserData.h"

namespace Vessa {

class ScreenFinish;
class VisualSphereView;

/// The end of a campaign level, from the finish gate back to the level run: it stops the run's clock, shows the
/// reward (ten coins a coin, and never less than ten), multiplies it on a bonus level, pays it, moves the player on
/// to the next level and saves.
class MediatorGameFinish final : public BaseMediator {
public:
    static constexpr int coinValue = 10;
    static constexpr int leastReward = 10;
    static constexpr float finishDelay = 1.8f;  // s between the stop of the run and its finish

    /// What a run that collected this many coins earns before any multiplier.
    [[nodiscard]] static int RewardFor(int collectedCoins) {
        const int reward = collectedCoins * coinValue;
        return reward > 0 ? reward : leastReward;
    }

    using BaseMediator::BaseMediator;
    /// The stars are taken and not used.
    static Engine::Ref<MediatorGameFinish> Create(SharedData& shared, int runCollectedCoins, int runCollectedKeys,
                                                  int runCollectedStars, Engine::Action<> onContinue);
    void Init(int runCollectedCoins, int runCollectedKeys, Engine::Action<> onContinue);

private:
    void LendBallToBonusBoxes();
    void ReturnBallFromBonusBoxes();
    void OnDestroyMediator() override;
    void OnEconomyRunPaused();
    void OnEconomyRunFinished();
    void ShowMatchThree();
    void MatchThree_Continue(VessaSphereModels sphere, int coins, int tickets, int rvTickets);
    void ShowFinishScreen();
    void ScreenFinish_Continue();
    void ScreenFinish_OnClaim();
    void OnRewardedSuccess_EarningsMultiplier();
    /// The coins fly into the balance, which counts up to what it will be.
    void FlyCoins();
    void ScreenFinishOver();
    /// The pachinko game has closed.
    void PachinkoContinue(bool unlockedSphere);
    void Continue();
    /// With the flag "advof": the plain reward and the keys go in, and the level is passed and saved, when the run
    /// ends; the match three's winnings and a multiplier's extra go in as soon as they are known.
    void AdvanceAtOnce();
    void PayMatchThree(bool selectSphere);
    void LogMatchThreeResources();
    /// The balance that the coins display counts to when the reward has flown in.
    [[nodiscard]] int CoinsAfterFinish() const;

    Engine::Action<> onContinue;
    int levelID = 0;
    int earnedCoinsRewarded = 0;
    int earnedCoinsCollect = 0;
    int earnedCoins = 0;
    bool isBonusLevel = false;
    int runCollectedCoins = 0;
    int runCollectedKeys = 0;
    int rewardCoins = 0;
    int rewardMultiplier = 2;
    bool rVCollect = false;
    /// The inventory has been paid and the level passed as each amount became known.
    bool advancedAtOnce = false;
    /// Owned and collected keys, at most three; three open the lockers and are spent on them.
    int keysCount = 0;
    bool consumedKeys = false;
    std::optional<MatchThreeUserData> matchThreeUserData;
    VessaSphereModels matchThreeEarnedSphere = VessaSphereModels::none;
    int matchThreeEarnedCoins = 0;
    int matchThreeEarnedTickets = 0;
    int matchThreeEarnedRVTickets = 0;
    Engine::Ref<VisualSphereView> prewarmedMatchThreeSphereView;
    /// The pachinko game unlocked a ball, which keeps the selection.
    bool pachinkoUnlockedSphere = false;
    Engine::Ref<ScreenFinish> screenFinish;
    /// The player's ball in the bonus boxes, lent by the sphere manager until the finish screen is over.
    Engine::Ref<VisualSphereView> bonusBoxesSphereView;
    Engine::Tween finishScreenSequence;
};

}  // namespace Vessa
