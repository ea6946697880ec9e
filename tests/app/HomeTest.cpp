// The game from its first scene to home, as a player starts it.

#include "app/MainController.h"
#include "app/SplashScreen.h"
#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/TypeName.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "flow/garage/ScreenBallsCollection.h"
#include "flow/garage/StateBallsProgression.h"
#include "flow/home/HomePopupChain.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/ScreenRateUs.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/loading/StateLoading.h"
#include "flow/modes/StateGameAirtime.h"
#include "flow/modes/StateGameBanana.h"
#include "flow/modes/StateGameBombs.h"
#include "flow/modes/StateGameBonusPortal.h"
#include "flow/modes/StateGameCL.h"
#include "flow/modes/StateGameCountdown.h"
#include "flow/modes/StateGameGoalBall.h"
#include "flow/modes/StateGameOneTry.h"
#include "flow/modes/StateGamePortals.h"
#include "flow/modes/StateGamePractice.h"
#include "flow/modes/StateGameRL.h"
#include "flow/modes/StateGameRaces.h"
#include "flow/modes/StateGameSBL.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/StateGame.h"
#include "flow/run/StateGameBase.h"
#include "flow/settings/MediatorSettings.h"
#include "flow/settings/ScreenSettings.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/environment/LevelShaderWarmup.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/seasons/SeasonDetails.h"
#include "services/publisher/HalcynController.h"
#include "support/EngineTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/framework/UIItemContainer.h"

using namespace Engine;
using namespace Vessa;

namespace {

/// Replaces the interface's template with one that has no registry, while it is switched on.
bool breakTheInterface = false;
// Registered once, when the program initialises this constant, and there for all the tests; the
// flag is read on each request.
const bool addedBrokenInterface = Assets::AddProvider<Template>("Prefabs/UI", [](std::string_view) -> Asset<Template> {
    // The broken template is valid JSON with nothing but a name. With the flag off the answer is
    // null, and the usual interface is loaded.
    return breakTheInterface ? Template::FromJson(Json::Parse(R"({"name": "Nothing"})", "broken.json")) : nullptr;
});

// Starts each test at the first scene, without waiting for home: a test that needs home runs
// frames until AtHome holds.
class HomeTest : public EngineTest {
protected:
    HomeTest() {
        // The season and the road trip that the game ships would open their windows over every home of these tests.
        SeasonDetails::DebugWithdraw();
        // Both events are withdrawn before the scene loads, so nothing that it starts can find
        // them.
        HalcynController::DebugWithdrawWeekendEvent();
        Scene::Load("Main");
    }
    // The flag outlives the fixture. Clearing it here also covers a test that ends early at a
    // failed assertion.
    ~HomeTest() override { breakTheInterface = false; }

    // Looks the controller up anew on each call, so no reference to it is kept from one scene to
    // the next.
    [[nodiscard]] static Ref<MainController> Controller() { return Scene::FindComponent<MainController>(); }
    // The shared data is null during the first six frames, so this may be called only after a wait
    // that has passed them.
    [[nodiscard]] static SharedData& Shared() { return *Controller()->Shared(); }
    // Looks at the shared data first and so is simply false, and fit for RunUntil, while nothing
    // has been built yet.
    [[nodiscard]] static bool AtHome() {
        return Controller()->Shared() && Controller()->States().CurrentStateIs<StateMenu>();
    }

    /// Taps a button of a screen without aiming at it.
    static void Click(const SceneObject& screen, std::string_view path) {
        // Raises the event directly, so it does not matter where the button lies or what covers
        // it. The path must lead to an object with a Button, as neither lookup is checked.
        screen.GetTransform().Find(path)->Object().GetComponent<Button>()->onClick();
    }
};

}  // namespace

// Pins the exact frame: the shared data is missing after six frames and there after the seventh,
// with loading as the current state in that same frame.
TEST_F(HomeTest, NothingIsBuiltBeforeTheSeventhFrameAndThenLoadingBegins) {
    RunFrames(6);
    EXPECT_EQ(Controller()->Shared(), nullptr);
    RunFrames(1);
    ASSERT_NE(Controller()->Shared(), nullptr);
    EXPECT_TRUE(Controller()->States().CurrentStateIs<StateLoading>());
}

// Follows the progress from the first step to home: it climbs in parts of 21 to 1, then a single 2
// marks the end of loading, and whatever comes after that is 1.
TEST_F(HomeTest, LoadingPublishesItsWeightedProgressAndEndsAtHome) {
    std::vector<float> published;
    // Added before the test runs its first frame, so the first step is caught as well.
    StateLoading::OnLoadProgressUpdate.Add(*this, [&](float value) { published.push_back(value); });
    ASSERT_TRUE(RunUntil(AtHome));

    ASSERT_GE(published.size(), 19U);
    // One step of 21 is about 0.048. The value looked for below, 18 steps and 0.4 of the next, is
    // about 0.876.
    EXPECT_FLOAT_EQ(published.front(), 1.0f / 21.0f);
    // While the interface loads it reports its own share on top of the steps started.
    EXPECT_THAT(published, testing::Contains(testing::FloatEq((18.0f + 0.4f) / 21.0f)));
    // A 2 lies outside the range of the steps, so the search cannot stop at one of them. It splits
    // the list into the climb before it and the rest.
    const auto end = std::ranges::find(published, 2.0f);
    // Fatal, because the checks below step to both sides of this position.
    ASSERT_NE(end, published.end());
    EXPECT_TRUE(std::ranges::is_sorted(published.begin(), end));
    EXPECT_FLOAT_EQ(*(end - 1), 1.0f);
    EXPECT_THAT(std::vector(end + 1, published.end()), testing::Each(1.0f));

    // The splash goes once loading is over, and what loading stored is on the disk.
    EXPECT_NE(Scene::FindComponent<SplashScreen>(), nullptr);
    // The splash is still there on arrival at home and has a second and a half to go.
    RunSeconds(1.5f);
    EXPECT_EQ(Scene::FindComponent<SplashScreen>(), nullptr);
    EXPECT_THAT(ReadDataFile("settings.json"), testing::HasSubstr("\"clcl\""));
}

// What home sets out on its level, a new player's coin pot among it, is there before loading's warm-up looks at the
// levels, so that home's first look prepares no shader for it.
TEST_F(HomeTest, LoadingSetsOutHomesLevelBeforeItsWarmUp) {
    // Stops in the middle of loading, at the first sight of the warm-up, instead of waiting for
    // home.
    ASSERT_TRUE(RunUntil(LevelShaderWarmup::InFlight));
    // Shows that the pot below is found while loading is still on, and was not set out by home
    // itself.
    EXPECT_TRUE(Controller()->States().CurrentStateIs<StateLoading>());
    ASSERT_NE(Shared().currentLevel, nullptr);
    EXPECT_TRUE(Shared().currentLevel->HaveActiveCoinPot());
    ASSERT_TRUE(RunUntil(AtHome));
    // Looked at a second time, as arriving at home must not take the pot away again.
    EXPECT_TRUE(Shared().currentLevel->HaveActiveCoinPot());
}

TEST_F(HomeTest, WithoutItsInterfaceTheGameStopsWithAClearError) {
    // The scene is loaded by now, but the interface is only asked for in the frames that follow,
    // so the flag still comes in time.
    breakTheInterface = true;
    // A fixed time, because the home that the other tests wait for is never reached here.
    RunSeconds(3.0f);
    EXPECT_TRUE(TookError("Cannot load UI"));
    EXPECT_TRUE(Application::IsQuitting());
    // A code other than zero tells whoever started the program that it failed.
    EXPECT_NE(Application::ExitCode(), 0);
    EXPECT_FALSE(Controller()->States().CurrentStateIs<StateMenu>());
}

TEST_F(HomeTest, TheSwitchesGoBetweenOffAndFullAndAHalfVolumeCountsAsOff) {
    ASSERT_TRUE(RunUntil(AtHome));
    SoundController& sound = *Shared().soundController;
    // Neither off nor full. The first tap below has to lead to 1; if a half counted as on, it
    // would lead to 0.
    sound.SetSoundVolume(0.5f);
    MediatorSettings::Create(Shared(), {});
    UIItemContainer& container = *Shared().ui->genericScreenContainerOnTop;
    // The screen takes some frames to come, and its instance may be used only once the container
    // is ready.
    ASSERT_TRUE(RunUntil([&] { return container.IsReady(); }));
    const SceneObject& screen = *container.resourceInstance;

    Click(screen, "Panel/Sound/Toggle");
    EXPECT_EQ(sound.SoundVolume(), 1.0f);
    // The second tap on the sound takes it from full to off. The music needs just one, as it is on
    // when the game starts.
    Click(screen, "Panel/Sound/Toggle");
    Click(screen, "Panel/Music/Toggle");
    EXPECT_EQ(sound.SoundVolume(), 0.0f);
    EXPECT_EQ(sound.MusicVolume(), 0.0f);
}

// Three visits: two other pages that give no ball, the chat page that gives and selects it, and a
// visit without any page, after which there must still be one report.
TEST_F(HomeTest, TheSocialPagesBallIsGivenAndReportedOnlyOnce) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    // One whole visit to the settings: open them, tap the given pages, leave by Continue and allow
    // half a second for closing.
    const auto visitAndClose = [&](std::initializer_list<std::string_view> pages) {
        MediatorSettings::Create(Shared(), {});
        UIItemContainer& container = *Shared().ui->genericScreenContainerOnTop;
        // Waits for the instance as well as for the container, since the settings are opened here
        // several times over. A failed assertion leaves only this lambda, not the test.
        ASSERT_TRUE(RunUntil([&] { return container.IsReady() && container.resourceInstance; }));
        for (const std::string_view page : pages) Click(*container.resourceInstance, page);
        Click(*container.resourceInstance, "Panel/Continue");
        RunSeconds(0.5f);
    };
    const auto reports = [&] {
        const std::string events = ReadDataFile("analytics.jsonl");
        int count = 0;
        // Each search starts one character after the last match, so no match is counted twice, and
        // the loop ends when nothing more is found.
        for (std::size_t at = 0; (at = events.find("socialJoinBall", at)) != std::string::npos; ++at) ++count;
        return count;
    };

    visitAndClose({"Panel/Socials/Videos", "Panel/Socials/Photos"});
    EXPECT_FALSE(economy.HasSphere(VessaSphereModels::SocialMedia));
    visitAndClose({"Panel/Socials/Chat"});
    EXPECT_TRUE(economy.HasSphere(VessaSphereModels::SocialMedia));
    // The ball is not only owned but also put into use at once.
    EXPECT_EQ(economy.GetSelectedSphere(), VessaSphereModels::SocialMedia);
    visitAndClose({});
    // The file is read only after the game has gone to the background, so an event held back until
    // then is counted too.
    Application::SetInBackground(true);
    EXPECT_EQ(reports(), 1);
}

TEST_F(HomeTest, TheAppActivationTellsWhetherMusicAndSoundArePlaying) {
    ASSERT_TRUE(RunUntil(AtHome));
    // Only the music is turned off, so the report has to tell the two switches apart.
    Shared().soundController->SetMusicVolume(0.0f);
    // The report goes out a quarter of a minute after the start, with the switches as they are then.
    RunSeconds(16.0f);
    const std::string events = ReadDataFile("analytics.jsonl");
    const std::size_t activated = events.find("\"AppActivated\"");
    ASSERT_NE(activated, std::string::npos);
    // Cuts out this one event, up to the end of its line, so that the fields of later events
    // cannot satisfy the checks. If no line break follows, the length is more than what is left,
    // and substr stops at the end of the text.
    const std::string report = events.substr(activated, events.find('\n', activated) - activated);
    EXPECT_THAT(report, testing::HasSubstr("\"musicActive\":false"));
    EXPECT_THAT(report, testing::HasSubstr("\"soundActive\":true"));
}

TEST_F(HomeTest, TheCrossLeavesTheSettingsAsContinueDoes) {
    ASSERT_TRUE(RunUntil(AtHome));
    UIItemContainer& container = *Shared().ui->genericScreenContainerOnTop;
    // The cross is tried twice, the second time after Continue, so it is also tested on settings
    // that have been opened and closed before.
    for (const std::string_view wayOut : {"Panel/Close", "Panel/Continue", "Panel/Close"}) {
        // Counted afresh for each way out, so that a callback that is missed and one that comes
        // twice both show.
        int finished = 0;
        MediatorSettings::Create(Shared(), {*this, [&] { ++finished; }});
        ASSERT_TRUE(RunUntil([&] { return container.IsReady() && container.resourceInstance; }));
        Click(*container.resourceInstance, wayOut);
        RunSeconds(0.5f);
        EXPECT_EQ(finished, 1) << wayOut;
        EXPECT_TRUE(Shared().mediatorManager->DebugGetMediators().empty()) << wayOut;
        // The container counts as gone if it is either inactive or not visible; only both together
        // would leave it on the screen.
        EXPECT_FALSE(container.Object().IsActiveSelf() && container.isVisible) << wayOut;
    }
}

// Opens the settings in windows of several shapes and compares where the ball is seen, and how
// large, with the socket drawn for it. Each round also checks that the ball and its camera go when
// the settings close.
TEST_F(HomeTest, ThePlayersBallComesUpInItsSocketAndGoesWhenTheSettingsClose) {
    ASSERT_TRUE(RunUntil(AtHome));
    UIItemContainer& container = *Shared().ui->genericScreenContainerOnTop;
    Camera& camera = *Shared().gameplay->GetFinalCamera();
    // Gives null both when there is no ball and when there is one that is not active.
    const auto shownBall = [] {
        const auto controller = Scene::FindComponent<VisualSphereUIController>(true);
        return controller && controller->Object().IsActiveInHierarchy() ? controller : nullptr;
    };
    // On the design's screen and on a taller one, and in a window made taller while the settings show; the last
    // window is closed at once, while its ball is still to come, and leaves none behind it either.
    float fill = 0.0f;
    // One opening of the settings: the window's size at first, the seconds that they stay open,
    // and the size that the window is given meanwhile. The default size of zero stands for no
    // change.
    struct Case {
        Vector2Int size;
        float openFor;
        Vector2Int resizedTo{};
    };
    for (const auto& [opensAt, openFor, resizedTo] : {Case{{540, 960}, 0.5f}, Case{{540, 1200}, 0.5f},
                                                      Case{{540, 960}, 0.5f, {540, 1200}}, Case{{540, 960}, 0.0f}}) {
        Screen::SetSize(opensAt);
        MediatorSettings::Create(Shared(), {});
        ASSERT_TRUE(RunUntil([&] { return container.IsReady() && container.resourceInstance; }));
        // The camera is on as soon as the screen is ready, but the ball comes later. The round
        // that closes at once depends on this gap.
        EXPECT_TRUE(camera.IsEnabled());
        EXPECT_EQ(shownBall(), nullptr);
        if (openFor > 0.0f) {
            RunSeconds(openFor);
            if (resizedTo != Vector2Int{}) {
                Screen::SetSize(resizedTo);
                // Gives the layout and the ball time to follow the new size before they are
                // measured.
                RunFrames(2);
            }
            // Read from the screen, because after a resize it is no longer the size the round
            // began with. It is used to tell the rounds apart in messages.
            const Vector2Int size = Screen::Size();
            const auto ball = shownBall();
            ASSERT_NE(ball, nullptr);
            EXPECT_EQ(ball->view->GetSphereModel(), Shared().economy->GetSelectedSphere());
            // The socket comes from the instance now open, so it is looked up again in each round.
            const RectTransform& socket =
                *container.resourceInstance->GetComponent<ScreenSettings>()->playerSphereTarget;
            const Vector2 centre = socket.ScreenPoint();
            const Vector3 seen = camera.WorldToScreenPoint(ball->GetTransform().Position());
            // Position is compared in screen pixels, and two of them are allowed either way.
            EXPECT_NEAR(seen.x, centre.x, 2.0f) << size.x << "x" << size.y;
            EXPECT_NEAR(seen.y, centre.y, 2.0f) << size.x << "x" << size.y;
            // The ball's model is a unit across.
            const Vector3 top = ball->GetTransform().Position() +
                                camera.GetTransform().Up() * 0.5f * ball->GetTransform().LossyScale().y;
            // The point half the ball's scale up from its centre, as the camera sees up, is on its
            // rim. Its height over the centre on the screen is thus the radius in pixels.
            const float radius = camera.WorldToScreenPoint(top).y - seen.y;
            // An anchor of (0.5, 1) is the middle of the top edge, so this is half the socket's
            // height in pixels.
            const float socketRadius = socket.ScreenPoint({0.5f, 1.0f}).y - centre.y;
            // It fills its socket alike on every screen, with a margin.
            if (fill == 0.0f) fill = radius / socketRadius;
            // The first round sets the ratio and passes this by itself; the later ones are held to
            // it within 0.02.
            EXPECT_NEAR(radius / socketRadius, fill, 0.02f) << size.x << "x" << size.y;
            EXPECT_LT(fill, 0.9f);
        }
        Click(*container.resourceInstance, "Panel/Continue");
        RunSeconds(0.5f);
        // Asks for the component directly, because shownBall would also give null for a ball that
        // is left behind inactive.
        EXPECT_EQ(Scene::FindComponent<VisualSphereUIController>(true), nullptr) << openFor;
        EXPECT_FALSE(camera.IsEnabled()) << openFor;
    }
    // The ball that rolls at home is still the one in play.
    EXPECT_TRUE(Shared().currentSphereView->Object().IsActiveInHierarchy());
}

TEST_F(HomeTest, EveryWayHomeWritesTheSettingsStoreToDisk) {
    ASSERT_TRUE(RunUntil(AtHome));
    TelvaneX::StateMachine& states = Controller()->States();
    // The value differs between the trips, so the second cannot pass on what the first has left in
    // the file.
    for (int trip = 1; trip <= 2; ++trip) {
        states.ChangeState<StateGame>();
        RunSeconds(1.0f);
        UserPrefs::SetInt("tripsHome", trip);
        // The new value must not be on the disk yet, or finding it there after the way home would
        // prove nothing.
        EXPECT_THAT(ReadDataFile("settings.json"),
                    testing::Not(testing::HasSubstr(fmt::format("\"tripsHome\": {}", trip))));
        states.ChangeState<StateMenu>();
        // No frame runs after the change of state, so the store has to be written within the
        // change itself.
        EXPECT_THAT(ReadDataFile("settings.json"), testing::HasSubstr(fmt::format("\"tripsHome\": {}", trip)));
        RunSeconds(0.5f);
    }
}

// A bonus level's ball plays its music at a higher note; home brings it back, whichever way the run was left.
TEST_F(HomeTest, HomeBringsTheBallsMusicBackToItsUsualNote) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    while (!EconomySettings::IsBonusLevel(economy.GetLastUnlockedLevel())) economy.ProgressLevel();
    LevelManager& levels = *Shared().levelManager;
    // The economy has been moved on to a bonus level, but the run plays the level that the level
    // manager holds, so that one is set and loaded too.
    levels.SetCurrentLevelID(economy.GetLastUnlockedLevel());
    bool loaded = false;
    // Loading finishes in a later frame and tells so through the callback, and the run may begin
    // only then. The flag shows that it is over, not whether it succeeded.
    levels.LoadLevels({*this, [&](bool) { loaded = true; }});
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    TelvaneX::StateMachine& states = Controller()->States();
    states.ChangeState<StateGame>();
    RunSeconds(1.0f);
    // Fatal, since without a raised note there would be nothing to bring back.
    ASSERT_GT(SphereSoundController::pitchScale(), 1.0f);
    states.ChangeState<StateMenu>();
    // Checked without running a frame, so entering home has to reset the note at once.
    EXPECT_FLOAT_EQ(SphereSoundController::pitchScale(), 1.0f);
}

// Makes the same round trip from the garage and from each kind of run. The request has to be
// absent on the first arrival and after the garage, and has to show after all of the runs.
TEST_F(HomeTest, TheRatingRequestWaitsForAReturnFromAnyLevelRunAndNeverComesFromElsewhere) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    while (economy.GetLastUnlockedLevel() < HomePopupChain::rateUsLevel) economy.ProgressLevel();
    TelvaneX::StateMachine& states = Controller()->States();
    // By now the player has the level from which the request is made, so a missing request is not
    // down to progress.
    ScreenRateUs& request = *Shared().ui->screenRateUs;
    // Goes to the given state and back home, and tells whether the request has come up there and
    // been noted as made. The state is a template argument alone, which is why callers have to
    // spell out operator().
    const auto comeHomeFrom = [&]<class State>() {
        // The note that the request was made is taken back before each trip, so that every one of
        // them starts as if it had not been.
        UserPrefs::SetBool(HomePopupChain::ppKeyRateUs, false);
        states.ChangeState<State>();
        RunSeconds(1.0f);
        // Unanswered, it stays at home.
        if (request.isVisible) return false;
        // The way home of a run puts the campaign's levels back first. The race's replay is a new race by now.
        if (auto* const run = dynamic_cast<StateGameBase*>(states.CurrentState())) {
            // A run is left through its own Quit, as a player leaves it, while a state such as the
            // garage is simply changed for home.
            run->Quit();
        } else {
            states.ChangeState<StateMenu>();
        }
        // Home may come some frames later, and a state that never gets there counts as one without
        // the request.
        if (!RunUntil(AtHome)) return false;
        RunSeconds(0.5f);
        // Being shown is not enough: the note cleared above must be set again as well.
        return request.isVisible && UserPrefs::GetBool(HomePopupChain::ppKeyRateUs);
    };
    EXPECT_FALSE(request.isVisible) << "on the way in from loading";
    EXPECT_FALSE(comeHomeFrom.operator()<StateBallsProgression>()) << "from the garage";
    std::vector<std::string> withoutIt;
    // Makes the trip for the listed states from left to right and collects the names of those that
    // fail, so one failure does not hide the others.
    const auto fromEach = [&]<class... Run>() {
        ((comeHomeFrom.template operator()<Run>() ? void() : withoutIt.push_back(FullTypeName(typeid(Run)))), ...);
    };
    fromEach.operator()<StateGame, StateGameAirtime, StateGameBanana, StateGameBombs, StateGameBonusPortal, StateGameCL,
                        StateGameCountdown, StateGameGoalBall, StateGameOneTry, StateGamePortals, StateGamePractice,
                        StateGameRL, StateGameRaces, StateGameRacesReplay, StateGameSBL>();
    EXPECT_THAT(withoutIt, testing::IsEmpty());
}

// A review that is asked for fails here with a warning in the log, and that warning is how the
// test sees that it was asked for.
TEST_F(HomeTest, OnlyFiveStarsAskForAReviewAndTheFailedRequestIsLogged) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    while (economy.GetLastUnlockedLevel() < HomePopupChain::rateUsLevel) economy.ProgressLevel();
    TelvaneX::StateMachine& states = Controller()->States();
    ScreenRateUs& request = *Shared().ui->screenRateUs;
    // Brings the request up by a run and a return, gives it the stars and taps Rate. The request
    // has to close whatever the number.
    const auto rate = [&](int stars) {
        // Cleared so that the request comes up for the second rating too.
        UserPrefs::SetBool(HomePopupChain::ppKeyRateUs, false);
        states.ChangeState<StateGame>();
        RunSeconds(1.0f);
        states.ChangeState<StateMenu>();
        RunSeconds(0.5f);
        EXPECT_TRUE(request.isVisible) << stars;
        request.SetRatedStars(stars);
        Click(request.Object(), "Panel/Rate");
        RunSeconds(0.5f);
        EXPECT_FALSE(request.isVisible) << stars;
    };
    // Four stars go first, so a warning found here cannot come from the five.
    rate(4);
    EXPECT_FALSE(TookWarning("request for review failed: ")) << "four stars ask for nothing";
    rate(5);
    EXPECT_TRUE(TookWarning("request for review failed: NoReviewService"));
}

// Goes home twice from a run, first with the shop asked for and then without. The bubble has to
// give way the first time and still come the second.
TEST_F(HomeTest, ATabAskedForOnTheWayHomeTakesThePlaceOfEveryPopup) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    while (economy.GetLastUnlockedLevel() < 11) economy.ProgressLevel();
    // Level 11 and these coins are enough for the garage's help bubble to come up at home, as the
    // second trip shows.
    economy.AddCoins(5000);
    TelvaneX::StateMachine& states = Controller()->States();
    // The reference is taken once, as the bubble stays the same object over both trips and is only
    // switched on and off.
    const SceneObject& bubble = Shared().ui->screenHelpBubble->GetTransform().Find("Balls")->Object();
    const auto backFromARun = [&](bool askForTheShop) {
        states.ChangeState<StateGame>();
        RunSeconds(1.0f);
        // Set while the run is still on, just before home is entered, because home acts on it on
        // arrival.
        StateMenu::autoOpenShop = askForTheShop;
        states.ChangeState<StateMenu>();
        RunSeconds(0.5f);
    };

    backFromARun(true);
    EXPECT_FALSE(bubble.IsActiveInHierarchy());
    EXPECT_EQ(Shared().ui->homeTabBar->SelectedIndex(), HomeTabBar::shop);
    // Home uses the wish up. If it stayed set, the next return would open the shop again.
    EXPECT_FALSE(StateMenu::autoOpenShop);
    // The same return without the wish shows the bubble, so the shop has put it off and not used
    // it up.
    backFromARun(false);
    EXPECT_TRUE(bubble.IsActiveInHierarchy());
    EXPECT_TRUE(Shared().showingGarageHelp);
}

// Brings the garage's help bubble up once, then reshapes the window around it and measures again
// each time.
TEST_F(HomeTest, TheGarageBubblesTailPointsAtTheBallsTabInAWindowOfAnyShape) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    while (economy.GetLastUnlockedLevel() < 11) economy.ProgressLevel();
    economy.AddCoins(5000);
    TelvaneX::StateMachine& states = Controller()->States();
    states.ChangeState<StateGame>();
    RunSeconds(1.0f);
    states.ChangeState<StateMenu>();
    RunSeconds(0.5f);
    const Transform& bubble = *Shared().ui->screenHelpBubble->GetTransform().Find("Balls");
    // Fatal, because positions measured on a hidden bubble would say nothing.
    ASSERT_TRUE(bubble.Object().IsActiveInHierarchy());
    const RectTransform& tail = RectTransform::Of(bubble.Find("Tail")->Object());
    const RectTransform& icon = *Shared().ui->homeTabBar->BallsHelpAnchor();
    // The anchor sits directly in its tab, so its parent is the area that the tail has to point
    // into.
    const RectTransform& tab = RectTransform::Of(icon.GetTransform().Parent()->Object());
    // The shape of the design, a window wider than it is high, and one narrower than the design.
    for (const Vector2Int& size : {Vector2Int{540, 960}, Vector2Int{1200, 900}, Vector2Int{400, 960}}) {
        Screen::SetSize(size);
        // Lets the layout take on the new size before anything is measured.
        RunFrames(2);
        // Adds the window's size to any failure in this round.
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The tip of the tail is the picture's lower left corner.
        const Vector2 tip = tail.ScreenPoint({0.05f, 0.1f});
        const Vector2 middle = icon.ScreenPoint();
        // Takes x from the tip and y from the icon, so this tests only the sideways position; the
        // height has its own check below.
        EXPECT_TRUE(tab.ContainsScreenPoint({tip.x, middle.y}));
        EXPECT_GT(tip.x, middle.x);
        // The tip is above the icon's middle, but by less than a tenth of the window: under 96
        // pixels at a height of 960.
        EXPECT_THAT(tip.y - middle.y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.1f * float(size.y))));
    }
}

TEST_F(HomeTest, ABallWonAwayFromTheGarageIsRevealedThereOnTheWayHome) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    TelvaneX::StateMachine& states = Controller()->States();
    states.ChangeState<StateGame>();
    RunSeconds(1.0f);
    // Marks the ball in use as just unlocked while the run is still on, so home finds the mark as
    // it is entered.
    economy.SetJustUnlockedSphere(economy.GetSelectedSphere());
    states.ChangeState<StateMenu>();
    // Home was asked for, but the garage is the current state without a frame having run, so the
    // switch happens within the change.
    EXPECT_TRUE(states.CurrentStateIs<StateBallsProgression>());
    // The visit comes from the mark alone and must not leave the wish to open the garage set for
    // later.
    EXPECT_FALSE(StateMenu::autoOpenBalls);
    // The garage shows it once: home is home again after.
    RunSeconds(1.0f);
    // Asks for home exactly as before; with the mark gone, it now stays there.
    states.ChangeState<StateMenu>();
    EXPECT_EQ(economy.GetJustUnlockedSphere(), VessaSphereModels::none);
    EXPECT_TRUE(AtHome());
}

TEST_F(HomeTest, TheGlassesTakenOffAfterARoadTripOfferToBePutOnAgain) {
    ASSERT_TRUE(RunUntil(AtHome));
    Shared().economy->AddCompletedRoadTrip(1);
    TelvaneX::StateMachine& states = Controller()->States();
    states.ChangeState<StateBallsProgression>();
    RunSeconds(0.5f);
    ScreenBallsCollection& garage = *Shared().ui->screenBallsProgression;
    // The glasses go on first, as there would be nothing to take off otherwise; the assertion
    // below makes sure of it.
    garage.buttonLUTGlasses->Object().GetComponent<Button>()->onClick();
    ASSERT_TRUE(Shared().roadTripLook.IsActive());
    // The garage has to be left, because the flag set below takes effect when it is entered again.
    states.ChangeState<StateMenu>();
    RunSeconds(0.5f);
    // The road trip's rewards send the player here with the glasses to come off.
    StateBallsCollection::takeOffLUTGlasses = true;
    states.ChangeState<StateBallsProgression>();
    // Both checks follow the change with no frame between, so the look and the label are changed
    // on entering.
    EXPECT_FALSE(Shared().roadTripLook.IsActive());
    EXPECT_EQ(garage.buttonLUTGlassesLabel->text, "PUT ON!");
}

TEST_F(HomeTest, EveryTabThePlayerTapsIsReported) {
    ASSERT_TRUE(RunUntil(AtHome));
    Economy& economy = *Shared().economy;
    while (economy.GetLastUnlockedLevel() < 15) economy.ProgressLevel();
    // Lists the tabs whose names are in the events file, in the order given here and not in the
    // order of the taps.
    const auto taps = [this] {
        const std::string events = ReadDataFile("analytics.jsonl");
        std::vector<std::string> found;
        for (const std::string_view tab : {"TabTournament", "TabCards", "TabPlay", "TabShop", "TabBalls"}) {
            // The quotation marks are part of the search, so a name that only begins or ends like
            // this one does not count.
            if (events.find(fmt::format("\"{}\"", tab)) != std::string::npos) found.emplace_back(tab);
        }
        return found;
    };
    HomeTabBar& bar = *Shared().ui->homeTabBar;
    // These four tabs leave the player at home, so they can be tapped in a row. The balls tab
    // leads to the garage and therefore comes last, outside the loop.
    for (const int tab : {HomeTabBar::races, HomeTabBar::cards, HomeTabBar::shop, HomeTabBar::play}) {
        bar.OnTabButtonClick(tab);
        RunSeconds(0.5f);
    }
    bar.OnTabButtonClick(HomeTabBar::balls);
    EXPECT_TRUE(Controller()->States().CurrentStateIs<StateBallsProgression>());
    // Has to come before the file is read, so that taps held back until now are found as well.
    Application::SetInBackground(true);
    // The order is that of the list in taps, so this asks whether all five were reported and not
    // when.
    EXPECT_THAT(taps(), testing::ElementsAre("TabTournament", "TabCards", "TabPlay", "TabShop", "TabBalls"));
}
