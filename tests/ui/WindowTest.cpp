/*
 * Checks windows, items, containers and the black screen: what is active, where the dimming layer
 * lies, which callbacks and sound cues come and when. The fixture builds one canvas with a window
 * manager, its underlay and a few named children, and the tests fetch these by name. The bool
 * given to Show and Hide asks for an instant change when true; false lets the transition play, so
 * those tests must run frames before they look at the end state. Loading takes frames too, even
 * for an instant show.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/framework/BlackScreen.h"
#include "ui/framework/Overlay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/framework/UIWindowManager.h"

using namespace Engine;
using namespace Vessa;

namespace {

class WindowTest : public EngineTest {
protected:
    // Follows both pointers unchecked, so the name must exist below root and its object must carry
    // a T. Inactive objects are found as well, which the underlay depends on.
    template <class T>
    T& Get(std::string_view name) const {
        return *root.GetTransform().FindDescendant(name)->Object().GetComponent<T>();
    }

    // Must stay the first member: the ones below are initialised from it in the order of
    // declaration.
    SceneObject& root = Build(R"({"Canvas": {}, "UIWindowManager": {"underlay": "Underlay"}, "children": [
        {"name": "Underlay", "active": false, "Image": {}, "Overlay": {}},
        {"name": "Lower", "UIWindow": {"registeredWindow": true}, "UISHTAlpha": {}},
        {"name": "Holder", "children": [{"name": "Upper", "UIWindow": {"registeredWindow": true}, "UISHTAlpha": {}}]},
        {"name": "Plain", "UIWindow": {"registeredWindow": true}},
        {"name": "Container", "UIItemContainer": {"resourcePath": "UI/Kit/Badge"}, "UISHTAlpha": {}},
        {"name": "Black", "Image": {"color": "00000000"}, "BlackScreen": {}}]})");
    UIWindow& lower = Get<UIWindow>("Lower");
    UIWindow& upper = Get<UIWindow>("Upper");
    // A Ref and not a plain reference, because one test destroys the object around the layer and
    // then asks whether the layer still exists.
    const Ref<Overlay> underlay = Get<Overlay>("Underlay");
};

}  // namespace

TEST_F(WindowTest, TheDimmingLayerLiesBehindTheTopWindowHoweverTheyLeave) {
    // The layer has to be active and the sibling right before the window, under the same parent.
    // For Upper this means that it has moved into Holder.
    const auto liesBehind = [&](const UIWindow& window) {
        const Transform& place = window.GetTransform();
        return underlay->Object().IsActiveSelf() &&
               &place.Parent()->Child(place.SiblingIndex() - 1) == &underlay->GetTransform();
    };
    UIWindow& plain = Get<UIWindow>("Plain");
    for (UIWindow* window : {&plain, &lower, &upper}) {
        window->Hide(true);
        window->Show(false);
        RunSeconds(0.2f);
        EXPECT_TRUE(liesBehind(*window)) << window->Object().Name();
    }
    // Neither of these is the top window, so the layer must stay with Upper while they go.
    plain.Hide(false);
    lower.Hide(false);
    EXPECT_TRUE(liesBehind(upper));

    // The layer lies inside Holder at this moment and must get out before Holder's children are
    // destroyed with it. With no window left to dim for, it is then switched off.
    DestroyImmediate(Get<Transform>("Holder").Object());
    ASSERT_TRUE(underlay);
    EXPECT_FALSE(underlay->Object().IsActiveSelf());
}

TEST_F(WindowTest, AnInstantShowStopsARunningHide) {
    lower.Hide(false);
    RunFrames(2);
    lower.Show(true);
    // Long enough for the replaced hide to have ended; if it were still running, it would have
    // switched the window off by now.
    RunSeconds(0.5f);
    EXPECT_TRUE(lower.Object().IsActiveSelf());
}

TEST_F(WindowTest, AnItemThatWasNeverActiveIsOnlySwitchedUntilItWakes) {
    SceneObject& asleep = Build(R"({"Canvas": {}, "children": [{"active": false, "UIItem": {}, "UISHTAlpha": {}}]})")
                              .GetTransform()
                              .Child(0)
                              .Object();
    auto& item = *asleep.GetComponent<UIItem>();
    item.Hide(false);
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        EXPECT_FALSE(asleep.IsActiveSelf()) << "It must not fade out where it never was";
    }
    item.Show(false);
    RunFrames();
    EXPECT_TRUE(asleep.IsActiveSelf());
    // Full alpha after a single frame: the first show is a plain switch without a fade in.
    EXPECT_EQ(asleep.GetComponent<CanvasGroup>()->alpha, 1.0f);

    // Awake, it fades.
    item.Hide(false);
    RunFrames(2);
    EXPECT_TRUE(asleep.IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(asleep.IsActiveSelf());
}

TEST_F(WindowTest, AContainerKeepsOneLoadInFlightAndDropsItOnUnloading) {
    auto& container = Get<UIItemContainer>("Container");
    int shown = 0;
    // The second Show arrives while the first one's load is under way. It must not start another,
    // so there is one child and one call.
    container.Show({*this, [&] { ++shown; }}, false);
    container.Show(false);
    RunFrames(3);
    EXPECT_EQ(container.GetTransform().ChildCount(), 1);
    EXPECT_EQ(shown, 1);

    // Shown again while it fades, it keeps its screen.
    container.Hide(false);
    // This Show brings no callback, yet the count rises: the one given first stays with the
    // container. It rises without a frame run, as the screen is still there.
    container.Show(false);
    EXPECT_EQ(shown, 2);

    // An instant hide unloads the screen. The Show then starts a new load, and the second Hide
    // drops it before it arrives, so no child and no call may follow.
    container.Hide(true);
    container.Show(true);
    container.Hide(true);
    RunFrames(3);
    EXPECT_EQ(container.GetTransform().ChildCount(), 0);
    EXPECT_EQ(shown, 2);

    // Hidden before its screen came, it tells nobody, but keeps the screen for a quick return.
    container.Show(false);
    container.Hide(false);
    RunFrames(3);
    EXPECT_EQ(shown, 2);
    container.Show(false);
    EXPECT_EQ(shown, 3);
}

TEST_F(WindowTest, AContainerShownWithAnotherScreenWhileItsOwnFadesGivesWayToTheNewOne) {
    auto& container = Get<UIItemContainer>("Container");
    container.Show(false);
    RunFrames(3);
    ASSERT_TRUE(container.resourceInstance);
    // Count exists in the badge but not in the other screen, so it tells the two apart below.
    ASSERT_TRUE(container.resourceInstance->GetTransform().FindDescendant("Count"));

    // A second owner points the shared container elsewhere before the badge has faded.
    container.Hide(false);
    container.resourcePath = "UI/Kit/Dim";
    container.Show(false);
    // Covers the old screen's fade and the new one's load; a single child at the end means that
    // the old one has gone.
    RunSeconds(1.0f);
    EXPECT_EQ(container.GetTransform().ChildCount(), 1);
    ASSERT_TRUE(container.resourceInstance);
    EXPECT_FALSE(container.resourceInstance->GetTransform().FindDescendant("Count"));
}

TEST_F(WindowTest, AReplacedFadeNeverCallsBack) {
    std::string calls;
    Get<BlackScreen>("Black").FadeIn(0.5f, {*this, [&] { calls += "in"; }});
    RunSeconds(0.2f);
    Get<BlackScreen>("Black").FadeOut(0.0f, {*this, [&] { calls += "out"; }});
    // Even a fade of no length calls back only in a later frame, not from within FadeOut.
    EXPECT_EQ(calls, "");
    RunSeconds(1.0f);
    EXPECT_EQ(calls, "out");
}

TEST_F(WindowTest, OnlyAnimatedShowsAndHidesSoundAndACloseButtonClicksTwice) {
    std::vector<std::string> cues;
    UIPublicEvents::OnUIWindowOpen.Add(*this, [&](WindowType) { cues.emplace_back("open"); });
    UIPublicEvents::OnUIWindowClose.Add(*this, [&](WindowType) { cues.emplace_back("close"); });
    UIPublicEvents::OnUIButtonClicked.Add(*this, [&] { cues.emplace_back("click"); });
    // The instant pair comes first and must leave no cue; the two entries expected below stem from
    // the animated pair alone.
    lower.Hide(true);
    lower.Show(true);
    lower.Hide(false);
    RunSeconds(0.2f);
    lower.Show(false);
    RunSeconds(0.2f);
    EXPECT_THAT(cues, testing::ElementsAre("close", "open"));

    cues.clear();
    const auto& window =
        *Build(R"({"use": "UI/Widgets/Popup", "UIWindow": {"closeButton": "Close"}})").GetComponent<UIWindow>();
    window.closeButton->GetComponent<Button>()->onClick();
    RunFrames();
    EXPECT_THAT(cues, testing::ElementsAre("click", "click", "close"));
}

TEST_F(WindowTest, TheDimmingIsDeepestBehindAScreenAndClearBehindAWindowThatATapOutsideCloses) {
    struct Case {
        const char* window;
        float alpha;
    };
    // Each case is a piece of JSON set behind registeredWindow; the comma is added only when the
    // piece is not empty.
    for (const auto& [window, alpha] : {Case{R"("type": "Screen", "closeButton": "Close")", 0.618f},
                                        Case{R"("closeButton": "Close", "closeWithClickOutside": true)", 0.2f},
                                        Case{R"("closeWithClickOutside": true)", 0.0f}, Case{"", 0.3f}}) {
        SceneObject& shown =
            Build(fmt::format(R"({{"use": "UI/Widgets/Popup", "UIWindow": {{"registeredWindow": true{}{}}}}})",
                              *window ? ", " : "", window));
        shown.GetTransform().SetParent(&root.GetTransform(), false);
        shown.GetComponent<UIWindow>()->Hide(true);
        shown.GetComponent<UIWindow>()->Show(true);
        // Read without running a frame, since an instant show has to set the dimming at once.
        EXPECT_NEAR(underlay->GetComponent<Image>()->color.a, alpha, 1e-6f) << window;
        shown.GetComponent<UIWindow>()->Hide(true);
    }
}

TEST_F(WindowTest, AWindowContainerWithNothingToLoadIsReadyALoadLater) {
    auto& container = *Build(R"({"Canvas": {}, "UIWindowContainer": {}})").GetComponent<UIWindowContainer>();
    container.Hide(true);
    int shown = 0;
    container.Show({*this, [&] { ++shown; }}, true);
    // Nothing to load and an instant show, and still the callback must not come from within Show:
    // callers get the same order of events as with a real load.
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(RunUntil([&] { return shown == 1; }, 1.0f));
    EXPECT_TRUE(container.IsReady());
    EXPECT_FALSE(container.resourceInstance);
}
