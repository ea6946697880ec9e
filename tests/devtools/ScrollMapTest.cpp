// The sideways map of the scene "ScrollMap", dragged by real fingers.

#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "ui/framework/ScrollCamera.h"
#include "ui/framework/ScrollCameraDrags.h"
#include "ui/framework/UIWindow.h"

using namespace Engine;
using namespace Vessa;

namespace {

namespace Feed = Input::Feed;

// The members are initialised in the order they are declared, so the scene has to come first: the
// others are looked up inside it. The constructor's two frames run after all of them are set.
class ScrollMapTest : public EngineTest {
protected:
    ScrollMapTest() { RunFrames(2); }

    [[nodiscard]] float X() const { return scroll.GetPosition().x; }

    /// One finger across the screen's middle row, in pixels, over some frames.
    void Drag(Vector2 from, Vector2 to, int frames = 10) {
        Feed::FingerDown(1, from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            // The last step has a share of exactly 1, so the finger reaches its end point before
            // it lifts. Fewer frames mean a faster drag: 360 pixels over 10 frames is 36 a frame,
            // while 440 over 4 is 110.
            Feed::FingerMove(1, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            RunFrames();
        }
        Feed::FingerUp(1);
        RunFrames();
    }

    [[nodiscard]] float NearestSnapPoint() const {
        const int index = scroll.GetClosestSnappingPointIndex(X());
        return scroll.snappingPointsX[static_cast<std::size_t>(index)];
    }

    SceneObject& scene = Scene::Load("ScrollMap");
    ScrollCamera& scroll = *scene.GetComponentInChildren<ScrollCamera>();
    UIWindow& window = *scene.GetTransform().Find("Interface/Window")->Object().GetComponent<UIWindow>();
    Vector2 openButton = RectTransform::Of(scene.GetTransform().Find("Interface/Open")->Object()).ScreenPoint();
};

}  // namespace

TEST_F(ScrollMapTest, ADragGlidesOnAndSettlesWithinAMetreOfTheSnapPointItChose) {
    std::vector<int> snapped;
    scroll.OnSnappedToPointIndex.Add(*this, [&](int index) { snapped.push_back(index); });
    // Dragging to the left raises the map's x. It is already past 1 when the finger lifts, before
    // any settling is waited for.
    Drag({450.0f, 480.0f}, {90.0f, 480.0f});
    EXPECT_GT(X(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !snapped.empty(); }, 4.0f));
    EXPECT_EQ(snapped.back(), scroll.CurrentSnapPointIndex());
    EXPECT_GT(scroll.CurrentSnapPointIndex(), 0);
    EXPECT_NEAR(X(), NearestSnapPoint(), 1.0f);
    EXPECT_EQ(scroll.GetMoveType(), ScrollCamera::MoveType::none);

    // Back the other way, past the first island: the brake and the snap bring it back to the first.
    Drag({90.0f, 480.0f}, {530.0f, 480.0f}, 4);
    // Two quick drags to the right push towards lower x than the first snap point, so settling at
    // index 0 near x = 0 shows that the map was brought back.
    Drag({90.0f, 480.0f}, {530.0f, 480.0f}, 4);
    RunSeconds(4.0f);
    EXPECT_EQ(scroll.CurrentSnapPointIndex(), 0);
    EXPECT_NEAR(X(), 0.0f, 1.0f);
}

TEST_F(ScrollMapTest, ADragThatBeginsOnTheInterfaceOrUnderAnOpenWindowLeavesTheMapWhereItIs) {
    const float before = X();
    // The drag is long, 400 pixels, but its first touch is on the button, and where it begins
    // decides whether the map follows.
    Drag(openButton, openButton - Vector2(400.0f, 0.0f));
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(X(), before);
    EXPECT_FALSE(window.isVisible);  // and the button did not take the drag for a tap

    Feed::FingerDown(1, openButton);
    RunFrames();
    Feed::FingerUp(1);
    RunSeconds(1.0f);
    ASSERT_TRUE(window.isVisible);
    EXPECT_FALSE(scroll.interactable);
    // The same drag is made again after the window closes and then moves the map, so here it is
    // the open window that holds the map still.
    Drag({450.0f, 600.0f}, {90.0f, 600.0f});
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(X(), before);

    // Once it closes, the map takes drags again.
    window.CloseWindow();
    // The window gets time to finish closing before the map is expected to be interactable again.
    RunSeconds(1.0f);
    EXPECT_TRUE(scroll.interactable);
    Drag({450.0f, 600.0f}, {90.0f, 600.0f});
    EXPECT_GT(X(), before + 1.0f);
}

TEST_F(ScrollMapTest, ADragCutOffByTheFeederGoingEndsWhereTheFingerWasAndTheMapStillSettles) {
    Feed::FingerDown(1, {450.0f, 480.0f});
    RunFrames();
    // Eight moves, from 420 down to 210, leave the finger still down when the loop ends.
    for (float x = 420.0f; x > 200.0f; x -= 30.0f) {
        Feed::FingerMove(1, {x, 480.0f});
        RunFrames();
    }
    ASSERT_TRUE(scroll.HasInput());
    // The component that feeds drags goes while the finger is held. HasInput has to turn false at
    // once, with no frame between, and the lift below comes when the feeder is already disabled,
    // so settling cannot depend on it.
    scroll.GetComponent<ScrollCameraDrags>()->SetEnabled(false);
    EXPECT_FALSE(scroll.HasInput());
    Feed::FingerUp(1);
    RunSeconds(4.0f);
    EXPECT_EQ(scroll.GetMoveType(), ScrollCamera::MoveType::none);
    EXPECT_GT(scroll.CurrentSnapPointIndex(), 0);
    EXPECT_NEAR(X(), NearestSnapPoint(), 1.0f);
}
