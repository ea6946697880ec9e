/*
 * Pins the ring of game mode cards, from its pure arithmetic up to whole gestures. The layout and
 * snap tests call static functions with plain numbers, while the fixture builds the real prefab,
 * feeds it finger or mouse input and steps frames so that the carousel can read it. Results are
 * read back through the current card, the angle and a log filled by the change callback. Angles
 * are in degrees, with a card at each multiple of 60, and finger positions are shares of the
 * screen.
 */
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "flow/gamemodes/MediatorPickGameCarousel.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using Carousel = PickGameCarousel;
constexpr float sixCards = 60.0f;  // degrees between six cards

// The pose is interpolated between stops at 0, 1, 2 and 3 cards from the front. At 1.5 the depth
// lies halfway between 7 and 10, so 8.5, and the brightness halfway between 0.666 and 0.333, so
// 0.4995. The sign of the distance reaches only the lateral offset, and beyond three cards the
// pose no longer changes, as -4.2 shows.
TEST(PickGameCarouselLayoutTest, CardsRecedeInThreeStepsThenStayAtTheBack) {
    struct Case {
        float cards;
        Carousel::CardPose pose;
    };
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f, 50.0f, 1.0f}},      {0.5f, {1.0f, 3.5f, 58.325f, 0.833f}},
        {-1.0f, {-2.0f, 7.0f, 66.65f, 0.666f}}, {1.5f, {2.6665f, 8.5f, 68.325f, 0.4995f}},
        {2.0f, {3.333f, 10.0f, 70.0f, 0.333f}}, {-2.5f, {-2.6665f, 13.0f, 70.0f, 0.333f}},
        {3.0f, {2.0f, 16.0f, 70.0f, 0.333f}},   {-4.2f, {-2.0f, 16.0f, 70.0f, 0.333f}},
    };
    for (const Case& c : cases) {
        const Carousel::CardPose pose = Carousel::Layout(c.cards);
        EXPECT_NEAR(pose.lateral, c.pose.lateral, 1e-4f) << c.cards;
        EXPECT_NEAR(pose.depth, c.pose.depth, 1e-4f) << c.cards;
        EXPECT_NEAR(pose.scale, c.pose.scale, 1e-3f) << c.cards;
        EXPECT_NEAR(pose.brightness, c.pose.brightness, 1e-4f) << c.cards;
    }
}

TEST(PickGameCarouselLayoutTest, TheNearestCardAndTheSnapRoundHalvesToEvenAndWrap) {
    // The angle is divided by the step, rounded, then wrapped into 0 to 5. Here 359.9 / 60 rounds
    // to 6 and wraps to 0, while -61 / 60 rounds to -1 and wraps to 5. Halves go to the even card:
    // 0.5 gives 0, but 1.5 and 2.5 both give 2.
    EXPECT_EQ(Carousel::NearestCard(359.9f, sixCards, 6), 0);
    EXPECT_EQ(Carousel::NearestCard(30.0f, sixCards, 6), 0);
    EXPECT_EQ(Carousel::NearestCard(90.0f, sixCards, 6), 2);
    EXPECT_EQ(Carousel::NearestCard(150.0f, sixCards, 6), 2);
    EXPECT_EQ(Carousel::NearestCard(-61.0f, sixCards, 6), 5);
    // A last step of a tenth of the screen or less settles on the nearest card; more carries on by a card for each
    // twentieth, in the way the drag was turning the ring.
    EXPECT_EQ(Carousel::SnapTarget(130.0f, sixCards, 0.1f), 2);
    EXPECT_EQ(Carousel::SnapTarget(130.0f, sixCards, -0.1f), 2);
    // The target is left unwrapped so that the ring can turn through several cards to reach it.
    // From 130 degrees the nearest card is 2; a last step of 0.3 is six twentieths, and a positive
    // step lowers the index, so 2 - 6 = -4.
    EXPECT_EQ(Carousel::SnapTarget(130.0f, sixCards, 0.3f), -4);
    EXPECT_EQ(Carousel::SnapTarget(130.0f, sixCards, -0.3f), 8);
    EXPECT_EQ(Carousel::SnapTarget(130.0f, sixCards, 1.0f), -18);
}

/// The carousel of the game, from its template.
class PickGameCarouselTest : public EngineTest {
protected:
    PickGameCarouselTest()
        : carousel(*Build(R"({"use": "Prefabs/_UI/GameModes/PickGameCarousel"})")
                        .GetComponentInChildren<PickGameCarousel>(true)) {
        carousel.SetActions({*this, [this] { changes.push_back(carousel.GetCurrentCard()); }}, {});
    }

    /// Pixels at a share of the screen.
    static Vector2 At(float x, float y) { return Vector2(Engine::Screen::Size()) * Vector2(x, y); }

    // The card is set before the carousel shows, and the log is emptied last, so that a test sees
    // only the changes it causes itself.
    void Open(GameMode mode) {
        carousel.SetCurrentCard(mode, false);
        carousel.Show(true);
        RunFrames();
        changes.clear();
    }

    /// A finger across the middle of the card in front, a frame for each step, lifted unless asked not to.
    void Drag(float fromX, float toX, int steps, bool lift = true) {
        Engine::Input::Feed::FingerDown(0, At(fromX, middle));
        RunFrames();
        // A frame runs after each move, so the carousel meets the drag as separate steps. Their
        // size matters, because the last one decides between settling and flicking on.
        for (int step = 1; step <= steps; ++step) {
            Engine::Input::Feed::FingerMove(0, At(fromX + (toX - fromX) * static_cast<float>(step) / steps, middle));
            RunFrames();
        }
        if (!lift) return;
        Engine::Input::Feed::FingerUp(0);
        RunFrames();
    }

    static constexpr float middle = 0.6f;
    PickGameCarousel& carousel;
    std::vector<GameMode> changes;
};

TEST_F(PickGameCarouselTest, TheOpeningSpinReportsEveryCardItPassesAndEndsWhereItBegan) {
    carousel.SetCurrentCard(GameMode::Race, false);
    changes.clear();
    carousel.Show(false);
    RunSeconds(0.45f);
    EXPECT_EQ(carousel.GetCurrentCard(), GameMode::Race);
    // A full turn of six cards: the starting card is not reported at the outset, only when the
    // ring comes back to it.
    const std::vector<GameMode> passed{GameMode::BananaFrenzy, GameMode::PortalRun, GameMode::Football,
                                       GameMode::SuperBonus,   GameMode::Challenge, GameMode::Race};
    EXPECT_EQ(changes, passed);
    // The angle reads 120 rather than 480, so the full turn leaves no extra 360 degrees behind.
    EXPECT_NEAR(carousel.Angle(), 2 * sixCards, 1e-3f);
}

TEST_F(PickGameCarouselTest, ASlowDragSettlesOnTheNearestCardAndAFlickGoesRoundButEndsOnACard) {
    Open(GameMode::Challenge);
    // Right to left by a sixth of the screen in many small steps: two thirds of a card, so the next one.
    Drag(0.6f, 0.433f, 20);
    RunSeconds(0.4f);
    EXPECT_EQ(carousel.GetCurrentCard(), GameMode::Race);
    EXPECT_NEAR(carousel.Angle(), 2 * sixCards, 1e-3f);

    // Left to right, the last step half the screen: ten cards beyond the nearest, round the ring.
    Drag(0.1f, 0.9f, 2);
    RunSeconds(0.4f);
    // Each of the two steps covers 0.4 of the width, well over the tenth that settles, so the ring
    // runs on. The test asks only that it comes to rest exactly on some card.
    EXPECT_NE(carousel.GetCurrentCard(), GameMode::none);
    EXPECT_FALSE(carousel.IsMoving());
    EXPECT_NEAR(std::fmod(carousel.Angle(), sixCards), 0.0f, 1e-3f);
}

TEST_F(PickGameCarouselTest, DragsOutsideTheCardOrWithInputOffAreIgnoredAndInputOffMidDragSnaps) {
    Open(GameMode::PortalRun);
    const float angle = carousel.Angle();
    // This press lands near the edge of the screen, outside the card, so the long move after it
    // must not turn the ring.
    Engine::Input::Feed::FingerDown(0, At(0.6f, 0.05f));
    RunFrames();
    Engine::Input::Feed::FingerMove(0, At(0.2f, 0.05f));
    RunFrames();
    Engine::Input::Feed::FingerUp(0);
    RunFrames();
    EXPECT_FLOAT_EQ(carousel.Angle(), angle);

    carousel.SetActiveInput(false);
    Drag(0.6f, 0.3f, 5);
    EXPECT_FLOAT_EQ(carousel.Angle(), angle);

    carousel.SetActiveInput(true);
    // The finger stays down, so the drag is still in progress when input goes off below.
    Drag(0.6f, 0.5f, 10, false);
    EXPECT_TRUE(carousel.IsDragging());
    carousel.SetActiveInput(false);
    // The finger moves on after input went off; the ring must not follow it, and must still settle
    // on a card rather than stop between two.
    Engine::Input::Feed::FingerMove(0, At(0.45f, middle));
    RunFrames();
    EXPECT_FALSE(carousel.IsDragging());
    Engine::Input::Feed::FingerUp(0);
    RunSeconds(0.4f);
    EXPECT_NEAR(std::fmod(carousel.Angle(), sixCards), 0.0f, 1e-3f);
}

TEST_F(PickGameCarouselTest, TheMouseTurnsTheRingAsAFingerDoes) {
    Open(GameMode::Challenge);
    // The pointer is moved onto the card before the button goes down, since a press counts only
    // where it lands. The path then matches the slow finger drag: 0.167 of the width in 20 steps.
    Engine::Input::Feed::MouseMove(At(0.6f, middle));
    Engine::Input::Feed::MouseButtonChange(Engine::MouseButton::Left, true);
    RunFrames();
    for (int step = 1; step <= 20; ++step) {
        Engine::Input::Feed::MouseMove(At(0.6f - 0.167f * static_cast<float>(step) / 20.0f, middle));
        RunFrames();
    }
    Engine::Input::Feed::MouseButtonChange(Engine::MouseButton::Left, false);
    RunSeconds(0.4f);
    EXPECT_EQ(carousel.GetCurrentCard(), GameMode::Race);
}

TEST(PickGameCarouselModesTest, TheCarouselOpensOnAnyModeButNoneAndTheSuperBonus) {
    std::set<GameMode> seen;
    // The draw is random, so it is repeated: if the five modes are equally likely, the chance that
    // 200 draws miss one of them is negligible.
    for (int draw = 0; draw < 200; ++draw) seen.insert(MediatorPickGameCarousel::RandomGameMode(false));
    EXPECT_EQ(seen, (std::set<GameMode>{GameMode::Challenge, GameMode::Race, GameMode::BananaFrenzy,
                                        GameMode::PortalRun, GameMode::Football}));
    EXPECT_NE(MediatorPickGameCarousel::RandomGameMode(true), GameMode::none);
}

}  // namespace
}  // namespace Vessa
