#pragma once

#include <string>
#include <vector>

#include "flow/races/RacesBoard.h"

namespace Vessa {

/// The races tab: the week's board with its podium and count-down, a short search that finds the eight opponents,
/// and RACE with its ticket price.
class ScreenStartRacesLeaderboard final : public RacesBoard {
public:
    static constexpr std::string_view findingText = "FINDING OPPONENTS";
    static constexpr std::string_view readyText = "OPPONENTS READY";
    static constexpr float raceButtonY = 270.0f;
    static constexpr float shrunk = 0.9f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using RacesBoard::Show;
    /// Every show searches for the opponents again.
    void Show(bool instant) override;

    /// Empty actions leave the buttons without effect.
    void SetActions(Engine::Action<> onRace, Engine::Action<> onBack,
                    Engine::Action<Engine::Ref<Engine::Text>> onChangePlayerName);
    /// Only the balls are shown.
    void SetDetails(const std::vector<std::string>& opponentsNames,
                    const std::vector<VessaSphereModels>& opponentsSpheres);
    void SetTickets(bool active, int current, int max, int cost);
    void StopShowSequence() { showSequence.Kill(); }

    void OnButtonRace();
    void OnButtonBack();

    [[nodiscard]] bool OpponentsReady() const { return opponentsReady; }
    [[nodiscard]] int OpponentsShown() const;

private:
    void OnDisable() override;
    void PlayAdvance() override;
    void SearchOpponents();
    void ShowOpponents(float value);

    Engine::Action<> OnRace;
    Engine::Action<> OnBack;

    Engine::Ref<Engine::RectTransform> containerSummary;
    Engine::Ref<Engine::RectTransform> containerLeaderboard;
    Engine::Ref<Engine::RectTransform> containerTitle;
    Engine::Ref<UIButton> buttonRace;
    Engine::Ref<Engine::Text> buttonRaceLabel;
    Engine::Ref<TicketsDisplay> buttonRaceTickets;
    Engine::Ref<UIButton> buttonBack;
    Engine::Ref<Engine::Text> buttonBackLabel;
    Engine::Ref<Engine::Text> opponentsStatusLabel;
    Engine::Ref<Engine::SceneObject> opponentsStatusDots;
    Engine::Ref<Engine::RectTransform> opponentsList;

    struct Placing {
        Vector2 position;
        Vector3 scale;
    };
    Placing summaryStart, titleStart, leaderboardStart, raceStart;
    std::vector<Engine::Ref<Engine::Image>> oppsBalls;
    float screenLoadingDuration = 0.0f;
    float opponentShowInterval = 0.0f;
    bool opponentsReady = false;
    Engine::Tween showSequence;
};

}  // namespace Vessa
