#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class DailyTrialsPanel;
class UIButton;

/// A reached milestone of the daily trials: its reward card flies from the bar to the middle, over a darkening
/// background, and waits for the claim.
class ScreenDailyTrialsCollect final : public UIItem {
public:
    static constexpr float flightDelay = 0.5f;  // s
    static constexpr float flightSeconds = 0.5f;
    static constexpr float startScale = 0.25f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// `milestoneStartPosition` is in the screen's own space.
    void ShowAnimated(int milestoneIndex, Vector3 milestoneStartPosition);
    void SetActions(Engine::Action<> onClaim) { OnClaim = std::move(onClaim); }

    /// Given by the opener.
    Engine::Ref<Engine::Image> background;

private:
    void OnDisable() override;

    std::vector<Engine::Ref<Engine::RectTransform>> milestones;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
    Engine::Action<> OnClaim;
    Engine::Tween showSequence;
};

/// The daily trials' bar on top of a mode's finish, into which the run's tokens fly.
class ScreenDailyTrialsFinish final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowPanel(bool state, bool instant);

    Engine::Ref<DailyTrialsPanel> dailyTrialsPanel;
};

}  // namespace Vessa
