#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Collider;
class Transform;
}  // namespace Engine

namespace Vessa {

class CoinPot;
class MediatorSlotMachine;
class SlotMachine;
class StateGame;
class UI;
class UIItem;

/// The stops on a campaign level that hold the run for a reward: a pot of gold, whose coins count with the level's
/// own and so are paid at the finish, and a slot machine, which opens its screen for one spin and then lets the run
/// go on. Driving into one shows a card over it; its claim stops the ball. The cards never cover the event's bar at
/// the top, and a season pack's card beside a stop's makes way for it.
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

    /// The pot's and the machine's cards while they are on the screen, coming and going included.
    [[nodiscard]] std::vector<const UIItem*> CardsOnRoad() const;
    /// Moves `card` aside so that it covers none of `others`, as stops side by side show all their cards.
    static void MakeWay(UIItem& card, const std::vector<const UIItem*>& others);
    /// Whether the slot machine's screen is up.
    [[nodiscard]] bool IsSlotMachineOpen() const { return activeSlotMachineClaiming; }

    Engine::Ref<CoinPot> activeCoinPot;
    bool activeCoinPotClaiming = false;
    int coinPotCoins = 0;  // in coins of ten
    Engine::Ref<SlotMachine> activeSlotMachine;
    bool activeSlotMachineClaiming = false;

private:
    void OnRewardedSuccess_CoinPotClaim();
    void OnRewardedSuccess_CoinPotClaimLater();
    void OnRewardedSuccess_SlotMachineClaim();
    /// A card appears right over its stop, and follows it from there.
    void PlaceCard(UIItem& card, const Engine::Transform& stop, float height) const;
    /// Hides or shows what the run's HUD shows while the machine's screen is up.
    void ShowRunHud(bool state);

    StateGame& run;
    Engine::Tween coinPotLanding;
};

}  // namespace Vessa
