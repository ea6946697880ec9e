/*
 * Checks the race's two screens: the start, which reports opponents one by one before it cues the
 * countdown, and the finish, which switches between a single and a doubled reward. The start
 * screen is driven in two ways, directly by a share of its loading and then by running its real
 * timing, and both must add up to one report per opponent. Waits are built from the screens' own
 * constants, so they follow when a duration changes. The fixture builds the table of ball pictures
 * before either screen is placed.
 */
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/finish/ScreenRacesFinish.h"
#include "flow/modes/ScreenRacesStart.h"
#include "support/ScreenTest.h"

namespace Vessa {
namespace {

using namespace Engine;

const std::vector<VessaSphereModels> eightBalls(8, VessaSphereModels::Tarvik);

/// The race's screens, with the table of the balls' pictures that they show.
class RaceScreensTest : public ScreenTest {
protected:
    // The table is there but empty, so the screens have to cope with a ball that has no picture in
    // it.
    RaceScreensTest() { Build(R"({"SphereSprites": {}})"); }
};

TEST_F(RaceScreensTest, TheRaceStartLoadsEachOpponentOnceAndThenCuesTheCountdown) {
    ScreenRacesStart& start = Place<ScreenRacesStart>("Prefabs/_UI/Modes/ScreenRacesStart");
    std::vector<int> ready;
    // The second action carries its owner along with the callback and receives the index of the
    // opponent that has become ready.
    start.SetActions(Hear("finished"), {*this, [&ready](int index) { ready.push_back(index); }});
    start.SetDetails(std::vector<std::string>(8, "Ann"), eightBalls);
    start.Show(true);
    RunFrames();
    EXPECT_EQ(TextAt(start, "Status/Label").text, "LOADING OPPONENTS");
    EXPECT_EQ(start.ReadyCount(), 0);
    // The interval splits the eased loading evenly: the first is ready at its start, the last at seven eighths.
    start.ShowUpTo(0.0f);
    EXPECT_EQ(ready, std::vector<int>{0});
    // With eight opponents the slots are an eighth wide. A share of 6.99/8 is still in the seventh
    // slot, so seven are ready; 7/8 begins the eighth.
    start.ShowUpTo(6.99f / 8.0f);
    EXPECT_EQ(start.ReadyCount(), 7);
    start.ShowUpTo(7.0f / 8.0f);
    // The full share would point to a ninth slot, so the index must be capped, and opponents
    // already reported must not be reported again.
    start.ShowUpTo(1.0f);
    EXPECT_EQ(ready, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(heard.empty());

    // Runs the longest possible lead-in and loading plus the hold on the finished state. The count
    // of eight afterwards shows that the timed loading repeated none of the reports made by hand
    // above.
    RunSeconds(ScreenRacesStart::leadInMax + ScreenRacesStart::loadingMax + ScreenRacesStart::readyHold + 0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(TextAt(start, "Status/Label").text, "OPPONENTS READY");
    EXPECT_EQ(ready.size(), 8u);

    // Gone during the loading, it calls nothing more.
    heard.clear();
    start.Show(true);
    RunSeconds(0.2f);
    // Switching the object off in the middle of the sequence must end it, though the wait that
    // follows would be long enough for the loading to finish.
    start.Object().SetActive(false);
    RunSeconds(ScreenRacesStart::leadInMax + ScreenRacesStart::loadingMax + 1.0f);
    EXPECT_TRUE(heard.empty());

    // One made without its status line or its pictures still cues the countdown.
    ScreenRacesStart& bare = *Build(R"({"Canvas": {}, "children": [{"name": "Bare", "ScreenRacesStart": {}}]})")
                                  .GetComponentInChildren<ScreenRacesStart>(true);
    RunFrames();
    // The report for single opponents is left empty too, so the sequence has to reach its end
    // without anyone listening to it.
    bare.SetActions(Hear("bare finished"), {});
    bare.Show(true);
    RunSeconds(ScreenRacesStart::leadInMax + ScreenRacesStart::loadingMax + ScreenRacesStart::readyHold + 0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"bare finished"});
}

TEST_F(RaceScreensTest, TheRaceResultShowsThePlaceAndItsStarsTakingTurnsWithTwiceAsMany) {
    ScreenRacesFinish& finish = Place<ScreenRacesFinish>("Prefabs/_UI/Finish/ScreenRacesFinish");
    const std::vector<VessaSphereModels> nine(9, VessaSphereModels::Tarvik);
    struct Case {
        int playerIndex;
        std::string place, stars, doubledStars;
    };
    // The index counts from zero and the place from one, so index 2 is the third place. The three
    // cases cover the endings st, rd and th.
    for (const Case& race :
         {Case{0, "<size=30>1</size>st PLACE", "40", "80"}, Case{2, "<size=30>3</size>rd PLACE", "30", "60"},
          Case{8, "<size=30>9</size>th PLACE", "5", "10"}}) {
        finish.SetDetails(std::vector<std::string>(9, "Bo"), nine, race.playerIndex, 500, 10, 2, {500, 250, 100});
        EXPECT_EQ(finish.PlayerPlace(), race.playerIndex + 1);
        EXPECT_EQ(TextAt(finish, "Place/Label").text, race.place);
        EXPECT_EQ(TextAt(finish, "Rewards/Single/Stars/Label").text, race.stars);
        EXPECT_EQ(TextAt(finish, "Rewards/Doubled/Stars/Label").text, race.doubledStars);
        // Ten tickets times the factor of 2 passed above; the stars double in the same way, 5
        // becoming 10 for the ninth place.
        EXPECT_EQ(TextAt(finish, "Rewards/Doubled/Tickets/Label").text, "20");
        // The spacers frame the player's picture.
        const Transform& places = At(finish, "Board/Places");
        // The spacers are children of the same row and shift what follows: for index 2 they stand
        // at 2 and 4, with the player's picture at 3 between them.
        EXPECT_EQ(places.Child(race.playerIndex).Object().Name(), "Spacer0");
        EXPECT_EQ(places.Child(race.playerIndex + 2).Object().Name(), "Spacer1");
    }

    finish.Show(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(finish.ShowsDoubled());
    RunSeconds(ScreenRacesFinish::singleHold);
    EXPECT_TRUE(finish.ShowsDoubled());
    // One full turn of the doubled reward, its pop and its hold, leads back to the single one.
    RunSeconds(ScreenRacesFinish::pop + ScreenRacesFinish::doubledHold);
    EXPECT_FALSE(finish.ShowsDoubled());
    // Stopped while the single reward shows, it must stay on it; without the stop the turns would
    // go on during the wait below.
    finish.StopShowAni();
    RunSeconds(3.0f);
    EXPECT_FALSE(finish.ShowsDoubled());
}

}  // namespace
}  // namespace Vessa
