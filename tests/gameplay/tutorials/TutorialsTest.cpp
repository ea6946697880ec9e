/*
 * Checks the tutorial lessons, from the small rules that count swipes, choose captions and fade
 * the hand, up to whole courses with lesson zones in them. A zone passes its level and its coins
 * to its lesson, and the zone's trigger tells the lesson when the ball is inside. The lesson then
 * shows its hint through the one shared overlay while the camera looks along it. Courses are
 * written as short texts, and the objects built from them are looked up with inactive ones
 * included.
 */
#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/tutorials/SwipeCounter.h"
#include "gameplay/tutorials/TutorialCollectableMover.h"
#include "gameplay/tutorials/TutorialSwipeDown.h"
#include "gameplay/tutorials/TutorialSwipeStart.h"
#include "gameplay/tutorials/TutorialSwipeTurn.h"
#include "gameplay/tutorials/TutorialTarget.h"
#include "gameplay/tutorials/TutorialZone.h"
#include "gameplay/tutorials/TutorialZoneTrigger.h"
#include "gameplay/tutorials/UITutorial.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

class TutorialsTest : public CourseTest {
protected:
    /// A course of the shipped catalogue and that one, loaded, started and ready to play.
    Level& Play(std::string_view course) {
        Level& level = MakeCourse(course);
        // The coin group has to be chosen before the course starts, so that its collectables are
        // coins from the outset.
        level.activeCollectableGroups[CollectableGroups::Group0] = CollectableTypes::coin;
        EXPECT_TRUE(StartCourse(level));
        return level;
    }
};

using enum Engine::TouchPhase;

// A swipe counts when the finger lifts more than three frames after it came down: 14 - 10 = 4
// counts, 13 - 10 = 3 does not. A touch whose start was not seen has no frame to measure from and
// is dropped, as with the second finger move in the fourth case.
TEST_F(TutorialsTest, ASwipeIsAFirstFingerDownForMoreThanThreeFramesFromWhileCounting) {
    struct Seen {
        Engine::TouchPhase phase;
        int frame;
    };
    const struct {
        std::vector<Seen> frames;
        int swipes;
    } cases[] = {
        {{{Began, 10}, {Moved, 12}, {Ended, 14}}, 1},
        {{{Began, 10}, {Stationary, 11}, {Ended, 13}}, 0},  // three frames is a tap
        {{{Moved, 10}, {Ended, 30}}, 0},                    // down before counting began
        {{{Began, 10}, {Ended, 20}, {Moved, 21}, {Ended, 40}}, 1},
        {{{Began, 10}, {Ended, 20}, {Began, 30}, {Ended, 31}, {Began, 40}, {Ended, 50}}, 2},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SwipeCounter counter;
        for (const auto& [phase, frame] : cases[i].frames) {
            const Engine::Touch touch{.phase = phase};
            counter.See(std::span(&touch, 1), frame);
        }
        EXPECT_EQ(counter.Count(), cases[i].swipes) << "case " << i;
    }
    SwipeCounter counter;
    // A frame without touches is valid input and reports no swipe.
    EXPECT_FALSE(counter.See({}, 5));
}

// The caption changes at multiples of three and otherwise stays as shown. At 3 the first caption
// gives way to left-right, at 6 that gives way to "more", and from 9 on the two alternate. The
// next caption therefore depends on the one on show, not on the count alone. With no coins left it
// goes back to the first, as at 15 swipes.
TEST_F(TutorialsTest, TheTurningLessonNagsEveryThirdSwipeWhileCoinsAreLeft) {
    using Turn = TutorialSwipeTurn;
    const struct {
        int swipes;
        bool coinsLeft;
        std::string_view shown, caption;
    } cases[] = {
        {0, true, "", Turn::firstCaption},
        {2, true, Turn::firstCaption, Turn::firstCaption},
        {3, true, Turn::firstCaption, Turn::leftRightCaption},
        {4, true, Turn::leftRightCaption, Turn::leftRightCaption},
        {6, true, Turn::leftRightCaption, Turn::moreCaption},
        {9, true, Turn::moreCaption, Turn::leftRightCaption},
        {12, true, Turn::leftRightCaption, Turn::moreCaption},
        {13, true, Turn::moreCaption, Turn::moreCaption},
        {15, false, Turn::moreCaption, Turn::firstCaption},
    };
    for (const auto& [swipes, coinsLeft, shown, caption] : cases) {
        EXPECT_EQ(Turn::CaptionFor(swipes, coinsLeft, shown), caption) << swipes << " " << coinsLeft;
    }
}

// The hand is full from 0.1 to 0.35 and then falls along a cosine to nothing at 0.7. At 0.525 it
// is halfway, (0.525 - 0.35) / 0.35 = 0.5, which gives cos(π / 4), about 0.71.
TEST_F(TutorialsTest, TheHandFadesInHoldsAndIsGoneByTheLastThirdOfItsGesture) {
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
    Level& level = MakeCourse("road 12 | put TutorialZone at=4 tutorial=SwipeStart");
    ASSERT_TRUE(LoadCourse(level));

    const auto zone = level.Object().GetComponentInChildren<TutorialZone>(true);
    ASSERT_TRUE(zone && zone->tutorialBehaviour);
    const auto lesson = zone->tutorialBehaviour;
    // The word after `tutorial=` in the course decides which class of lesson the zone gets.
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

// The lesson is handed its zone's ball by hand here, as the level's own has no ball to play with.
TEST_F(TutorialsTest, AHintShowsInItsZoneWhileTheCameraLooksItsWayAndCountsSwipesAfresh) {
    Level& level = Play("road 30 | put TutorialZone at=15 tutorial=SwipeDown");
    Engine::SceneObject& view = Build(R"({"tag": "MainCamera", "Camera": {}})");
    const auto lesson = level.Object().GetComponentInChildren<TutorialSwipeDown>(true);
    ASSERT_TRUE(lesson);
    const UITutorial& overlay = UITutorial::Instance();
    // The two frames after the finger lifts let the lesson see the end of the touch before its
    // count is read.
    const auto swipe = [&](int frames) {
        Engine::Input::Feed::FingerDown(0, {200, 600});
        RunFrames(frames);
        Engine::Input::Feed::FingerUp(0);
        RunFrames(2);
    };

    // Entering is signalled by hand, and the 30 frames give the hand time to fade in.
    lesson->tutorialZoneTrigger->OnEnter();
    RunFrames(30);
    EXPECT_TRUE(lesson->IsShowing());
    EXPECT_TRUE(overlay.IsHandVisible());
    EXPECT_EQ(overlay.BottomText(), TutorialSwipeDown::firstCaption);
    // Down for two frames is a tap and leaves the count at 0, while eight frames make a swipe and
    // bring the next caption.
    swipe(2);
    EXPECT_EQ(lesson->Swipes(), 0);
    swipe(8);
    EXPECT_EQ(lesson->Swipes(), 1);
    EXPECT_EQ(overlay.BottomText(), TutorialSwipeDown::againCaption);

    // Looking across the road, the ball is still in the zone but the lesson is not about this way.
    view.GetTransform().SetRotation(Math::Euler({0.0f, 90.0f, 0.0f}));
    RunFrames(2);
    EXPECT_FALSE(lesson->IsShowing());
    EXPECT_EQ(overlay.BottomText(), "");
    EXPECT_FALSE(overlay.IsHandVisible());
    view.GetTransform().SetRotation(Math::identity);
    RunFrames(2);
    EXPECT_TRUE(lesson->IsShowing());
    // Coming back starts the lesson over: the earlier swipe is forgotten and the first caption
    // returns.
    EXPECT_EQ(lesson->Swipes(), 0);
    EXPECT_EQ(overlay.BottomText(), TutorialSwipeDown::firstCaption);

    // Under the pause screen the overlay steps out of sight, and comes back as it was.
    const auto canvas = overlay.canvas;
    ASSERT_TRUE(canvas);
    // A time scale of zero is how the overlay knows of a pause. Frames still run, so it can hide
    // its canvas, and the lesson goes on counting as shown.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(2);
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_TRUE(lesson->IsShowing());
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(2);
    EXPECT_TRUE(canvas->IsEnabled());

    lesson->tutorialZoneTrigger->OnExit();
    RunFrames(2);
    EXPECT_FALSE(lesson->IsShowing());
    EXPECT_FALSE(lesson->IsInsideZone());
    view.GetTransform().SetRotation(Math::identity);
    RunFrames(2);
    EXPECT_FALSE(lesson->IsShowing());  // outside its zone nothing brings it back
}

TEST_F(TutorialsTest, TheCoinsOfALessonZoneAreItsOwnAndThoseOfTheBrakingLessonSwing) {
    Level& level = Play(
        "road 40 | coins 3 from=8 to=22 | put TutorialZone at=15 tutorial=SwipeDown "
        "| road 30 | coins 2 | put TutorialZone at=30 tutorial=SwipeTurn | road 30 | coins 2");
    // Three coins in the braking zone, two in the turning zone and two after it, which belong to
    // no lesson.
    ASSERT_EQ(level.collectableContainers.size(), 7U);
    std::vector<Engine::Ref<CollectableContainer>> swinging;
    for (const auto& container : level.collectableContainers) {
        // The mover is what makes a coin swing, and it must be on the three coins of the first
        // zone and no others.
        if (container->GetComponent<TutorialCollectableMover>()) swinging.push_back(container);
    }
    ASSERT_EQ(swinging.size(), 3U);
    const auto coin = swinging.front();
    auto* reach = dynamic_cast<Engine::SphereCollider*>(coin->collectable->trigger.Get());
    ASSERT_NE(reach, nullptr);
    EXPECT_NEAR(reach->Radius(), 0.666f, 1e-4f);

    // It swings 2 m to either side along the world's x, 2 s each way.
    const Vector3 start = coin->GetTransform().Position();
    float least = start.x, most = start.x;
    // Five seconds at 60 frames each cover a full swing of 4 s there and back, so both ends are
    // reached wherever it starts.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames(1);
        const Vector3 at = coin->GetTransform().Position();
        least = std::min(least, at.x);
        most = std::max(most, at.x);
        EXPECT_NEAR(at.z, start.z, 1e-3f);
    }
    // From 2 m on one side to 2 m on the other makes 4 m.
    EXPECT_NEAR(most - least, 4.0f, 0.05f);

    const auto turn = level.Object().GetComponentInChildren<TutorialSwipeTurn>(true);
    ASSERT_TRUE(turn);
    // The turning lesson has the two coins on its own stretch of road. Neither the swinging ones
    // before it nor the last two may be counted, or it would go on nagging about coins out of its
    // reach.
    EXPECT_EQ(turn->collectableContainers.size(), 2U);
    EXPECT_EQ(turn->CoinsLeft(), 2);
    turn->collectableContainers.front()->collectable->Collect(true);
    // CoinsLeft() follows collecting at once, without a frame in between.
    EXPECT_EQ(turn->CoinsLeft(), 1);
}

TEST_F(TutorialsTest, ATargetBakesIntoTheLevelsListUnderItsNameAndOutOfSight) {
    Level& level = Play("road 12 | put TutorialTarget at=6 group=2 index=5");
    ASSERT_EQ(level.tutorialTargets.size(), 1U);
    const TutorialTarget& target = *level.tutorialTargets.front();
    EXPECT_EQ(target.group, 2);
    EXPECT_EQ(target.index, 5);
    // The name is made from the group and index given in the course, here 2 and 5.
    EXPECT_EQ(target.Object().Name(), "Tutorial 2 Target 5");
    // The renderer is kept and merely switched off, so the target still has one to turn on.
    ASSERT_TRUE(target.theRenderer);
    EXPECT_FALSE(target.theRenderer->IsEnabled());
}

}  // namespace
}  // namespace Vessa
