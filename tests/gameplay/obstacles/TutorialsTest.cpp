/*
 * Checks the hand's fade as a plain function of gesture progress, then builds a one-zone course
 * from text and checks how the zone, its lesson and the level are joined. The course passes from
 * catalogue to plan to built level, and the test waits for OnLoaded before it looks anything up.
 * The trigger volume is checked last, once physics is on and the level has been reset and started.
 */
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/tutorials/TutorialSwipeStart.h"
#include "gameplay/level/tutorials/TutorialZone.h"
#include "gameplay/level/tutorials/TutorialZoneTrigger.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class TutorialsTest : public EngineTest {};

TEST_F(TutorialsTest, TheHandFadesInHoldsAndIsGoneByTheLastThirdOfItsGesture) {
    // 0.525 is halfway from 0.35 to 0.7, where a straight fade would give 0.5. The expected
    // cos(45°), about 0.707, pins a quarter cosine instead.
    const struct {
        float gesture, alpha;
    } cases[] = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.35f, 1.0f}, {0.525f, std::cos(Math::pi / 4.0f)},
                 {0.7f, 0.0f}, {1.0f, 0.0f}};
    for (const auto& [gesture, alpha] : cases) {
        EXPECT_NEAR(TutorialBehaviour::HandAlpha(gesture), alpha, 1e-4f) << gesture;
    }
    EXPECT_GT(TutorialBehaviour::HandAlpha(0.05f), 0.0f);
    EXPECT_LT(TutorialBehaviour::HandAlpha(0.05f), 1.0f);
}

TEST_F(TutorialsTest, AZoneHandsItsLevelToItsLessonWhoseVolumeIsArmedOnlyInPlay) {
    Courses::CourseCatalogue catalogue = Courses::CourseCatalogue::Shipped();
    catalogue.Add("999_v01: road 12 | put TutorialZone at=4 tutorial=SwipeStart", "test.courses");
    Level& level =
        *Courses::BuildCourse(Courses::PlanCourse(catalogue, "999_v01"))->Instantiate().GetComponent<Level>();
    bool isLoaded = false;
    // Added before Init, so the signal cannot come before there is a listener.
    level.OnLoaded.Add(*this, [&] { isLoaded = true; });
    level.Init(Math::zero, Math::identity, true);
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }));

    const auto zone = level.Object().GetComponentInChildren<TutorialZone>(true);
    ASSERT_TRUE(zone && zone->tutorialBehaviour);
    const auto lesson = zone->tutorialBehaviour;
    EXPECT_NE(dynamic_cast<TutorialSwipeStart*>(lesson.Get()), nullptr);
    EXPECT_EQ(lesson->level.Get(), &level);
    // Along the road, as the ball rolls: a lesson's forward is where it lets the ball creep.
    EXPECT_GT(lesson->GetTransform().Forward().z, 0.99f);

    level.SetEnablePhysics(true);
    level.ResetLevel();
    level.StartLevel();
    RunFrames(3);  // there is no ball to play with, so the volume stays off
    EXPECT_FALSE(lesson->tutorialZoneTrigger->Object().IsActiveSelf());
    EXPECT_FALSE(lesson->IsShowing());
}

}  // namespace
}  // namespace Vessa
