/*
 * Checks the tournament race from its pure calculations up to whole races: the choice of course,
 * the average of places, the podium, the starting grid, pauses, falls, paid restarts, quits and
 * the finish. The calculations are tested without a game, while the race fixture enters the mode
 * and plays on until its countdown, which is where most race tests begin. A shared flag lets a
 * test replace the opponents' model with an empty template, and the fixtures clear it again so
 * that it does not reach the next test. PlayUntil updates the state machine with the frames, so
 * pauses and delays are measured in game time.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/modes/ScreenRacesStart.h"
#include "flow/modes/StateGameRaces.h"
#include "flow/races/ScreenFinishRacesLeaderboard.h"
#include "flow/run/ButtonRestartRace.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/LevelProgressDisplayRaces.h"
#include "flow/run/ScreenPause.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/transitions/FinishAnimator.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

// Used both to register the provider and to unload the asset; the two must name the same path or
// the broken template would not replace the loaded one.
constexpr std::string_view modelPath = "Prefabs/_ML/MLEnvironmentModel";
/// While it is set, the race's model is made from a template that holds none, as a broken one would.
bool breakTheModel = false;
// The constant exists for its initialiser, which registers the provider before the tests run.
// While the flag is off the provider returns null, and the races still get their usual model.
const bool addedBrokenModel =
    Engine::Assets::AddProvider<Engine::Template>(modelPath, [](std::string_view) -> Engine::Asset<Engine::Template> {
        return breakTheModel ? Engine::Template::FromJson(Engine::Json::Parse(R"({"name": "Nothing"})", "broken.json"))
                             : nullptr;
    });

void BreakTheModel() {
    breakTheModel = true;
    // The race has made one already; the next is made afresh.
    Engine::Assets::UnloadIfUnused(modelPath);
}

TEST(StateGameRacesCourseTest, EachCountLaysTheNextFiveSectionsInAnOrderOfItsOwn) {
    struct Case {
        int racesPlayed;
        int first;
    };
    // The first section is 1 + 5 * (count mod 10): 57 leaves 7 and starts at 36, and 10 leaves 0
    // and starts at 1 again. A count of -3 has to wrap to 7 too, where the C++ remainder alone
    // would give -3. The largest int also leaves 7, and must be reduced before it is multiplied or
    // it would overflow.
    for (const Case& race :
         {Case{0, 1}, Case{1, 6}, Case{9, 46}, Case{10, 1}, Case{57, 36}, Case{-3, 36}, Case{2147483647, 36}}) {
        const std::vector<int> sections = StateGameRaces::ChooseSections(race.racesPlayed);
        // Compared as a set because the order is drawn; only which five sections are laid is fixed
        // here.
        const std::set<int> laid(sections.begin(), sections.end());
        EXPECT_EQ(laid, (std::set<int>{race.first, race.first + 1, race.first + 2, race.first + 3, race.first + 4}))
            << race.racesPlayed;
        // The same count must give the same order each time, since the draw is seeded from it.
        EXPECT_EQ(StateGameRaces::ChooseSections(race.racesPlayed), sections) << race.racesPlayed;
    }
    // Counts 0 and 10 lay the same sections 1 to 5, so a difference here can only be in their
    // order: the seed follows the full count, not its remainder.
    EXPECT_NE(StateGameRaces::ChooseSections(0), StateGameRaces::ChooseSections(10));

    // The seeded draw leaves the game's own sequence as it was.
    Engine::Random::Seed(7);
    // The first value after seed 7 is kept, then the generator is seeded again and the sections
    // are drawn in between. Had that draw used up or reseeded the shared sequence, the next value
    // would differ.
    const float untouched = Engine::Random::Value();
    Engine::Random::Seed(7);
    (void)StateGameRaces::ChooseSections(3);
    EXPECT_EQ(Engine::Random::Value(), untouched);
}

TEST(StateGameRacesCourseTest, TheAverageOfPlacesAndThePodiumFollowThePlace) {
    float average = StateGameRaces::movingAverageAbsent;
    // Each step is the mean of the old average and the new place: (3 + 1) / 2 = 2, then (2 + 9) /
    // 2 = 5.5. With no average stored yet the old one counts as 5, so a first win gives (5 + 1) /
    // 2 = 3.
    for (const auto& [place, expected] : {std::pair{1, 3.0f}, std::pair{1, 2.0f}, std::pair{9, 5.5f}}) {
        average = StateGameRaces::NextMovingAverage(average, place);
        EXPECT_FLOAT_EQ(average, expected);
    }
    EXPECT_EQ(StateGameRaces::PodiumOffset(1), Vector3(0.0f, 5.8f, 6.0f));
    // Places past the last are held at 9, and the check below holds 0 at 1, so a rank out of range
    // still gets a pad.
    for (const int place : {9, 12}) EXPECT_EQ(StateGameRaces::PodiumOffset(place), Vector3(1.5f, 3.6f, 4.0f));
    EXPECT_EQ(StateGameRaces::PodiumOffset(0), StateGameRaces::PodiumOffset(1));

    // Two opponents ranked in the same place never share a pad: the later one stands behind, or ahead when the places
    // behind are all taken.
    StateGameRaces::PodiumPlaces taken{};
    // Traced in order: 8 is free; the next 8 moves back to 9; the third finds 8 and 9 taken and
    // moves ahead to 7. Rank 12 is held at 9 and goes ahead past 9, 8 and 7 to 6. Rank 0 becomes
    // 1, and the last 1 moves back to 2.
    for (const auto& [ranked, expected] :
         {std::pair{8, 8}, std::pair{8, 9}, std::pair{8, 7}, std::pair{12, 6}, std::pair{0, 1}, std::pair{1, 2}}) {
        const int place = StateGameRaces::FreePodiumPlace(ranked, taken);
        EXPECT_EQ(place, expected) << "ranked " << ranked;
        // Places count from 1 and the array from 0. The caller marks the place, as FreePodiumPlace
        // only looks for one.
        taken[static_cast<std::size_t>(place - 1)] = true;
    }
}

using StateGameRacesPodiumTest = EngineTest;

TEST_F(StateGameRacesPodiumTest, AFinishedBallGlidesOverThoseSeatedInFrontOntoItsPlace) {
    auto& ball = Build(R"({"VessaTarget": {}})");
    auto& glide = Build("{}").AddComponent<FinishAnimator>();
    glide.vessaTarget = ball.GetComponent<Shared::VessaTarget>();
    // Distances are taken between centres, so two balls of this size overlap when they are closer
    // than one diameter.
    constexpr float ballSize = 1.0f;  // m across
    const auto& places = StateGameRaces::podiumOffsets;
    // From wherever it crosses the line: the middle or either side of the race road.
    for (const float across : {-5.0f, 0.0f, 5.0f}) {
        for (const Vector3& place : places) {
            glide.finishPoint = {place, Math::identity};
            // The start position and the finish point are both set before Play, and set again for
            // each glide, because the one before has left the ball on another place.
            glide.vessaTarget->position = {across, 0.5f, 1.0f};
            glide.Play();
            // For a place with no other in front of it this stays at its maximum, and the distance
            // check below then holds without a comparison.
            float nearest = FLT_MAX;
            // Goes up to and including 100, so the last move is exactly 1.0 and must put the ball
            // on its place. The steps between sample the path at each hundredth.
            for (int step = 0; step <= 100; ++step) {
                glide.SetTransitionMove(static_cast<float>(step) / 100.0f);
                // Only places with a smaller z count as seated in front: on the way to first place
                // at z 6 the ball must clear ninth at z 4, but not the other way round.
                for (const Vector3& seated : places)
                    if (seated.z < place.z)
                        nearest = std::min(nearest, Math::distance(glide.vessaTarget->position, seated));
            }
            EXPECT_THAT(glide.vessaTarget->position, IsNear(place, 1e-5f));
            EXPECT_GE(nearest, ballSize) << "to " << place.x << " " << place.y << " " << place.z << " from " << across;
            glide.Stop();
        }
    }
}

class StateGameRacesEntryTest : public LoadedGameTest {
protected:
    // The flag belongs to the whole file, so leaving it set would break the model of races in
    // later tests.
    ~StateGameRacesEntryTest() override { breakTheModel = false; }
};

TEST_F(StateGameRacesEntryTest, ARaceWithoutItsModelSaysSoAndIsLeftAsOnAQuit) {
    // Set before the race is entered, so its very first model is already the broken one.
    BreakTheModel();
    LoadLevel(15);
    const auto race = std::make_shared<StateGameRaces>(machine, shared);
    machine.AddState(race);
    machine.ChangeState<StateGameRaces>();
    ASSERT_TRUE(RunUntil(
        [&] {
            machine.Update();
            return race->Phase() == StateGameBase::GameState::preparing;
        },
        5.0f));
    EXPECT_TRUE(TookError("has nothing to race against"));
    EXPECT_FALSE(shared.gameplay->IsActivated());
    // Plays a further second with no end condition, to show that the abandoned race does not slip
    // into a countdown later.
    RunUntil(
        [&] {
            machine.Update();
            return false;
        },
        1.0f);
    EXPECT_EQ(race->Phase(), StateGameBase::GameState::preparing);
    // Home, where the quit leads, is not in this test's machine.
    EXPECT_TRUE(TookError("State not found"));
}

/// The game with the tournament race entered and its course loading.
class StateGameRacesTest : public LoadedGameTest {
protected:
    // The plain fixture skips the start screen; StateGameRacesStartScreenTest passes true to get
    // it.
    StateGameRacesTest() : StateGameRacesTest(false) {}
    /// With the start screen, the countdown waits for its opponents to load.
    explicit StateGameRacesTest(bool startScreen) {
        // Written before the state change, so that it already holds when the race is entered and
        // decides about its start screen.
        StoredMarks::newRaces.Set(startScreen);
        LoadLevel(15);
        race = std::make_shared<StateGameRaces>(machine, shared);
        machine.AddState(race);
        machine.ChangeState<StateGameRaces>();
        EXPECT_TRUE(PlayUntil([&] { return race->Phase() == Phase::countdown; }, startScreen ? 8.0f : 5.0f));
        // Taken once the wait has seen the countdown phase, so SinceCountdown can be late by about
        // a frame, which the tolerance in the tests allows for.
        countdownStart = Engine::Time::Now();
    }
    ~StateGameRacesTest() override { breakTheModel = false; }

    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                machine.Update();
                return done();
            },
            seconds);
    }
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    [[nodiscard]] float SinceCountdown() const { return Engine::Time::Now() - countdownStart; }
    // Counts the opponents that stand on none of the nine grid slots. The test is on the squared
    // distance, so 0.25 means within 0.5 of a slot, and standing on another ball's slot still
    // counts as being on the grid.
    [[nodiscard]] int OpponentsAway() const {
        int away = 0;
        for (const auto& participant : race->Participants()) {
            // The player is among the participants and is recognised by having the same target
            // object.
            if (participant.VessaTarget.Get() == shared.gameplay->GetVessaTarget().Get()) continue;
            const Vector3 at = participant.VessaTarget->position;
            bool onSlot = false;
            for (int slot = 0; slot < 9; ++slot)
                onSlot |= Math::SqrLength(at - race->GetStartLocation(slot).position) < 0.25f;
            away += onSlot ? 0 : 1;
        }
        return away;
    }

    /// The balls that the progress display shows for the opponents, and those it should show.
    [[nodiscard]] std::vector<Engine::Asset<Engine::Sprite>> ShownOpponentBalls() const {
        std::vector<Engine::Asset<Engine::Sprite>> shown;
        const Engine::Transform& display = shared.ui->levelProgressDisplayRaces->GetTransform();
        // Rows are named O0, O1 and so on, and the ball's image sits on the second child of each.
        // A missing row would be a null here, so the display must already be filled for as many
        // opponents as the shared list holds.
        for (int i = 0; i < std::ssize(shared.opponentsSpheres); ++i)
            shown.push_back(
                display.Find(fmt::format("Opponents/O{}", i))->Child(1).Object().GetComponent<Engine::Image>()->sprite);
        return shown;
    }
    // Built in the order of the shared list, the same order as the display's rows, so the two
    // lists can be compared directly.
    [[nodiscard]] std::vector<Engine::Asset<Engine::Sprite>> OpponentBalls() const {
        std::vector<Engine::Asset<Engine::Sprite>> balls;
        for (const VessaSphereModels sphere : shared.opponentsSpheres)
            balls.push_back(SphereSprites::GetSprite(sphere));
        return balls;
    }
    /// Falls in the race, with the tickets for a new start.
    void FallWithTickets() {
        // The run has to be going first: a fall during the countdown does not bring up the restart
        // button.
        ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::runInProgress; }, 4.0f));
        shared.economy->AddTickets(10);
        shared.gameplay->SphereIsFallingForQuiteSomeTime();
        ASSERT_TRUE(shared.ui->buttonRestartRace->isVisible);
    }

    std::shared_ptr<StateGameRaces> race;
    float countdownStart = 0.0f;
};

class StateGameRacesStartScreenTest : public StateGameRacesTest {
protected:
    StateGameRacesStartScreenTest() : StateGameRacesTest(true) {}
};

TEST_F(StateGameRacesTest, NineBallsStandOnTheGridAndNoOpponentLeavesItBeforeGo) {
    ASSERT_EQ(race->Participants().size(), 9u);
    const int slot = race->PlayerStartPos();
    EXPECT_LT(Math::SqrLength(shared.gameplay->GetVessaTarget()->position - race->GetStartLocation(slot).position),
              0.25f);
    // Slots run from 0 to 8, so 4 is the middle, and both outer ones must lie 4.8 from it.
    const OrientedPoint middle = race->GetStartLocation(4);
    EXPECT_NEAR(std::sqrt(Math::SqrLength(race->GetStartLocation(0).position - middle.position)), 4.8f, 1e-3f);
    EXPECT_NEAR(std::sqrt(Math::SqrLength(race->GetStartLocation(8).position - middle.position)), 4.8f, 1e-3f);
    EXPECT_EQ(OpponentsAway(), 0);

    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::runInProgress; }, 4.0f));
    EXPECT_NEAR(SinceCountdown(), 2.9f, 0.05f);
    EXPECT_EQ(OpponentsAway(), 0);
    Play(1.5f);
    // Of the eight opponents at least five must have left their slots; a slow starter or two does
    // not fail the test.
    EXPECT_GT(OpponentsAway(), 4);
}

TEST_F(StateGameRacesTest, APauseHoldsTheCountdownAndANewPauseCancelsItsResume) {
    Play(1.0f);
    race->GameUI_OnPause();
    // Longer than the 1.9 s still left of the countdown, so one that was not held would have
    // started the run by now.
    Play(3.0f);
    EXPECT_EQ(race->Phase(), Phase::countdown);
    // The pause holds the countdown itself and leaves the time scale alone, which is why game time
    // still passes in this test.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    // Paused again within the moment before the countdown goes on: it must stay held under the pause screen.
    race->ScreenPause_OnResume();
    // Shorter than the 0.2 s between a resume and the countdown going on, so the second pause
    // falls while the resume is still pending.
    Play(0.1f);
    race->GameUI_OnPause();
    Play(3.0f);
    EXPECT_EQ(race->Phase(), Phase::countdown);
    EXPECT_TRUE(shared.ui->screenPause->isVisible);

    race->ScreenPause_OnResume();
    // The countdown lasts about 2.9 s and was paused after 1.0 s, so 1.9 s remain; with the 0.2 s
    // delay the run should start about 2.1 s from here.
    const float resumed = Engine::Time::Now();
    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::runInProgress; }, 4.0f));
    // From the second it was paused at, 0.2 s after the resume.
    EXPECT_NEAR(Engine::Time::Now() - resumed, 0.2f + 1.9f, 0.1f);
}

TEST_F(StateGameRacesTest, AQuitDuringTheCountdownStartsNoRunBehindIt) {
    Play(1.0f);
    race->GameUI_OnPause();
    race->ScreenPause_OnQuit();
    // Well past the time at which the countdown would have ended, so a timer left running would
    // show up as a started run.
    Play(4.0f);
    EXPECT_EQ(race->Phase(), Phase::preparing);
    EXPECT_FALSE(race->Model());
    EXPECT_FALSE(shared.ui->gameStartCountdown->Object().IsActiveSelf());
    // Home, where the quit leads, is not in this test's machine.
    EXPECT_TRUE(TookError("State not found"));
}

TEST_F(StateGameRacesTest, AFallDuringTheCountdownOnlyStopsTheBallAndAPaidRestartMeetsNewOpponents) {
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(race->CountFalls(), 0);
    EXPECT_FALSE(shared.ui->buttonRestartRace->isVisible);

    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::runInProgress; }, 4.0f));
    shared.economy->AddTickets(10);
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(race->CountFalls(), 1);
    // A fall in a race does not suspend or end the run; it only offers the restart.
    EXPECT_EQ(race->Phase(), Phase::runInProgress);
    ASSERT_TRUE(shared.ui->buttonRestartRace->isVisible);

    // Names, sections and slot are copied before the restart, because the race replaces or reuses
    // them in place.
    const std::vector<std::string> names = shared.opponentsNames;
    const std::vector<int> sections = race->Sections();
    const int slot = race->PlayerStartPos();
    const int tickets = shared.economy->GetTickets();
    race->OnRestartRaceButton();
    EXPECT_EQ(shared.economy->GetTickets(), tickets - 10);
    EXPECT_EQ(race->Phase(), Phase::countdown);
    EXPECT_EQ(race->Record().attempt, 2);
    // This restart took 10 tickets and the record shows 20, so it carries on from the first
    // attempt instead of starting again at zero.
    EXPECT_EQ(race->Record().consumedTicketsCount, 20);
    EXPECT_NE(shared.opponentsNames, names);
    // Only the opponents are drawn anew: the course and the player's grid slot stay the same for
    // the new attempt.
    EXPECT_EQ(race->Sections(), sections);
    EXPECT_EQ(race->PlayerStartPos(), slot);
    EXPECT_EQ(race->Participants().size(), 9u);
    EXPECT_EQ(ShownOpponentBalls(), OpponentBalls());
}

TEST_F(StateGameRacesTest, ANewStartThatCannotBeMadeIsLeftAsOnAQuitAndGivesItsTicketsBack) {
    FallWithTickets();
    const int tickets = shared.economy->GetTickets();
    // Broken only now, after the first race has been made, so that the restart is what fails.
    BreakTheModel();
    race->OnRestartRaceButton();
    EXPECT_TRUE(TookError("has nothing to race against"));
    EXPECT_EQ(race->Phase(), Phase::preparing);
    // The count was read after the tickets were added and before the restart, so an equal count
    // means the price was paid back in full.
    EXPECT_EQ(shared.economy->GetTickets(), tickets);
    // Nothing rolls on, nor can be paused, under the fade.
    EXPECT_FALSE(shared.gameplay->IsActivated());
    EXPECT_FALSE(race->Model());
    EXPECT_FALSE(shared.ui->buttonGamePause->isVisible);
    Play(2.0f);
    EXPECT_EQ(race->Phase(), Phase::preparing);
    // Home, where the quit leads, is not in this test's machine.
    EXPECT_TRUE(TookError("State not found"));
}

TEST_F(StateGameRacesStartScreenTest, ANewStartShowsTheStartScreenWithoutThePauseButtonUntilItsCountdown) {
    FallWithTickets();
    race->OnRestartRaceButton();
    // With the start screen on, a restart goes back to runNotStarted and reaches the countdown
    // only once the screen is done; without it, the restart enters the countdown at once.
    ASSERT_EQ(race->Phase(), Phase::runNotStarted);
    const auto screen = Engine::Scene::FindComponent<ScreenRacesStart>();
    ASSERT_TRUE(screen && screen->isVisible);
    EXPECT_FALSE(shared.ui->buttonGamePause->isVisible);
    EXPECT_FALSE(shared.ui->levelProgressDisplayRaces->isVisible);

    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::countdown; }, 8.0f));
    EXPECT_FALSE(screen->isVisible);
    EXPECT_TRUE(shared.ui->buttonGamePause->isVisible);
    // The display was hidden during the start screen, so by now it must have been filled with the
    // new opponents' balls.
    EXPECT_EQ(ShownOpponentBalls(), OpponentBalls());
}

TEST_F(StateGameRacesTest, FinishedOpponentsStayAheadAndThePlaceAtTheFinishGoesIntoTheAverage) {
    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::runInProgress; }, 4.0f));
    // The opponents held where the test puts them: three finished, though left behind the player, two ahead of the
    // player, three behind.
    race->Model()->ActivateAgents(false);
    // Positions are given in the frame of the player's grid slot, so a positive z is ahead of the
    // player along the track whichever way it points.
    const OrientedPoint grid = race->GetStartLocation(race->PlayerStartPos());
    int opponent = 0;
    for (const auto& participant : race->Participants()) {
        Shared::VessaTarget& target = *participant.VessaTarget;
        if (&target == shared.gameplay->GetVessaTarget().Get()) continue;
        // Opponents 0 to 2 have finished but lie 3 behind, 3 and 4 are 40 ahead, and 5 to 7 are 3
        // behind. Three finished and two ahead put the player sixth; by position alone it would be
        // third.
        target.inRaceFinished = opponent < 3;
        target.position = grid.TransformPoint({0.0f, 0.0f, opponent == 3 || opponent == 4 ? 40.0f : -3.0f});
        ++opponent;
    }
    // The places are worked out in the mode's update, so one is needed after the opponents have
    // been moved.
    machine.Update();
    EXPECT_EQ(race->PlayerPlace(), 6);

    shared.gameplay->OnFinishReached();
    EXPECT_NE(race->Phase(), Phase::runInProgress);
    EXPECT_EQ(race->FinishPlace(), 6);
    EXPECT_EQ(race->Record().racePlace, 6);
    // No average was stored before, so it counts as 5 and sixth place gives (5 + 6) / 2 = 5.5.
    EXPECT_FLOAT_EQ(UserPrefs::GetFloat(StateGameRaces::movingAverageKey, 0.0f), 5.5f);
    // The finish holds the race on the board after it, until the player leaves.
    EXPECT_TRUE(RunUntil(
        [&] {
            // Asked for again on each frame, because the container may not hold the board yet;
            // until it does, the null keeps the wait going.
            const auto board =
                shared.ui->screenFinishRacesLeaderboardContainer->GetScreen<ScreenFinishRacesLeaderboard>();
            return board && board->isVisible;
        },
        5.0f));
}

TEST_F(StateGameRacesTest, AQuitThatAsksForAReplayEntersTheRaceAfreshWithNewOpponents) {
    // The quit goes through this state to enter the race again, so the machine has to know it
    // beforehand.
    machine.AddState(std::make_shared<StateGameRacesReplay>(machine, shared));
    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::runInProgress; }, 4.0f));
    const std::vector<std::string> names = shared.opponentsNames;
    StateGameRaces::replayOnQuit() = true;
    race->Quit();
    ASSERT_TRUE(PlayUntil([&] { return race->Phase() == Phase::countdown; }, 5.0f));
    // The request is used up by the replay; left set, it would turn the next ordinary quit into a
    // replay as well.
    EXPECT_FALSE(StateGameRaces::replayOnQuit());
    EXPECT_EQ(race->Participants().size(), 9u);
    EXPECT_NE(shared.opponentsNames, names);
    // A replay begins a new record at attempt 1, unlike a paid restart, which goes on to attempt
    // 2.
    EXPECT_EQ(race->Record().attempt, 1);
}

}  // namespace
}  // namespace Vessa
