/*
 * Lays the shop's cards out in one column and brings them in with a short reveal. Show places the
 * cards, switches the list off and starts a routine that switches it on again three frames later,
 * one view height further down.
 */
#include "flow/shop/ScreenShop.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenShop);

namespace {
/// Room above the first card, for the top bar.
constexpr float topRoom = 150.0f;
constexpr int revealFrames = 3;
}  // namespace

void ScreenShop::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("scrollRect", scrollRect)("scrollRectContent", scrollRectContent);
    fields("scrollContentSpacing", scrollContentSpacing)("buttonExit", buttonExit)("buttonExitLabel", buttonExitLabel);
}

void ScreenShop::Init() {
    buttonExit->AddListener(*this, [this] { OnExit(); });
    UIWindow::Init();
}

void ScreenShop::Show(bool instant) {
    UIWindow::Show(instant);
    // The page is left through the tab bar.
    buttonExit->Hide(true);
    RefreshContentLayout();
    scrollRectContent->Object().SetActive(false);
    // Otherwise two quick openings would run two reveals and push the list down twice.
    reveal.Stop();
    reveal = StartRoutine(Reveal());
}

void ScreenShop::RefreshContentLayout() {
    // With a spacing of 60, y starts at 180; a card 200 high is anchored at -280 and the next one
    // begins at 440.
    float y = scrollContentSpacing * 0.5f + topRoom;
    for (Engine::Transform* child : scrollRectContent->GetTransform().Children()) {
        if (!child->Object().IsActiveSelf()) continue;
        Engine::RectTransform& card = Engine::RectTransform::Of(child->Object());
        const float height = card.Height();
        card.SetAnchoredPosition({0.0f, -height / 2.0f - y});
        y += height + scrollContentSpacing;
    }
    // y already holds one spacing past the last card, so four are left below it.
    scrollRectContent->SetHeight(y + 3.0f * scrollContentSpacing);
    Engine::Layout::RebuildAll(scrollRect->Object());
    scrollRect->SetNormalizedPosition({1.0f, 1.0f});
}

// The list comes up from below the view and springs into place.
Engine::Routine ScreenShop::Reveal() {
    co_await Engine::Frames(revealFrames);
    scrollRectContent->Object().SetActive(true);
    scrollRect->SetNormalizedPosition({1.0f, 1.0f});
    scrollRect->velocity = {};
    const float viewport = Engine::RectTransform::Of(scrollRect->Object()).Height();
    // Comes after the scroll position is set, which would otherwise undo the shift.
    scrollRectContent->SetAnchoredY(scrollRectContent->AnchoredPosition().y - viewport);
}

}  // namespace Vessa
