#pragma once

#include <array>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Action.h"
#include "engine/core/Random.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/PachinkoUserData.h"

class ObjectViewAsJson;

namespace Vessa {

class PachinkoBehaviour;
class PachinkoMachine;
class UIPachinko;
class UIPachinkoPiggy;

/// The pachinko game after every level's finish. Each visit drops one ball through the board, into one of five
/// targets whose coins go into the piggy bank; a ball that strikes a prize fills its ring. The tenth ball of a game
/// breaks the piggy and pays its coins and the prizes won in that game. The game waits, stored, until its piggy is
/// paid: a visit that finds an unpaid one opens on the break.
class MediatorPachinko final : public BaseMediator {
public:
    using PrizeType = PachinkoUserData::PrizeType;

    static constexpr int ballsDropPerGame = 10;
    static constexpr int prizeHitsToWin = 30;
    static constexpr float exitDelay = 1.5f;         // s from a landing to the close
    static constexpr float claimGrantDelay = 0.85f;  // s of the ticket's animation
    static constexpr float breakDelay = 0.9f;        // s from the grant to the hammer
    static constexpr float breakSeconds = 5.0f;
    /// A ball still falling after this long is taken away and dropped again, without counting twice.
    static constexpr float ballLostSeconds = 12.0f;
    static constexpr int ticketsPrize = 20;

    /// The targets' values for a new game, small to the sides and the most in the middle.
    [[nodiscard]] static std::vector<int> NewTargetsCoins(int lastUnlockedLevel, int inventoryValue,
                                                          Engine::RandomGenerator& random);
    /// The kinds of a new pair of prizes, by how many pairs were won before and whether a ball is to be won.
    [[nodiscard]] static std::array<PrizeType, 2> NewPrizesTypes(int allPrizesWonCount, bool withBall);
    /// The kind of each target for the run's record: 0 at the sides, 1 between, 2 in the middle.
    [[nodiscard]] static int TargetKind(int target);

    using BaseMediator::BaseMediator;
    static Engine::Ref<MediatorPachinko> Create(SharedData& shared, Engine::Action<bool> onContinue);
    static Engine::Ref<MediatorPachinko> Create(SharedData& shared, Engine::Ref<PachinkoMachine> machine,
                                                Engine::Action<bool> onContinue);
    void Init(Engine::Ref<PachinkoMachine> machine, Engine::Action<bool> onContinue);

    [[nodiscard]] const PachinkoUserData& UserData() const { return userData; }
    [[nodiscard]] Engine::Ref<PachinkoBehaviour> Board() const;
    /// Whether this visit is on the break panel, the piggy waiting to be paid.
    [[nodiscard]] bool IsOnBreak() const { return onBreak; }

private:
    void OnDestroyMediator() override;
    void NewGame();
    void CheckPrizes();
    void OnDrop();
    void DropAgainIfLost();
    void OnPrizeHit(int index);
    void OnTargetReached(int index);
    void ShowPrizes(int animatedIndex);
    void SetProgress(float duration, float delay, bool from0);
    [[nodiscard]] float Progress() const;
    void EndOfGame();
    void OnClaimBreak();
    void OnRewardedSuccess_ClaimPiggy();
    void FinishStoredGame();
    void OnBreak();
    void FlyRewards();
    void OnExit();

    Engine::Action<bool> onContinue;
    Engine::Ref<PachinkoMachine> pachinkoMachine;
    bool destroyPachinkoMachine = false;
    Engine::Ref<UIPachinko> screen;
    Engine::Ref<UIPachinkoPiggy> piggy;
    int ballsToDrop = 1;
    int ballsToDropMax = ballsDropPerGame;
    PachinkoUserData userData;
    Engine::Asset<Engine::Sprite> prizeBallSprite;
    bool pachinkoUnlockedSphere = false;
    bool onBreak = false;
    int piggyRewardedCoins = 0;
    int piggyRewardedTickets = 0;
    int piggyRewardedRVTickets = 0;
    VessaSphereModels piggyRewardedSphereModel = VessaSphereModels::none;
    Engine::Tween lostBallWatch;
    Engine::Tween pending;
    /// A view of the stored game for a developer to look at, when one is given; it goes with the mediator.
    Engine::Ref<ObjectViewAsJson> debugUserDataView;
};

}  // namespace Vessa
