#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "flow/analytics/GESource.h"
#include "progress/economy/GameMode.h"

namespace Engine {
class Camera;
class Collider;
class Transform;
}  // namespace Engine

namespace Vessa {

class CoinPot;
class MediatorPickGameCarousel;
class MediatorSlotMachine;
class PickGameCards;
class SlotMachine;
class StateGame;
class UI;
class UIItem;

/// The stops on a campaign level that hold the run for a reward: a pot of gold, whose coins count with the level's
/// own and so are paid at the finish; a slot machine, which opens its screen for one spin and then lets the run go
/// on; and a stand of game-mode cards, which opens the carousel of the modes, from which the player may leave for a
/// mode and come back to the same place of the same run. Driving into one shows a card over it; its claim stops the
/// ball. The cards never cover the event's bar at the top, and a season pack's card beside a stop's makes way for it.
class RunRewardStops {
public:
    explicit RunRewardStops(StateGame& run) : run(run) {}

    /// At the run's entry: fixes the pot's coins and shows the spin's result on the machine's wheels.
    void Prepare();
    void SetActive(bool active);
    /// Keeps the cards over their stops.
    void Update();
    /// Keeps a card over a stop on the road, `height` above it as the game's camera sees it: eased towards it, or put
    /// there at once.
    static void KeepCardOver(UIItem& card, const Engine::Transform& stop, float height, const Engine::Camera& camera,
                             bool eased, const UI& ui);
    /// Nothing of a claim outlives the run.
    void Clear();

    void Gameplay_OnCoinPotEnter(Engine::Collider& collider);
    void Gameplay_OnCoinPotExit(Engine::Collider& collider);
    void OnCoinPotClaim();
    void Gameplay_OnSlotMachineEnter(Engine::Collider& collider);
    void Gameplay_OnSlotMachineExit(Engine::Collider& collider);
    void OnSlotMachineClaim();
    void OnSlotMachineContinue();
    void Gameplay_OnPickGameCardsEnter(Engine::Collider& collider);
    void Gameplay_OnPickGameCardsExit(Engine::Collider& collider);
    /// The ball is taken away from whatever stop it was at, as by the drone: their cards go.
    void LeaveStops();
    void OnPickGameCardsClaimFree();
    void MediatorPickGameCarousel_OnContinue();
    void MediatorPickGameCarousel_OnPlay(GameMode gameMode);

    /// The pot's, the machine's and the stand's cards while they are on the screen, coming and going included.
    [[nodiscard]] std::vector<const UIItem*> CardsOnRoad() const;
    /// Moves `card` aside so that it covers none of `others`, as stops side by side show all their cards.
    static void MakeWay(UIItem& card, const std::vector<const UIItem*>& others);
    /// Whether the slot machine's screen is up.
    [[nodiscard]] bool IsSlotMachineOpen() const { return activeSlotMachineClaiming; }
    /// Whether the carousel of the game modes is up.
    [[nodiscard]] bool IsCarouselOpen() const { return static_cast<bool>(carousel); }

    Engine::Ref<CoinPot> activeCoinPot;
    bool activeCoinPotClaiming = false;
    int coinPotCoins = 0;  // in coins of ten
    Engine::Ref<SlotMachine> activeSlotMachine;
    bool activeSlotMachineClaiming = false;
    Engine::Ref<PickGameCards> activePickGameCards;
    bool activePickGameCardsClaiming = false;

private:
    void LeaveCoinPot();
    void LeaveSlotMachine();
    void LeavePickGameCards();
    void OnRewardedSuccess_CoinPotClaim();
    void OnRewardedSuccess_CoinPotClaimLater();
    void OnRewardedSuccess_SlotMachineClaim();
    /// A card appears right over its stop, and follows it from there.
    void PlaceCard(UIItem& card, const Engine::Transform& stop, float height) const;
    /// Hides or shows what the run's HUD shows while the machine's screen is up.
    void ShowRunHud(bool state);
    /// Hides the cards of the pot and the machine, or shows again those whose stop the ball is still at.
    void ShowOtherStopCards(bool state);
    /// Fades out and hands the game to the mode; the mode's run keeps the campaign run's id.
    void PickGame_OnPlay(GameMode gameMode, GESource geSource);

    StateGame& run;
    Engine::Tween coinPotLanding;
    Engine::Ref<MediatorPickGameCarousel> carousel;
};

}  // namespace Vessa
