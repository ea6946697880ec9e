#pragma once

#include <array>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/MatchThreeUserData.h"

namespace Vessa {

class UIMatchThree;
class VisualSphereUIController;
class VisualSphereView;

/// The lockers game that three keys open at a level's finish. Twelve lockers hide coins, tickets and a ball; each key
/// opens one, and three of a kind win that kind's prize. Whatever locker is picked, the kinds come out in the order
/// of the game's row of the table. A game that the three keys did not finish goes on at the next visit with its
/// lockers open. It pays nothing itself: its winnings go to the continuation, whose owner pays them and saves.
class MediatorMatchThree final : public BaseMediator {
public:
    using PrizeType = MatchThreeUserData::PrizeType;
    using Row = std::array<int, 12>;
    using Continuation = Engine::Action<VessaSphereModels, int, int, int>;

    static constexpr int lockersCount = 12;
    static constexpr int keysPerVisit = 3;
    static constexpr float exitAfterMatch = 3.5f;  // s
    static constexpr float exitAfterKeys = 2.5f;   // s

    /// The orders in which the kinds (1 coins, 2 tickets, 3 the ball) come out, a row a game.
    [[nodiscard]] static const std::vector<Row>& Progressions();
    /// Row 0 only for the first game, then rows 1 to 10 over and over.
    [[nodiscard]] static int RowIndex(int gamesPlayed);
    /// How often the kind came out among the first `opened` positions of the row.
    [[nodiscard]] static int MatchesFoundForItem(const Row& row, int opened, int kind);
    /// The kinds that came out three times among the first `opened` positions.
    [[nodiscard]] static int MatchedThreeCount(const Row& row, int opened);
    /// Draws the amounts and the ball that the record has not got yet, on the generator seeded by the game.
    void SetupPrizes();

    using BaseMediator::BaseMediator;
    static Engine::Ref<MediatorMatchThree> Create(SharedData& shared, MatchThreeUserData& userData,
                                                  Continuation onContinue);
    void Init(MatchThreeUserData& userData, Continuation onContinue);

    /// Ends the visit; nothing once it has ended.
    void Exit();
    void DelayedExit(float delay);

    [[nodiscard]] const std::array<PrizeType, 3>& CurrentPrizes() const { return currentPrizes; }
    [[nodiscard]] const std::array<int, 3>& CurrentPrizesAmounts() const { return currentPrizesAmounts; }
    [[nodiscard]] int KeysCount() const { return keysCount; }

private:
    void OnDestroyMediator() override;
    void UIMatchThree_OnItemSelected(int itemIndex);
    void Win(int kind);
    /// The prize ball turning in 3D over the ball row's marker, from 0.4 s after the opening.
    void ShowPrizeSphere();

    MatchThreeUserData* userData = nullptr;
    Continuation onContinue;
    Row currentProgression{};
    std::array<PrizeType, 3> currentPrizes{};
    std::array<int, 3> currentPrizesAmounts{};
    int keysCount = keysPerVisit;
    VessaSphereModels earnedSphere = VessaSphereModels::none;
    int earnedCoins = 0;
    int earnedTickets = 0;
    int earnedRVTickets = 0;
    Engine::Ref<UIMatchThree> screen;
    Engine::Tween pendingExit;
    Engine::Ref<VisualSphereView> prizeSphereView;
    Engine::Ref<VisualSphereUIController> prizeSphereController;
    Engine::Tween pendingPrizeSphere;
};

}  // namespace Vessa
