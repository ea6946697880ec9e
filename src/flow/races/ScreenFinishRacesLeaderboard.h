#pragma once

#include <string>
#include <vector>

#include "flow/races/RacesBoard.h"

namespace Vessa {

/// The board after a tournament race: the place the player came in with what it pays, and the player's row climbing
/// the week's board while coins and stars fly. Every fill scrambles the simulated board first.
class ScreenFinishRacesLeaderboard final : public RacesBoard {
public:
    static constexpr float coinsFlight = 1.0f;  // s
    static constexpr float starsAfterCoins = 0.666f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using RacesBoard::Show;
    void Show(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue, Engine::Action<> onExit,
                    Engine::Action<Engine::Ref<Engine::Text>> onChangePlayerName);
    /// `playerIndex` is the race's place less one; only it and the coins and tickets are shown.
    void SetDetails(const std::vector<std::string>& playersNames, const std::vector<VessaSphereModels>& playersSpheres,
                    int playerIndex, int earnedCoins, int earnedTickets, int earnedMultiplier,
                    const std::vector<int>& racesRewardsCoins);

    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<UIButton> buttonRace;
    Engine::Ref<UIButton> buttonExit;
    Engine::Ref<TicketsDisplay> buttonRaceTickets;

    /// What the result reads, for the driver and the tests.
    [[nodiscard]] std::string PlaceText() const;
    [[nodiscard]] bool CrownShown() const;
    [[nodiscard]] int StarsShown() const;

private:
    void BeforeFill() override;
    /// The board after a race is written with the race's result, not before it.
    [[nodiscard]] bool WritesStoreOnFill() const override { return false; }
    void DressRow(UILeaderboardItem& row, int number, bool isPlayer) override;
    void PlayAdvance() override;
    void OnButtonClaim();
    void OnButtonContinue();
    void OnButtonExit();

    Engine::Action<> OnClaim;
    Engine::Action<> OnContinue;
    Engine::Action<> OnExit;

    Engine::Ref<Engine::Text> resultsPlace;
    Engine::Ref<Engine::Text> resultsPlaceSufix;
    Engine::Ref<Engine::Image> resultsPlaceCrown;
    Engine::Ref<Engine::Text> resultsCoinsLabel;
    Engine::Ref<Engine::RectTransform> resultsCoinsIcon;
    Engine::Ref<Engine::Text> resultsTicketsLabel;
    Engine::Ref<Engine::RectTransform> resultsTicketsIcon;
    Engine::Ref<Engine::Text> resultsStarsLabel;
    Engine::Ref<Engine::RectTransform> resultsStarsIcon;
};

}  // namespace Vessa
