#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Engine

class TextTimer;

namespace Vessa {

class Mission;
class ScreenMissionsMission;
class UIButton;
struct MissionsRewards;

/// The missions window: a daily and a pro tab, each with its three rows, the set's reward and a bar of the missions
/// shown done, and the panel that collects a finished set. The daily tab counts down to the next set; the pro tab
/// offers to skip one mission.
class ScreenMissions final : public UIWindow {
public:
    static constexpr int tabDailyIndex = 0;
    static constexpr int tabProIndex = 1;

    struct Actions {
        Engine::Action<> onTabChanged;
        Engine::Action<> onCollect;
        Engine::Action<int> onProMission;
        Engine::Action<> onDailyTimerComplete;
        Engine::Action<> onClaimPro;
        Engine::Action<> onExit;
    };

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    /// At once, or after `delay` with the window flying in.
    void Show(bool instant, float delay);
    void Show(bool instant) override { Show(instant, 0.0f); }
    void Hide(bool instant) override;

    void SetActions(Actions value) { actions = std::move(value); }
    void ShowTab(int tabIndex, bool showNotification);
    void SetDailyRemainingTime(Engine::TimeSpan duration);
    void SetMissionDetailsDaily(const std::vector<std::shared_ptr<Mission>>& missions, const std::vector<bool>& shown,
                                const MissionsRewards& reward);
    void SetMissionDetailsPro(const std::vector<std::shared_ptr<Mission>>& missions, const std::vector<bool>& shown,
                              const MissionsRewards& reward);
    void ShowMissionCompletedAnimationDaily(int index, float delay);
    void ShowMissionCompletedAnimationPro(int index, float delay);
    void ShowCompletedDaily(bool state, bool animated, float delay);
    void ShowCompletedPro(bool state, bool animated, float delay);
    void ShowClaimPro(bool state, bool instant);
    /// Go on each pro row, by whether its mission can be played.
    void SetProPlayable(const std::array<bool, 3>& playable);

    /// For the reward's flight.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> RewardsContainer(int tabIndex) const;
    [[nodiscard]] Engine::Ref<Engine::Slider> ProgressBar(int tabIndex) const;
    /// The bar shows this many done missions.
    static void SetProgressValue(Engine::Slider& slider, float value);

    Engine::Ref<UIButton> buttonTabDaily;
    Engine::Ref<UIButton> buttonTabPro;
    Engine::Ref<UIButton> buttonCollectDaily;
    Engine::Ref<UIButton> buttonCollectPro;
    Engine::Ref<UIButton> buttonClaimPro;
    Engine::Ref<UIButton> buttonExit;
    Engine::Ref<UIButton> buttonDebug;
    Engine::Ref<UIButton> buttonDebug2;

private:
    /// What each tab has of its own.
    struct Side {
        Engine::Ref<Engine::SceneObject> tab;
        Engine::Ref<Engine::RectTransform> containerMissions;
        Engine::Ref<Engine::SceneObject> containerMissionsDetails;
        Engine::Ref<Engine::SceneObject> containerNoMissionsDetails;
        Engine::Ref<Engine::SceneObject> containerMissionsCollect;
        Engine::Ref<Engine::RectTransform> containerRewards;
        Engine::Ref<Engine::Slider> sliderRewards;
        Engine::Ref<Engine::SceneObject> notificationBadge;
        std::vector<Engine::Ref<ScreenMissionsMission>> missions;
        /// The RV tickets' label and picture, a plus, the coins', a plus, the tickets'.
        std::array<Engine::Ref<Engine::SceneObject>, 8> rewardWidgets;
        Engine::Tween aniCompleted;
    };

    /// The names of a side's fields in the template.
    struct SideNames {
        std::string_view tab;
        std::string_view containerMissions;
        std::string_view containerMissionsDetails;
        std::string_view containerNoMissionsDetails;
        std::string_view containerMissionsCollect;
        std::string_view containerRewards;
        std::string_view sliderRewards;
        std::string_view notificationBadge;
    };

    static void DescribeSide(Engine::Fields& fields, Side& side, const SideNames& names);
    void InitSide(Side& side, bool pro);
    void SetDetails(Side& side, const std::vector<std::shared_ptr<Mission>>& missions, const std::vector<bool>& shown,
                    const MissionsRewards& reward);
    static void SetReward(Side& side, const MissionsRewards& reward);
    void ShowCompleted(Side& side, bool state, bool animated, float delay);
    static void SetCollectTransition(Side& side, float w);
    void SetWindowTransition(float v);
    void Call(const Engine::Action<>& action) const;

    Actions actions;
    Side daily;
    Side pro;
    Engine::Ref<TextTimer> missionsDailyRemainingTime;
    Engine::Ref<Engine::RectTransform> containerWindow;
    Engine::Ref<Engine::RectTransform> containerWindowSource;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Vector3 restPosition;
    Quaternion restRotation;
    Vector3 restScale{1.0f};
    Engine::Tween aniWindow;
};

}  // namespace Vessa
