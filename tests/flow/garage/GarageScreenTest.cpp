/*
 * Runs the ball collection screen from its prefab, covering the tiles and their tabs, the look of
 * a tile, taps, the spacing of the grid, the cursor's glide and the clearing of the page. The
 * screen owns the list of tiles, and the tests find a tile by its ball model and then read its
 * images and transform directly. A tile reports taps through an event shared by the whole class.
 * Layout and fades need frames to take effect, so the tests run some before they look.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/GridLayout.h"
#include "flow/garage/BallsCollectionGrid.h"
#include "flow/garage/BallsCollectionItem.h"
#include "flow/garage/BallsCollectionSelection.h"
#include "flow/garage/ScreenBallsCollection.h"
#include "flow/season/SeasonScreens.h"
#include "foundation/math/ColorUtils.h"
#include "progress/economy/SphereCatalogue.h"
#include "support/EngineTest.h"
#include "ui/displays/SphereSprites.h"
#include "ui/roadtrip/RoadTripWidgets.h"

using namespace Vessa;
using enum VessaSphereModels;
using TelvaneX::ColorUtils::FromHex;

struct GarageScreenTest : EngineTest {
    GarageScreenTest() {
        // The tiles carry the sprites that SphereSprites hands out, so its object is built before
        // the screen.
        Build(R"({"SphereSprites": {"partsPrefix": "Prefabs/_Spheres/"}})");
        Engine::SceneObject& canvas = Build(R"({"Canvas": {}})");
        screen = Engine::Instantiate("Prefabs/_UI/Garage/ScreenBallsProgression", &canvas.GetTransform())
                     .GetComponent<ScreenBallsCollection>();
        RunFrames(2);
    }

    // Keeps the order of the list, so comparing the result with a tier checks the order of the
    // tiles as well as which ones show. It reads each tile's own active flag, not that of its
    // parents.
    [[nodiscard]] std::vector<VessaSphereModels> ShownTiles() const {
        std::vector<VessaSphereModels> shown;
        for (const auto& tile : screen->ballsCollectionItems) {
            if (tile->Object().IsActiveSelf()) shown.push_back(tile->SphereModel());
        }
        return shown;
    }

    Engine::Ref<ScreenBallsCollection> screen;
};

TEST_F(GarageScreenTest, TheGridHoldsATileForEachBallAndATabShowsThoseOfItsTier) {
    ASSERT_EQ(screen->ballsCollectionItems.size(), EconomySettings::spheresProgressionCollection.size());
    EXPECT_EQ(screen->ballsCollectionItems.front()->SphereModel(), Tarvik);
    EXPECT_EQ(screen->ballsCollectionItems.back()->SphereModel(), Boss);
    EXPECT_EQ(screen->ballsCollectionGrid->GetTransform().Children().back(),
              &screen->ballsCollectionSelection->GetTransform())
        << "the cursor is drawn over the tiles";
    // The tiers are visited out of order, so each switch has to hide the tiles of the last tab as
    // well as show its own.
    for (const int tier : {2, 0, 1}) {
        screen->SelectTab(tier);
        EXPECT_EQ(ShownTiles(), EconomySettings::GetSpheresForTier(tier)) << tier;
    }
}

TEST_F(GarageScreenTest, ATileIsBrightWhenOwnedLockedWhenNotAndMarkedWhenNew) {
    // The first argument tells whether a ball is owned and the second names the new one. Ball8 is
    // both, Tarvik is owned but not new, and Apple is neither, so ownership sets the colours and
    // the lock while the mark depends on the new ball alone.
    screen->UpdateTiles([](VessaSphereModels model) { return model == Tarvik || model == Ball8; }, Ball8);
    struct Case {
        VessaSphereModels model;
        Color ball, background;
        bool locked, marked;
    };
    for (const Case& c : {Case{Tarvik, Color::white, FromHex("FFFFFF88"), false, false},
                          Case{Ball8, Color::white, FromHex("FFFFFF88"), false, true},
                          Case{Apple, FromHex("AAAAAADD"), FromHex("00000088"), true, false}}) {
        const BallsCollectionItem& tile = *screen->FindTile(c.model);
        EXPECT_EQ(tile.imageBall->color, c.ball) << Engine::EnumName(c.model);
        EXPECT_EQ(tile.imageBackground->color, c.background) << Engine::EnumName(c.model);
        EXPECT_EQ(tile.imageLocked->Object().IsActiveSelf(), c.locked) << Engine::EnumName(c.model);
        EXPECT_EQ(tile.imageNotification->Object().IsActiveSelf(), c.marked) << Engine::EnumName(c.model);
        EXPECT_EQ(tile.imageBall->sprite, SphereSprites::GetSprite(c.model)) << "drawn once, and kept";
    }
    EXPECT_NE(SphereSprites::GetSprite(Tarvik), SphereSprites::GetSprite(Ball8));
}

TEST_F(GarageScreenTest, ATappedTileNamesItsBallToWhoeverListens) {
    BallsCollectionItem& tile = *screen->FindTile(Melon);
    tile.button->onClick();  // nobody listens yet
    std::vector<VessaSphereModels> tapped;
    // The event is not tied to one tile, so the model passed along is what tells a listener which
    // ball was tapped.
    BallsCollectionItem::OnSelect.Add(*this, [&](VessaSphereModels model) { tapped.push_back(model); });
    // Pressing and releasing only shrinks the tile to 0.9 and restores it. The ball is reported by
    // the click, so one entry is expected, and the click made before anyone listened is not
    // replayed.
    tile.OnPointerDown({});
    EXPECT_FLOAT_EQ(tile.GetTransform().LocalScale().x, 0.9f);
    tile.OnPointerUp({});
    tile.button->onClick();
    EXPECT_FLOAT_EQ(tile.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(tapped, std::vector{Melon});
}

TEST_F(GarageScreenTest, TheGridSharesOutItsSpareWidthInSevenWhateverItsColumns) {
    const auto& grid = Build(R"({"Canvas": {}, "children": [{"RectTransform": {"size": [1000, 600]},
        "GridLayout": {"cellSize": 200, "columns": 4, "spacing": [0, 10]}, "BallsCollectionGrid": {}}]})")
                           .GetTransform()
                           .Child(0)
                           .Object();
    RunFrames();
    // Four columns of 200 leave 200 of the 1000 units spare, and a seventh of that, about 28.57,
    // becomes the horizontal gap. The divisor stays seven although four columns have three gaps.
    // The vertical gap is left as it was set.
    EXPECT_NEAR(grid.GetComponent<Engine::GridLayout>()->spacing.x, 200.0f / 7.0f, 1e-4f);
    EXPECT_EQ(grid.GetComponent<Engine::GridLayout>()->spacing.y, 10.0f);
}

TEST_F(GarageScreenTest, TheCursorGlidesToATileAndASecondGlideStartsFromWhereTheFirstLeftIt) {
    screen->SelectTab(0);
    // Lets the grid lay out the tiles of this tab first, since the glides aim at their positions.
    RunFrames();
    BallsCollectionSelection& cursor = *screen->ballsCollectionSelection;
    const BallsCollectionItem& first = *screen->FindTile(Tarvik);
    const BallsCollectionItem& second = *screen->FindTile(Cookie);
    cursor.GoTo(first);
    RunSeconds(0.3f);
    EXPECT_THAT(cursor.GetTransform().Position(), IsNear(first.GetTransform().Position(), 1.0f));

    cursor.GoTo(second);
    // Stops well inside the glide, which the checks around it give 0.3 s to finish, so the next
    // call interrupts a cursor on the move.
    RunSeconds(0.05f);
    const Vector3 halfway = cursor.GetTransform().LocalPosition();
    EXPECT_EQ(halfway, glm::round(halfway)) << "in whole units";
    const BallsCollectionItem& third = *screen->FindTile(Melon);
    cursor.GoTo(third);
    RunFrames();
    const Vector3 target = third.GetTransform().LocalPosition();
    // Just after the new call the cursor may have covered less than 0.3 of the way from the
    // interrupted point. A jump to the third tile would fail here.
    EXPECT_LT(glm::distance(cursor.GetTransform().LocalPosition(), halfway), 0.3f * glm::distance(halfway, target))
        << "it goes on from where it stood";
    RunSeconds(0.3f);
    EXPECT_THAT(cursor.GetTransform().Position(), IsNear(third.GetTransform().Position(), 1.0f));
}

// The page's actions go away for the next ball's: the season panel and the trip's doubler fade out as the buttons
// do, and the doubler no longer calls back once its time is up.
TEST_F(GarageScreenTest, ClearingThePageFadesOutThePanelAndTheDoublerAndForgetsItsCall) {
    const auto panel = screen->uiSeasonShopDetailsContainer;
    const auto doubler = screen->doublerTimerRoadTrip;
    ASSERT_TRUE(panel && doubler);
    screen->Show(true);
    panel->Show(true);
    int calls = 0;
    doubler->Show(Engine::TimeSpan::FromSeconds(60.0));
    doubler->SetAction({*screen, [&calls] { ++calls; }});
    RunSeconds(0.5f);
    screen->HideButtons();
    RunFrames(1);
    // The panel counts as hidden at once, but its object stays active until the fade is over. Code
    // that needs to know which of the two has happened must read the right flag.
    EXPECT_TRUE(panel->Object().IsActiveSelf());
    EXPECT_FALSE(panel->isVisible);
    RunSeconds(0.5f);
    EXPECT_FALSE(panel->Object().IsActiveSelf());
    // Shown again with a short time, as for another ball, it ends without calling the page of before.
    doubler->Show(Engine::TimeSpan::FromSeconds(0.2));
    RunSeconds(1.5f);
    // The first countdown of 60 s could not have ended in the second or so before the page was
    // cleared, so a call here could only come from the second, whose 0.2 s does run out.
    EXPECT_EQ(calls, 0);
}
