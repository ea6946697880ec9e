/*
 * Keeps the selection of a row of tabs and lays them out on every update, so they follow the
 * window's width. A tap arrives through OnTabButton, which selects the tab and then raises the
 * event; SetSelection called directly raises nothing.
 */
#include "ui/widgets/TabbedWindow.h"

#include "engine/canvas/RectTransform.h"
#include "ui/widgets/TabButton.h"

REGISTER_COMPONENT(TabbedWindow);

void TabbedWindow::Describe(Engine::Fields& fields) {
    fields("tabButtons", tabButtons)("currentSelection", currentSelection);
}

void TabbedWindow::SetSelection(int index) {
    // An index that matches no tab leaves them all unselected.
    for (int at = 0; const auto& tab : tabButtons) tab->SetSelected(at++ == index);
    currentSelection = index;
}

void TabbedWindow::OnTabButton(int index) {
    if (index == currentSelection) return;
    // Selecting comes first, so a listener that reads CurrentSelection already gets the new tab.
    SetSelection(index);
    OnTabSelected(index);
}

void TabbedWindow::Update() {
    constexpr float tabHeight = 90.0f;
    const float tabWidth = Engine::RectTransform::Of(Object()).Width() / 3.0f;
    for (float x = 0.0f; const auto& tab : tabButtons) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(tab->Object());
        rect.SetSize({tabWidth, tabHeight});
        // The exchange hands out the old x and stores the next: in a window 600 wide the tabs
        // stand at 0, 200 and 400.
        rect.SetAnchoredX(std::exchange(x, x + tabWidth));
    }
}
