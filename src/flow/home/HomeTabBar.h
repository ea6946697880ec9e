#pragma once

#include <array>

#include "engine/core/Action.h"
#include "flow/home/LevelIcon.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine

namespace Vessa {

class HomeTabBarButton;

/// The bar at the bottom of home with its five tabs: races, cards, play, balls and shop. It shows the selection and
/// reports taps; which tab opens what is up to the state that sets its actions.
class HomeTabBar final : public UIItem {
public:
    enum Tab { races, cards, play, balls, shop };
    static constexpr int tabCount = 5;
    /// Seconds between two tabs that wave for attention.
    static constexpr float defaultIntervalSchwing = 5.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void Select(int tabIndex, bool instant);
    /// Bound to each tab's click with its index.
    void OnTabButtonClick(int tabIndex);
    void SetActions(Engine::Action<> onRaces, Engine::Action<> onCards, Engine::Action<> onHome,
                    Engine::Action<> onSpheres, Engine::Action<> onShop);
    void ResetActions();
    void SetDetails(int level, LevelIcon::BadgeType levelBadge);
    void SetShadowStrength(float value);

    [[nodiscard]] int SelectedIndex() const { return selectedIndex; }
    [[nodiscard]] HomeTabBarButton& Button(Tab tab) const { return *buttons.at(tab); }
    [[nodiscard]] Engine::Ref<Engine::RectTransform> BallsHelpAnchor() const { return buttonBallsHelpAnchor; }

private:
    void Update() override;
    void OnDisable() override;

    std::array<Engine::Action<>, tabCount> actions;
    Engine::Ref<Engine::Image> shadow;
    Engine::Ref<Engine::Canvas> parentCanvas;
    std::vector<Engine::Ref<HomeTabBarButton>> buttons;
    Engine::Ref<Engine::RectTransform> buttonBallsHelpAnchor;
    int selectedIndex = -1;
    int currentSchwing = -1;
    float intervalSchwing = defaultIntervalSchwing;
    float lastSchiwg = -1.0f;  // s of game time; below 0 until the first frame
};

}  // namespace Vessa
