#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class LoadingDotsText;
class ScreenContinue;
class ScreenGameModesInGame;
class ScreenGameplayHelp;
class ScreenNoSpheresES;
class ScreenNoSpheresStep2ES;
class UI;
class UIButton;
class UIItem;

/// Wires the scene "RunScreens", in which the screens and widgets of the game modes and the reward stops can be
/// tried without their modes: each button of the page opens one of them over a course picture, and what its buttons
/// answer is written under the page's title.
class RunScreensShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void OnLoaded();
    void Say(std::string_view words);

    void ShowRevive();
    void ShowContinue();
    void ShowBoostOffer();
    void ShowBoost();
    void ShowWarning();
    void ShowCountdown();
    void ShowStops();
    void ShowNextDisplay();
    void ShowNextFinish();
    void ShowHints();
    void ShowModeButtons();
    void HideAll();

    Engine::Ref<UIButton> revive;
    Engine::Ref<UIButton> cont;
    Engine::Ref<UIButton> boostOffer;
    Engine::Ref<UIButton> warning;
    Engine::Ref<UIButton> countdown;
    Engine::Ref<UIButton> stops;
    Engine::Ref<UIButton> displays;
    Engine::Ref<UIButton> finishes;
    Engine::Ref<UIButton> hints;
    Engine::Ref<UIButton> modeButtons;
    Engine::Ref<UIButton> clear;
    Engine::Ref<Engine::Text> answer;
    Engine::Ref<ScreenContinue> screenContinue;
    Engine::Ref<ScreenNoSpheresES> screenBoostOffer;
    Engine::Ref<ScreenNoSpheresStep2ES> screenBoost;
    Engine::Ref<ScreenGameModesInGame> carouselPanel;
    Engine::Ref<ScreenGameplayHelp> gameplayHelp;
    Engine::Ref<LoadingDotsText> loadingDots;

    Engine::Ref<UI> ui;
    Engine::Tween feed;
    int display = -1;
    int finish = -1;
};

}  // namespace Vessa
