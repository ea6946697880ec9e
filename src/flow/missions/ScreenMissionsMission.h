#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

class CheckmarkMask;

namespace Vessa {

class Mission;
class UIButton;

/// One row of the missions window: the title, the progress, the check box and, on a pro row, the Go button. The pro
/// missions' result after a run shows a row too.
class ScreenMissionsMission final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetMission(const Mission& mission);
    /// The look of a done mission, or of one still to do, at once.
    void SetCompleted(bool state);
    /// The check is drawn after `delay` seconds.
    void ShowCompletedAnimation(float delay);
    /// Go greys when its mission can't be played.
    void SetPlayable(bool state);

    Engine::Action<int> OnMissionGo;
    int missionIndex = 0;
    Engine::Ref<UIButton> buttonGo;

private:
    void SetCheckFill(float fill);
    void SetColorTransition(float share);
    void SetContainersScale(float scale);
    void OnButtonGo();

    Engine::Ref<Engine::RectTransform> containerLabels;
    Engine::Ref<Engine::RectTransform> containerCheck;
    Engine::Ref<CheckmarkMask> checkmark;
    Engine::Ref<Engine::Image> checkboxFg;
    Engine::Ref<Engine::Image> checkboxBg;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelDescription;
    /// The bar behind the description, which fills as the mission goes.
    Engine::Ref<Engine::Slider> progressBar;
    Color activeColorFg = Color::white;
    Color activeColorBg = Color::white;
    float activeScale = 1.0f;
    Color completedColorFg = Color::white;
    Color completedColorBg = Color::white;
    float completedScale = 0.8f;
    Engine::Tween aniComplete;
};

}  // namespace Vessa
