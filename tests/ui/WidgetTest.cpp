/*
 * Builds single widgets from JSON, works them by taps, direct calls or passing time, and checks
 * what they show: tabs, animated icons, loading dots, ball pictures, blinking, connector lines,
 * scaling, fitting and mesh marking. Most checks of movement sample the widget at moments that lie
 * between two switches, so the waits and the widgets' intervals belong together. Expected sizes
 * and positions follow from the numbers in the JSON and have to be worked out again when those
 * change.
 */
#include <set>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/Screen.h"
#include "support/EngineTest.h"
#include "ui/displays/SphereSprites.h"
#include "ui/effects/AnimatedIcon.h"
#include "ui/effects/DoubleBlink.h"
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"
#include "ui/widgets/RectConnectLine.h"
#include "ui/widgets/TabbedWindow.h"
#include "ui/widgets/UIAngledImage.h"
#include "ui/widgets/WidthAndHeightAsUV1.h"

using namespace Engine;

using WidgetTest = EngineTest;

TEST_F(WidgetTest, ATappedTabComesOnTopOnceAndTheOpenOneTakesNoTap) {
    const SceneObject& strip =
        Build(R"({"Canvas": {}, "children": [{"name": "Tabs", "RectTransform": {"size": [900, 90]},
        "TabbedWindow": {"tabButtons": ["A", "B", "C"]}, "children": [
        {"name": "A", "use": "UI/Kit/Tab", "RectTransform": {"anchor": "Left"}, "TabButton": {"tabbedWindow": "..", "index": 0, "label": "Label"}},
        {"name": "B", "use": "UI/Kit/Tab", "RectTransform": {"anchor": "Left"}, "TabButton": {"tabbedWindow": "..", "index": 1, "label": "Label"}},
        {"name": "C", "use": "UI/Kit/Tab", "RectTransform": {"anchor": "Left"}, "TabButton": {"tabbedWindow": "..", "index": 2, "label": "Label"}}
    ]}]})")
            .GetTransform()
            .Child(0)
            .Object();
    auto& tabs = *strip.GetComponent<TabbedWindow>();
    std::vector<int> selected;
    tabs.OnTabSelected.Add(*this, [&](int index) { selected.push_back(index); });
    RunFrames();
    const auto tab = [&](std::string_view name) -> SceneObject& {
        return strip.GetTransform().FindDescendant(name)->Object();
    };

    // The tab with index 0 is the open one at the start, so tapping it reports nothing. The first
    // tap on C opens it and the second finds it open already, which leaves one report, index 2.
    tab("A").GetComponent<Button>()->onClick();
    tab("C").GetComponent<Button>()->onClick();
    tab("C").GetComponent<Button>()->onClick();
    EXPECT_THAT(selected, testing::ElementsAre(2));
    EXPECT_EQ(tab("C").GetTransform().SiblingIndex(), 2);
    EXPECT_FALSE(tab("C").GetComponent<Button>()->Interactable());
    EXPECT_TRUE(tab("A").GetComponent<Button>()->Interactable());
    // The label shows which tab is open by its size, so the tab that was left must be back at
    // exactly 1.
    EXPECT_EQ(tab("C").GetTransform().FindDescendant("Label")->LocalScale().x, 1.2f);
    EXPECT_EQ(tab("A").GetTransform().FindDescendant("Label")->LocalScale().x, 1.0f);
}

TEST_F(WidgetTest, AnAnimatedIconRunsItsFramesOnceOrThereAndBackThenRests) {
    const SceneObject& icon =
        Build(R"({"Canvas": {}, "children": [{"Image": {}, "AnimatedIcon": {"targetImage": ".", "fps": 10,
        "sprites": ["emoji:🌕", "emoji:🌖", "emoji:🌗", "emoji:🌘"]}}]})")
            .GetTransform()
            .Child(0)
            .Object();
    // The icon holds sprites, not numbers, so the same names are loaded here and a shown sprite is
    // turned into its index by comparing assets.
    std::vector<Asset<Sprite>> frames;
    for (const char* name : {"emoji:🌕", "emoji:🌖", "emoji:🌗", "emoji:🌘"}) frames.push_back(Assets::Load<Sprite>(name));
    // Notes an index only when it differs from the last one, so the result is the order of the
    // pictures and says nothing of how long each stood. The first reading comes before a frame has
    // run, so SetState must show the first picture at once. A sprite that is not in the list would
    // appear as 4.
    const auto play = [&](AnimatedIcon::State state) {
        icon.GetComponent<AnimatedIcon>()->SetState(state);
        std::vector<int> shown;
        for (int frame = 0; frame < 120; ++frame, RunFrames()) {
            const auto at = std::ranges::find(frames, icon.GetComponent<Image>()->sprite) - frames.begin();
            if (shown.empty() || shown.back() != at) shown.push_back(static_cast<int>(at));
        }
        return shown;
    };
    // Once jumps from the last picture back to the first to rest, while Yoyo reaches the first by
    // walking back through 2 and 1.
    EXPECT_THAT(play(AnimatedIcon::State::Once), testing::ElementsAre(0, 1, 2, 3, 0));
    EXPECT_THAT(play(AnimatedIcon::State::Yoyo), testing::ElementsAre(0, 1, 2, 3, 2, 1, 0));
}

TEST_F(WidgetTest, LoadingDotsLightOneAfterAnotherAndMayRestWithNone) {
    // The flag goes into the JSON through fmt, which writes a bool as true or false; the doubled
    // braces are fmt's way to write single ones.
    for (const bool allOff : {true, false}) {
        const SceneObject& dots = Build(fmt::format(R"({{"Canvas": {{}}, "children": [{{"use": "UI/Widgets/LoadingDots",
            "LoadingDots": {{"interval": 1, "allOff": {}}}}}]}})",
                                                    allOff))
                                      .GetTransform()
                                      .Child(0)
                                      .Object();
        std::vector<int> lit;
        for (int step = 0; step < 5; ++step) {
            RunFrames();
            // Stays -1 when no dot is white, which is the resting step that allOff adds. Were
            // several white, the last would count.
            int on = -1;
            for (int index = 0; const Transform* dot : dots.GetTransform().Children()) {
                if (dot->Object().GetComponent<Image>()->color == Color::white) on = index;
                ++index;
            }
            lit.push_back(on);
            RunSeconds(1.0f);
        }
        // With the rest the cycle has four steps, so the fifth reading is dot 0 again; without it
        // there are three, and the fifth is dot 1.
        const std::vector<int> cycle = allOff ? std::vector{0, 1, 2, -1, 0} : std::vector{0, 1, 2, 0, 1};
        EXPECT_EQ(lit, cycle);
    }
}

TEST_F(WidgetTest, BallPicturesFollowTheirOwnOrderAndRivalsStrideThroughIt) {
    using enum Vessa::VessaSphereModels;
    const auto& order = SphereSprites::spheresSpritesProgression;
    std::vector<int> models;
    models.reserve(std::size(order));
    for (const auto model : order) models.push_back(static_cast<int>(model));
    // Sorted, the model numbers must run from 1 to 82 one by one. The search below looks for
    // neighbours that do not differ by one, so it finds a repeat such as 5, 5 as well as a gap
    // such as 5, 7. Together with the two ends this proves that each model has exactly one place.
    std::ranges::sort(models);
    EXPECT_EQ(models.front(), 1);
    EXPECT_EQ(std::ranges::adjacent_find(models, [](int a, int b) { return b != a + 1; }), models.end());
    EXPECT_EQ(models.back(), 82);
    // A shuffled list would pass the check above, so some places are pinned by name.
    EXPECT_EQ(order[0], Tarvik);
    EXPECT_EQ(order[2], Ball8);
    EXPECT_EQ(order[15], OilSpill);
    EXPECT_EQ(order[63], W_Sphere_Beach);
    EXPECT_EQ(order[69], W_Sphere_Nature);

    const auto place = [&](Vessa::VessaSphereModels model) {
        return static_cast<int>(std::ranges::find(order, model) - order.begin());
    };
    // Collects the distances between successive models, counted in places of the order. Adding the
    // count before the remainder keeps a step over the end positive: with 82 pictures, going from
    // place 80 to place 3 gives (3 - 80 + 82) % 82 = 5.
    std::set<int> strides;
    for (int previous = place(SphereSprites::GetNextSphereModel()), call = 0; call < 100; ++call) {
        const int next = place(SphereSprites::GetNextSphereModel());
        strides.insert((next - previous + SphereSprites::picturesCount) % SphereSprites::picturesCount);
        previous = next;
    }
    // One entry after 100 steps means that the stride stayed the same throughout. Its size is left
    // open between 1 and 9, so callers can't count on a certain next model.
    ASSERT_EQ(strides.size(), 1u);
    EXPECT_THAT(*strides.begin(), testing::AllOf(testing::Ge(1), testing::Le(9)));

    Build(R"({"SphereSprites": {"partsPrefix": "Prefabs/_Spheres/"}})");
    const auto first = SphereSprites::GetSprite(Tarvik);
    ASSERT_TRUE(first);
    EXPECT_EQ(SphereSprites::GetSprite(none), first) << "a model without a picture gets the first";
    // The fallback is not silent: the error names the model that had no picture.
    EXPECT_TRUE(TookError("[SphereSprites] sprite not found for sphere model: none"));
    EXPECT_NE(SphereSprites::GetSprite(W_Sphere_Beach), first);
}

TEST_F(WidgetTest, ABlinkingWordGoesOnBlinkingWhileTheGameIsPaused) {
    const auto& word = *Build(R"({"Canvas": {}, "children": [{"Text": {"text": "TAP"}, "BlinkText": {}}]})")
                            .GetTransform()
                            .Child(0)
                            .Object()
                            .GetComponent<Text>();
    // At scale zero the game's time stands still, so a blink that ran on it would keep the word in
    // one state.
    Time::SetTimeScale(0.0f);
    std::vector<bool> shown;
    for (int half = 0; half < 4; ++half) {
        // The readings fall at about 0.3, 0.85, 1.4 and 1.95 s, one in each of the first four half
        // seconds and clear of the switches between them.
        RunSeconds(0.3f);
        shown.push_back(word.IsEnabled());
        RunSeconds(0.25f);
    }
    EXPECT_EQ(shown, (std::vector{true, false, true, false}));
}

TEST_F(WidgetTest, ADoubleBlinkGoesOffAndOnTwiceRestsOnAndStartsOver) {
    SceneObject& badge = SceneObject::Create("Badge");
    Tween blink;
    Vessa::StartDoubleBlink(blink, *this, &badge, 0.5f, 2.0f);
    std::vector<bool> shown;
    // Midway through each half second: four blinks, four halves of the rest, and the first blink again.
    for (int half = 0; half < 9; ++half) {
        // The short first step puts the readings at 0.25, 0.75 and so on up to 4.25 s, away from
        // the switches. A round takes 4 * 0.5 + 2 = 4 s, so the ninth reading belongs to the
        // second round.
        RunSeconds(half == 0 ? 0.25f : 0.5f);
        shown.push_back(badge.IsActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector{true, false, true, false, true, true, true, true, true}));
    // The badge is on in the rest as well as in the first blink, so only this dark half, at 4.75
    // s, proves that a new round has begun.
    RunSeconds(0.5f);
    EXPECT_FALSE(badge.IsActiveSelf());
    // Killed in a dark half, so the badge has to be switched on by hand. A second later, at 5.75
    // s, a tween still running would be in the second dark half of its round and would have
    // switched it off again.
    blink.Kill();
    badge.SetActive(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(badge.IsActiveSelf());
}

TEST_F(WidgetTest, AConnectorRunsAcrossToTheAxisDownItAndAcrossAgainGrowingOneSegmentAtATime) {
    const SceneObject& root = Build(R"({"Canvas": {}, "children": [
        {"name": "From", "RectTransform": {"position": [-200, 150], "size": [100, 60]}},
        {"name": "To", "RectTransform": {"position": [250, -100], "size": [80, 40]}},
        {"name": "Line", "RectTransform": {"size": [10, 10]}, "RectConnectLine": {"rectFrom": "../From", "rectFromAnchor": [1, 0],
         "rectTo": "../To", "rectToAnchor": [-1, 0], "lineFrom": "A", "lineMiddle": "B", "lineTo": "C", "lineHeight": 4},
         "children": [{"name": "A", "RectTransform": {"pivot": [0, 0.5]}, "Image": {}},
                      {"name": "B", "RectTransform": {"pivot": [0, 0.5]}, "Image": {}},
                      {"name": "C", "RectTransform": {"pivot": [0, 0.5]}, "Image": {}}]}]})");
    const auto segment = [&](std::string_view name) -> RectTransform& {
        return RectTransform::Of(root.GetTransform().FindDescendant(name)->Object());
    };
    auto& line = *root.GetTransform().FindDescendant("Line")->Object().GetComponent<RectConnectLine>();
    line.Refresh();
    // From the right edge of the upper left rectangle to the left edge of the lower right one.
    struct Expected {
        std::string_view name;
        Vector2 start;
        float length;
        // Degrees about z. The segments are pivoted at their left end and lie along their own x
        // axis, so 270 points one straight down.
        float turn;
    };
    // The rect anchors count in half sizes from the centre: the line starts at -200 + 100 / 2 =
    // -150 and ends at 250 - 80 / 2 = 210. The axis is at x = 0, so the lengths are 150, then 150
    // + 100 = 250 downwards, then 210.
    for (const auto& [name, start, length, turn] :
         {Expected{"A", {-150, 150}, 150, 0}, Expected{"B", {0, 150}, 250, 270}, Expected{"C", {0, -100}, 210, 0}}) {
        EXPECT_THAT(Vector2(segment(name).GetTransform().LocalPosition()), IsNear(start, 1e-3f)) << name;
        EXPECT_EQ(segment(name).Size(), Vector2(length, 4)) << name;
        EXPECT_NEAR(segment(name).GetTransform().LocalEulerAngles().z, turn, 1e-3f) << name;
    }

    // A second of growth shared by length: the first segment has a quarter of it, the middle one two fifths.
    line.ShowAnimated(1.0f);
    // The whole line is 150 + 250 + 210 = 610 long, so the first segment is done after 150 / 610 =
    // 0.25 s and the middle one after 400 / 610 = 0.66 s. At 0.3 s the first is full, the second
    // growing and the third not begun.
    RunSeconds(0.3f);
    EXPECT_EQ(segment("A").GetTransform().LocalScale().x, 1.0f);
    EXPECT_GT(segment("B").GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(segment("C").GetTransform().LocalScale().x, 0.0f);
    RunSeconds(0.8f);
    EXPECT_EQ(segment("C").GetTransform().LocalScale().x, 1.0f);
}

TEST_F(WidgetTest, AnAspectScalerShrinksTowardsSquarerScreensAndThenLeaves) {
    const Vector2Int opened{Screen::Width(), Screen::Height()};
    // The scale is the screen's aspect over 16:9, held between 0.75 and 1 in these cases: 1600 /
    // 1080 = 1.481, and 1.481 / 1.778 = 0.833. An upright 1080 x 1920 would come to 0.32 and stops
    // at 0.75.
    for (const auto& [size, scale] : {std::pair{Vector2Int{1920, 1080}, 1.0f},
                                      {Vector2Int{1600, 1080}, 0.8333333f},
                                      {Vector2Int{1024, 768}, 0.75f},
                                      {Vector2Int{1080, 1920}, 0.75f}}) {
        Screen::SetSize(size);
        const SceneObject& scaled = Build(R"({"TransformAspectScaler": {}})");
        RunFrames();
        EXPECT_THAT(scaled.GetTransform().LocalScale(), IsNear(Vector3(scale), 1e-5f)) << size.x << "x" << size.y;
        // The scaler removes itself once it has set the scale, so a later change of size would not
        // reach this object; hence a new one is built for each size.
        EXPECT_TRUE(scaled.Components().empty());
    }
    Screen::SetSize(opened);
}

TEST_F(WidgetTest, AFitterTakesTheWidestAndDeepestOfWhatIsShownAndRefitsForTheFramesAsked) {
    const SceneObject& root =
        Build(R"({"Canvas": {}, "children": [{"name": "Box", "RectTransform": {"anchor": "Top", "pivot": [0.5, 1]},
        "CenteredTopAnchoredContentFitter": {"content": ["A", "B", "C"], "paddingLeftRight": 10, "paddingBottom": 20}, "children": [
        {"name": "A", "RectTransform": {"anchor": "Top", "pivot": [0.5, 1], "size": [200, 50], "position": [0, -10]}},
        {"name": "B", "RectTransform": {"anchor": "Top", "pivot": [0.5, 0.5], "size": [300, 40], "position": [0, -100]}},
        {"name": "C", "active": false, "RectTransform": {"anchor": "Top", "size": [900, 900], "position": [0, -500]}}]}]})");
    auto& fitter =
        *root.GetTransform().FindDescendant("Box")->Object().GetComponent<CenteredTopAnchoredContentFitter>();
    const auto& box = RectTransform::Of(fitter.Object());
    RunFrames();
    // B reaches half its height below its place 100 down; C is hidden and counts for nothing.
    fitter.Refresh(2);
    // B is the widest with 300 and the deepest with 100 + 40 / 2 = 120, as A ends at 10 + 50 = 60.
    // The side padding counts twice, the bottom padding once.
    EXPECT_EQ(box.Size(), Vector2(300 + 2 * 10, 100 + 20 + 20));
    RectTransform::Of(root.GetTransform().FindDescendant("A")->Object()).SetWidth(400.0f);
    RunFrames(2);
    EXPECT_EQ(box.Width(), 420.0f);
    // Both refits are used up by now, so this width stays without effect on the box until Refresh
    // is called again.
    RectTransform::Of(root.GetTransform().FindDescendant("A")->Object()).SetWidth(500.0f);
    RunFrames(2);
    EXPECT_EQ(box.Width(), 420.0f) << "two frames asked, two refits";
}

TEST_F(WidgetTest, TheMarkingOfAnAngledImageTintsItsMeshAndPushesItsFirstCornerUntilSwitchedOff) {
    const SceneObject& root =
        Build(R"({"Canvas": {}, "children": [{"name": "Panel", "RectTransform": {"size": [200, 100]},
        "UIAngledImage": {"color": "7A52F5"}, "WidthAndHeightAsUV1": {}}]})");
    SceneObject& panel = root.GetTransform().FindDescendant("Panel")->Object();
    auto& image = *panel.GetComponent<UIAngledImage>();
    auto& mark = *panel.GetComponent<WidthAndHeightAsUV1>();
    // Copies the vertices of all polygons into one list, so that the marked corners can still be
    // compared after the mesh has been asked for a second time.
    const auto corners = [&] {
        const CanvasMesh& mesh = image.CurrentMesh(1.0f);
        std::vector<CanvasMesh::Vertex> all;
        for (const auto& polygon : mesh.Polygons())
            std::ranges::copy(mesh.VerticesOf(polygon), std::back_inserter(all));
        return all;
    };
    RunFrames();
    const auto marked = corners();
    mark.SetEnabled(false);
    const auto plain = corners();
    // The loop below indexes both lists by the size of the plain one, and front() needs at least
    // one vertex, so both checks must stop the test.
    ASSERT_EQ(marked.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(marked.front().position, plain.front().position + Vector2(30.0f, 0.0f));
    for (std::size_t at = 0; at < plain.size(); ++at) {
        EXPECT_EQ(Color32::From(marked[at].color), (Color32{255, 0, 0, 100}));
        EXPECT_NE(Color32::From(plain[at].color), (Color32{255, 0, 0, 100}));
        if (at > 0) {
            EXPECT_EQ(marked[at].position, plain[at].position);
        }
    }

    // A new size is marked again at the next frame.
    mark.SetEnabled(true);
    RectTransform::Of(panel).SetSize({300.0f, 120.0f});
    RunFrames();
    // The corners themselves are not needed: the call has the mesh brought up to date before the
    // recorded size is read.
    static_cast<void>(corners());
    EXPECT_EQ(mark.RecordedSize(), Vector2(300.0f, 120.0f));
}
