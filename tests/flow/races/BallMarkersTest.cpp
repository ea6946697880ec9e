/*
 * Checks two markers that follow a ball on the canvas: a tag that shrinks with distance and is
 * held inside the edges, and a slider tied to the ball's bomb. SetUp builds one small scene with a
 * camera, two targets and both markers. A test then changes a target, runs a frame so that the
 * markers can react, and reads their rectangles or active flags.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Slider.h"
#include "flow/races/OpponentIcon.h"
#include "flow/races/PlayerProgress.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/powerups/PowerBomb.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class BallMarkersTest : public EngineTest {
protected:
    void SetUp() override {
        // The tag measures Other against Player, while the bomb marker has Player at both ends.
        root = &Build(R"({"children": [
          {"name": "Eye", "Camera": {}}, {"name": "Player", "VessaTarget": {"position": [0, 0, 10]}},
          {"name": "Other", "VessaTarget": {"position": [0, 0, 11]}},
          {"name": "Markers", "Canvas": {}, "RectTransform": {}, "children": [
            {"name": "Tag", "RectTransform": {"size": [200, 60]},
             "OpponentIcon": {"theCamera": "/Eye", "vessaTarget": "/Other", "vessaTargetPlayer": "/Player"}},
            {"name": "Bomb", "RectTransform": {"size": [200, 40]},
             "PlayerProgress": {"theCamera": "/Eye", "vessaTarget": "/Player", "vessaTargetPlayer": "/Player",
                                "slider": "Slider"}, "children": [{"name": "Slider", "RectTransform": {}, "Slider": {}}]}]}]})");
        RunFrames(2);
    }

    // The name is a path below the root and must exist, since the lookup's result is dereferenced
    // directly.
    [[nodiscard]] Shared::VessaTarget& Target(std::string_view name) const {
        return *root->GetTransform().Find(name)->Object().GetComponent<Shared::VessaTarget>();
    }
    [[nodiscard]] RectTransform& Rect(std::string_view name) const {
        return *root->GetTransform().Find(name)->Object().GetComponent<RectTransform>();
    }

    SceneObject* root = nullptr;
};

}  // namespace

TEST_F(BallMarkersTest, ATagShrinksWithDistanceAcrossXAndYAndStaysOnTheCanvas) {
    const RectTransform& tag = Rect("Markers/Tag");
    const Vector2 half = Rect("Markers").Size() * 0.5f;
    // A metre further along z alone is no distance at all.
    EXPECT_EQ(tag.Size(), Vector2(200, 60));
    EXPECT_GT(tag.GetTransform().LocalPosition().y, 0.0f);  // over the ball, in the middle of the view
    struct Case {
        Vector3 position;
        float share;
    };
    // 7 sideways gives 150 by 45. Both 20 up and 40 to the left give 100 by 30, so the tag stops
    // shrinking at half its size.
    for (const Case& each : {Case{{7, 0, 11}, 0.75f}, Case{{0, 20, 11}, 0.5f}, Case{{-40, 0, 11}, 0.5f}}) {
        Target("Other").position = each.position;
        RunFrames(1);
        EXPECT_THAT(tag.Size(), IsNear(Vector2(200, 60) * each.share, 1e-3f)) << each.position.x;
        const Vector3 at = tag.GetTransform().LocalPosition();
        // The centre's offset plus half the tag's width may reach half the canvas width but not
        // pass it; 1e-3 absorbs rounding.
        EXPECT_LE(std::abs(at.x) + tag.Size().x * 0.5f, half.x + 1e-3f);
        EXPECT_LE(std::abs(at.y) + tag.Size().y * 0.5f, half.y + 1e-3f);
    }
    // Behind the camera the tag still shows, pushed to the edge on the side away from the ball's mirror image.
    Target("Other").position = {3, -1, -20};
    RunFrames(1);
    const auto& icon = *root->GetComponentInChildren<OpponentIcon>();
    EXPECT_TRUE(icon.IsOutsideViewNow());
    // An equality here, not a limit as above: the tag's outer side has to touch the canvas edge.
    EXPECT_NEAR(std::abs(tag.GetTransform().LocalPosition().x) + tag.Size().x * 0.5f, half.x, 1e-3f);
}

TEST_F(BallMarkersTest, TheBombSliderShowsOnlyWhileTheBallCarriesABomb) {
    const auto slider = root->GetComponentInChildren<Slider>(true);
    EXPECT_FALSE(slider->Object().IsActiveSelf());
    // Setting the reference on the target is enough, and one frame later the slider has followed
    // it.
    Target("Player").powerBomb = SceneObject::Create("Bomb").AddComponent<PowerBomb>();
    RunFrames(1);
    EXPECT_TRUE(slider->Object().IsActiveSelf());
    Target("Player").powerBomb = nullptr;
    RunFrames(1);
    EXPECT_FALSE(slider->Object().IsActiveSelf());
}
