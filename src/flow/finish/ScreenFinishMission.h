#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class Mission;
class ScreenMissionsMission;
class UIButton;

/// The end of a run played for a pro mission: the mission's row under a win or a lose title, and either a continue,
/// or the free skip with a small continue a moment later. It decides nothing; its owner is called back for both.
class ScreenFinishMission final : public UIWindow {
public:
    static constexpr std::string_view accomplishedTitle = "MISSION\nACCOMPLISHED!";
    static constexpr std::string_view progressTitle = "MISSION\nPROGRESS!";
    /// The row's check is drawn this long after the window is filled.
    static constexpr float completedLeadIn = 0.5f;  // s

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue);
    /// Fills the window. `success` is the caller's verdict; the win title also reads whether the mission is done.
    void SetDetails(const Mission& mission, bool success);

    void OnButtonClaim();
    void OnButtonContinue();

private:
    void ShowButtonContinueSmall();

    Engine::Action<> onClaim, onContinue;
    Engine::Ref<Engine::RectTransform> titleWin;
    Engine::Ref<Engine::Text> titleWinLabel;
    Engine::Ref<Engine::RectTransform> titleLose;
    Engine::Ref<Engine::Text> titleLoseLabel;
    Engine::Ref<ScreenMissionsMission> missionDisplay;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
    Engine::Ref<UIButton> buttonContinueBig;
    Engine::Ref<Engine::Text> labelContinueBig;
    Engine::Ref<UIButton> buttonContinueSmall;
    Engine::Ref<Engine::Text> labelContinueSmall;
    Engine::Tween showContinueSmall;
};

}  // namespace Vessa
