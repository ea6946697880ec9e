#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Vessa {

class LoadingDotsText;
class UIButton;

/// The goal-ball match-making window: a short search for an opponent, then both names. It decides nothing; its
/// owner hears when the opponent is ready, and when the player renames themself.
class ScreenPVPStart final : public UIWindow {
public:
    /// The search on the window's first show; later ones take a random while in `laterSearch`.
    static constexpr float firstSearch = 2.0f;  // s of real time
    static constexpr float laterSearchMin = 1.0f;
    static constexpr float laterSearchMax = 3.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onPlay, Engine::Action<> onQuit, Engine::Action<> onNameChange,
                    Engine::Action<std::string> onNameChanged, Engine::Action<> onOpponentReady);
    /// For the next show; only the two names are shown.
    void SetDetails(std::string player1Name, std::string player2Name, int entryPrice, int reward, bool hasCoins);

    void OnButtonPlay();
    void OnButtonQuit();
    void OnButtonPlayerName();
    void OnPlayer1InputEndEdit(const std::string& value);

    [[nodiscard]] int ShowCount() const { return showCount; }
    [[nodiscard]] bool IsMatched() const;

private:
    void ShowMatchDetails();

    Engine::Action<> onPlay, onQuit, onNameChange, onOpponentReady;
    Engine::Action<std::string> onNameChanged;
    Engine::Ref<UIButton> buttonPlay;
    Engine::Ref<UIButton> buttonQuit;
    Engine::Ref<Engine::Text> player1Label;
    Engine::Ref<Engine::InputField> player1Input;
    Engine::Ref<UIButton> player1Button;
    Engine::Ref<Engine::Text> player2Label;
    Engine::Ref<Engine::RectTransform> player2Loading;
    Engine::Ref<Engine::RectTransform> detailsLoading;
    Engine::Ref<Engine::RectTransform> detailsMatch;
    Engine::Ref<Engine::RectTransform> notEnoughCoins;
    Engine::Ref<Engine::Text> priceRewardLabel;
    /// The search's words alone, and the same words with the running dots under them.
    Engine::Ref<Engine::Text> labelFindingOpponent;
    Engine::Ref<LoadingDotsText> labelFindingOpponentLoading;
    Engine::Ref<Engine::Text> labelOpponentReady;

    int showCount = 0;
    std::string player1Name;
    std::string player2Name;
    int entryPrice = 0;
    int reward = 0;
    bool hasCoins = true;
    Engine::Tween tweenDelayed;
};

}  // namespace Vessa
