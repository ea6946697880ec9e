/*
 * Keeps at most one of the five tabs selected and turns a tap into a call of the action stored at
 * the same index. Init comes first: it checks the number of buttons that the loops rely on and
 * binds the clicks. Between taps, Update hands the tabs turns to play their icon, and a tap
 * restarts that wait.
 */
#include "flow/home/HomeTabBar.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "flow/home/HomeTabBarButton.h"

namespace Vessa {

REGISTER_COMPONENT(HomeTabBar);

void HomeTabBar::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("shadow", shadow)("parentCanvas", parentCanvas)("buttons", buttons);
    fields("buttonBallsHelpAnchor", buttonBallsHelpAnchor)("intervalSchwing", intervalSchwing);
}

void HomeTabBar::Init() {
    UIItem::Init();
    // Select and Update index the list up to tabCount, so a list of another size is refused here.
    if (buttons.size() != tabCount)
        throw Engine::DataError(fmt::format("{} has {} tabs", Object().Name(), buttons.size()));
    // The tabs share the canvas evenly: a canvas 1000 wide gives each of them 200.
    const float width = Engine::RectTransform::Of(parentCanvas->Object()).Width() / tabCount;
    for (int index = 0; index < tabCount; ++index) {
        HomeTabBarButton& tab = *buttons.at(static_cast<std::size_t>(index));
        tab.Rect().SetWidth(width);
        tab.AddListener(*this, [this, index] { OnTabButtonClick(index); });
    }
    // -1 matches no index, so the bar starts with no tab selected.
    Select(-1, true);
}

void HomeTabBar::Select(int tabIndex, bool instant) {
    for (int index = 0; index < tabCount; ++index) {
        buttons.at(static_cast<std::size_t>(index))->SetSelected(index == tabIndex, instant);
    }
    selectedIndex = tabIndex;
}

void HomeTabBar::OnTabButtonClick(int tabIndex) {
    for (const auto& tab : buttons) tab->StopIconAnimation();
    lastSchiwg = Engine::Time::Now();
    // The selection changes before the action runs, so the action already finds the tapped tab in
    // SelectedIndex.
    Select(tabIndex, false);
    if (tabIndex >= 0 && tabIndex < tabCount) actions.at(static_cast<std::size_t>(tabIndex))();
}

void HomeTabBar::SetActions(Engine::Action<> onRaces, Engine::Action<> onCards, Engine::Action<> onHome,
                            Engine::Action<> onSpheres, Engine::Action<> onShop) {
    // The order must follow the Tab enum, because a tap looks its action up by index: onHome lands
    // at play (2), onSpheres at balls (3).
    actions = {std::move(onRaces), std::move(onCards), std::move(onHome), std::move(onSpheres), std::move(onShop)};
}

void HomeTabBar::ResetActions() {
    actions = {};
}

void HomeTabBar::SetDetails(int level, LevelIcon::BadgeType levelBadge) {
    if (const auto icon = buttons[play]->GetLevelIcon()) icon->SetDetails(level, levelBadge);
}

void HomeTabBar::SetShadowStrength(float value) {
    shadow->color.a = value;
}

// Every few seconds the next tab that is neither locked nor open plays its icon once.
void HomeTabBar::Update() {
    const float now = Engine::Time::Now();
    if (lastSchiwg < 0.0f) lastSchiwg = now;
    if (now <= lastSchiwg + intervalSchwing) return;
    currentSchwing = (currentSchwing + 1) % tabCount;
    HomeTabBarButton& tab = *buttons.at(static_cast<std::size_t>(currentSchwing));
    // Leaving lastSchiwg alone lets the next frame try the following tab, so a skipped tab costs
    // one frame and not a whole interval.
    if (tab.IsLocked() || tab.IsSelected()) return;
    lastSchiwg = now;
    tab.StartIconAnimation();
}

void HomeTabBar::OnDisable() {
    Select(selectedIndex, true);
    UIItem::OnDisable();
}

}  // namespace Vessa
