#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "ui/framework/ScrollCamera.h"

using namespace Engine;
using namespace Vessa;

namespace {

/// A camera 10 m before the map's plane, looking at it, and a screen of 540 × 960.
class ScrollCameraTest : public EngineTest {
protected:
    ScrollCameraTest() {
        scroll.interactable = true;
        RunFrames();
    }

    [[nodiscard]] float X() const { return scroll.GetPosition().x; }
    /// A drag across the screen's middle row, from one x to another, in pixels, over some frames.
    void Drag(float fromX, float toX, int frames) {
        scroll.DragBegin({fromX, 480.0f, 0.0f});
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            scroll.DragContinue(
                {fromX + (toX - fromX) * static_cast<float>(frame) / static_cast<float>(frames), 480.0f, 0.0f});
        }
        RunFrames();
        scroll.DragEnd({toX, 480.0f, 0.0f});
    }

    SceneObject& root = Build(R"({"children": [{"name": "Camera", "position": [0, 0, -10],
      "Camera": {"fieldOfView": 60, "orthographicSize": 5}, "ScrollCamera": {"minX": 0, "maxX": 120}}]})");
    ScrollCamera& scroll = *root.GetComponentInChildren<ScrollCamera>();
    int started = 0;
    int finished = 0;
    const bool listening = [this] {
        ScrollCamera::OnDragStarted.Add(*this, [this] { ++started; });
        ScrollCamera::OnDragFinished.Add(*this, [this] { ++finished; });
        return true;
    }();
};

}  // namespace

TEST_F(ScrollCameraTest, TheMapFollowsTheFingerGlidesOnAndOnlyARealDragIsReported) {
    scroll.SetLimits(-100.0f, 100.0f);
    // A finger moving left carries the camera right, and the camera glides on after it lets go.
    Drag(400.0f, 100.0f, 10);
    const float released = X();
    EXPECT_GT(released, 1.0f);
    RunFrames(3);
    EXPECT_GT(X(), released);
    RunSeconds(1.0f);
    EXPECT_EQ(scroll.GetMoveType(), ScrollCamera::MoveType::none);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);

    // A touch that hardly moves is no drag.
    Drag(300.0f, 300.5f, 2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);

    // Not while a window is open.
    scroll.interactable = false;
    scroll.DragBegin({300.0f, 480.0f, 0.0f});
    EXPECT_FALSE(scroll.HasInput());
}

TEST_F(ScrollCameraTest, LimitsHoldTheCameraAndAGlideStopsShortOfItsTarget) {
    scroll.SetLimits(20.0f, 60.0f);
    EXPECT_FLOAT_EQ(X(), 20.0f);
    scroll.GoTo(500.0f, false);
    RunSeconds(3.0f);
    EXPECT_EQ(scroll.GetMoveType(), ScrollCamera::MoveType::none);
    EXPECT_LT(X(), 60.0f);
    EXPECT_GT(X(), 59.0f);

    // The brake gives out at a spring's length (30 m) beyond a limit, and turns the camera back further out.
    Transform& camera = scroll.GetTransform();
    for (const auto& [x, brake] : std::vector<std::pair<float, float>>{
             {40.0f, 1.0f}, {75.0f, 0.5f}, {90.0f, 0.0f}, {105.0f, -0.5f}, {5.0f, 0.5f}}) {
        camera.SetPosition({x, 0.0f, -10.0f});
        EXPECT_FLOAT_EQ(scroll.GetSpringDampeningX(), brake) << x;
    }
}

TEST_F(ScrollCameraTest, AFastFlickLeavesItsSnapPointButNeverTheEndsOfTheList) {
    scroll.enableSnapping = true;
    scroll.snappingPointsX = {0.0f, 30.0f, 60.0f};
    std::vector<int> snapped;
    scroll.OnSnappedToPointIndex.Add(*this, [&](int index) { snapped.push_back(index); });
    EXPECT_EQ(scroll.GetClosestSnappingPointIndex(15.0f), 0);  // a tie goes to the lower
    EXPECT_EQ(scroll.GetClosestSnappingPointIndex(44.0f), 1);

    // A quick flick to the left that ends nearer to point 0 than to any other still moves on to point 1.
    Drag(300.0f, 240.0f, 2);
    EXPECT_EQ(scroll.CurrentSnapPointIndex(), 1);
    RunSeconds(3.0f);
    EXPECT_NEAR(X(), 30.0f, 1.0f);
    EXPECT_EQ(snapped, std::vector<int>{1});

    scroll.GoTo(60.0f, true);
    EXPECT_FLOAT_EQ(X(), 60.0f);
    Drag(300.0f, 240.0f, 2);
    EXPECT_EQ(scroll.CurrentSnapPointIndex(), 2);
}
