#pragma once

#include "flow/races/RacesBoard.h"

namespace Vessa {

/// The star board of the races tab: ten rows with every player's tournament stars, on which the player's place
/// follows from the stars that races have won. The player's row passes the rows it overtakes one by one while its
/// stars count up.
class ScreenRacesLeaderboard final : public RacesBoard {
public:
    static constexpr int rows = 10;
    static constexpr float starPlayerScale = 1.12f;
    static constexpr float slotLowering = 3.0f;
    static constexpr float raceButtonY = 260.0f;
    static constexpr float boardY = 60.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using RacesBoard::Show;
    void Show(bool instant) override;

    void SetActions(Engine::Action<> onRace, Engine::Action<> onBack,
                    Engine::Action<Engine::Ref<Engine::Text>> onChangePlayerName);
    /// The title's display is always hidden; the price shows on RACE.
    void SetTickets(bool active, int current, int max, int cost);
    void SetLeaderboardDetails(const std::string& playerName, VessaSphereModels playerSphereModel, int playerPosition,
                               int playerStars, Engine::DateTime endTime);
    /// From `startPosition` with `startStars` to `playerPosition` with `playerStars`; no row is shifted.
    void AdvancePlayer(int playerPosition, int startPosition, int playerStars, int startStars,
                       Engine::Action<> onAdvanceFinish, float leaderboardDelay);
    void SetPlayerStars(int stars);
    /// The stars between the start's and the target's, as the row passes the places in between.
    [[nodiscard]] int GetStarsForPosition(int position) const;
    [[nodiscard]] float GetItemHPosition(float floatPosition) const override;
    [[nodiscard]] int PlayerStarsShown() const { return playerStarsCurrent; }

    void OnButtonRace();
    void OnButtonBack();

private:
    void DressRow(UILeaderboardItem& row, int number, bool isPlayer) override;
    [[nodiscard]] int PlayerSlot(int position) const override;
    void SetPlayerPosition(float floatPosition) override;
    void PlayAdvance() override {}
    void AdvanceFinished();

    Engine::Action<> OnRace;
    Engine::Action<> OnBack;
    Engine::Ref<Engine::RectTransform> containerSummary;
    Engine::Ref<Engine::RectTransform> containerLeaderboard;
    Engine::Ref<UIButton> buttonRace;
    Engine::Ref<Engine::Text> buttonRaceLabel;
    Engine::Ref<TicketsDisplay> buttonRaceTickets;
    Engine::Ref<UIButton> buttonBack;

    Vector2 summaryPosition;
    Vector3 summaryScale{1.0f};
    Vector3 leaderboardScale{1.0f};
    Vector3 raceScale{1.0f};
    int playerStarsCurrent = 0;
    int playerStarsStart = 0;
    int playerStarsTarget = 0;
};

}  // namespace Vessa
