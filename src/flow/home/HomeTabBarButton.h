#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class HomeTabBarIcon;
class LevelIcon;

/// One tab of the home tab bar: raised and named while selected, greyed behind a level while locked, with a blinking
/// badge when something new waits behind it.
class HomeTabBarButton final : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetSelected(bool state, bool instant);
    /// One step of the animated selection, `value` 0..1.
    void SetSelectTransition(float value);
    void SetActiveNotification(bool state);
    /// The lock names the level that opens the tab.
    void SetLocked(bool locked, int level);
    /// A lock that names nothing.
    void SetLocked(bool locked, std::string_view text);
    void SetLabel(std::string_view text);
    void StartIconAnimation();
    void StopIconAnimation();
    void StopSelectAni() { selectAni.Kill(); }
    void StopTweenNotification() { tweenNotification.Kill(); }
    void ShowNotificationContainer();
    void HideNotificationContainer();

    [[nodiscard]] bool IsSelected() const { return isSelected; }
    [[nodiscard]] bool IsLocked() const { return isLocked; }
    /// The tab's name, as `SetLabel` gave it.
    [[nodiscard]] std::string LabelText() const;
    [[nodiscard]] Engine::Ref<LevelIcon> GetLevelIcon() const { return levelIcon; }

private:
    void OnDisable() override;
    void SetLabelAlpha(float alpha);

    Engine::Ref<Engine::Image> selectedBg;
    Engine::Ref<Engine::RectTransform> iconContainer;
    Engine::Ref<HomeTabBarIcon> tabBarIcon;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<LevelIcon> levelIcon;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::RectTransform> lockContainer;
    Engine::Ref<Engine::Text> lockLabel;
    Engine::Ref<Engine::RectTransform> notificationContainer;
    bool isSelected = false;
    bool isLocked = false;
    float icon0Y = -66.0f;
    float icon1Y = -20.0f;
    Engine::Tween selectAni;
    float startAlpha = 0.0f;
    float endAlpha = 0.0f;
    float startY = 0.0f;
    float endY = 0.0f;
    float startScale = 1.0f;
    float endScale = 1.0f;
    Engine::Tween tweenNotification;
};

}  // namespace Vessa
