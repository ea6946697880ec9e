/*
 * Drives a run of a level through its gameplay events and checks what the player, the stored
 * progress and the publisher log show for it. Play or LoadLevel brings a level up, then the tests
 * call the handlers that input and colliders would reach, such as falls, checkpoints and the
 * finish gate, and step the clock with RunFrames, RunSeconds or RunUntil. Results are read back
 * through the shared data: the economy, the current gameplay data and the UI. A finish is played
 * in a fixed order: steering, gate, the pachinko ball, and last the request for home.
 */
#include <sstream>

#include "engine/assets/Template.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "flow/finish/MediatorPachinko.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/UIPachinko.h"
#include "flow/home/UILifeSphereRenderer.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSpheres.h"
#include "flow/run/ScreenNoSpheres.h"
#include "flow/run/ScreenPause.h"
#include "flow/run/StateGame.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/device/DeepLinkingHandler.h"
#include "foundation/scene/FPSCounter.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/TicketSpawnpointController.h"
#include "gameplay/ball/views/TicketView.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticleEffect.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/machines/pachinko/PachinkoBehaviour.h"
#include "gameplay/pickups/CollectableCoin.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/LivesDisplay.h"
#include "ui/displays/SphereSprites.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

/// The game as loading leaves it, with a campaign level ready behind home, and the level run entered from there.
class StateGameTest : public LoadedGameTest {
protected:
    // Reports the fall straight to the gameplay, so no ball has to roll off the road. The two
    // frames after each report let the run deal with one fall before the next arrives, so that
    // Fall(6) is six falls and not one.
    void Fall(int times = 1) {
        for (int i = 0; i < times; ++i) {
            shared.gameplay->SphereIsFallingForQuiteSomeTime();
            RunFrames(2);
        }
    }

    [[nodiscard]] int Lives() const { return shared.economy->GetLives(); }

    // Keeps the order in which the component search finds the spawnpoints. Tests use index 0 as
    // the first checkpoint and index 1 as the next, and compare the numbers in this order with the
    // waiting tickets and balls.
    [[nodiscard]] static std::vector<Engine::Ref<Spawnpoint>> ActiveSpawnpoints(const StateGame& run) {
        std::vector<Engine::Ref<Spawnpoint>> spawnpoints;
        for (const auto& spawnpoint : run.currentLevel->Object().GetComponentsInChildren<Spawnpoint>()) {
            if (spawnpoint->Object().IsActiveInHierarchy()) spawnpoints.push_back(spawnpoint);
        }
        return spawnpoints;
    }

    /// Every finish ends with the pachinko, which waits for its one ball.
    void DropThePachinkoBall() {
        // A failed ASSERT returns from this helper only, and the calling test runs on. Both the
        // screen and its drop button must be visible before the click, since the board can be up
        // before a drop is offered.
        ASSERT_TRUE(RunUntil(
            [&] { return shared.ui->uiPachinko->isVisible && shared.ui->uiPachinko->ButtonDrop()->isVisible; }, 20.0f));
        // The button is found by the name of its scene object, so renaming that object means
        // nothing is clicked and the waits that follow run out.
        for (const auto& button : shared.ui->uiPachinko->Object().GetComponentsInChildren<Engine::Button>()) {
            if (button->Object().Name() == "Drop") button->onClick();
        }
    }

    /// The first steering, and then the finish gate.
    void RollToTheFinish() {
        // The gate comes only after the run has been started by steering and has had three frames
        // to take that in.
        shared.gameplay->OnSphereStart();
        RunFrames(3);
        FinishGate::OnGateEnter(*shared.levelManager->CurrentFinishGate());
    }

    /// The finish's continuation asks for home, which these tests leave out.
    void ExpectHomeAskedFor() { EXPECT_TRUE(TookError("State not found")); }

    /// What the publisher has been told of levels so far, as "status level".
    [[nodiscard]] std::vector<std::string> PublisherNotices() const {
        // The log is read from its beginning at every call, so the list grows over a test and
        // expectations name all notices up to that point, for example "Failed 1" and later "Failed
        // 1", "Started 1".
        std::vector<std::string> notices;
        std::istringstream lines(ReadDataFile("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // Each line of the log is a JSON document of its own. Events other than
            // publisher_level are passed over.
            const Engine::Json event = Engine::Json::Parse(line);
            if (event["event"].AsString() != "publisher_level") continue;
            notices.push_back(event["params"]["status"].AsString() + " " + event["params"]["level"].Dump());
        }
        return notices;
    }
};

// A run starts with five lives and a fall takes one, so five falls lead from 5 to 0 with five
// respawns and no dialog. Only a fall at zero suspends the run, tells the publisher of the failure
// and stops time.
TEST_F(StateGameTest, TheSixthFallBringsTheDialogAndARefillLeadsOnFromTheCheckpoint) {
    StateGame& run = Play(1);
    ASSERT_EQ(Lives(), 5);
    Fall(5);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(shared.currGameplayData->respawns, 5);
    EXPECT_FALSE(shared.ui->screenNoSpheres->isVisible);

    Fall();
    EXPECT_EQ(run.Phase(), Phase::runSuspended);
    EXPECT_TRUE(shared.ui->screenNoSpheres->isVisible);
    EXPECT_THAT(PublisherNotices(), testing::ElementsAre("Failed 1"));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    // The handler is called directly in place of a tap on the dialog's button. The time that
    // follows covers the ball's return, after which the dialog is closed and time runs again.
    run.outOfBalls.NoSpheres_OnRefill();
    RunSeconds(2.5f);
    // Five come back, and one of them is the ball in play.
    EXPECT_EQ(Lives(), 4);
    EXPECT_FALSE(shared.ui->screenNoSpheres->isVisible);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(shared.currGameplayData->refills, 1);

    // A fall before the first steering after the refill is a fall like any other, not the end of the game.
    Fall();
    EXPECT_EQ(Lives(), 3);
    EXPECT_NE(run.Phase(), Phase::preparing);
}

TEST_F(StateGameTest, ARestartPlaysTheLevelAgainWithoutRefillingTheBalls) {
    StateGame& run = Play(1);
    Fall(6);
    // Both values are copied before the restart, because the gameplay data read afterwards
    // describes the new attempt: another ID and a count one higher, for the same level.
    const std::string lostRun = shared.currGameplayData->gameplayID;
    const int attempt = shared.currGameplayData->attempt;
    run.outOfBalls.NoSpheres_OnRestart();
    RunFrames(2);
    EXPECT_EQ(run.Phase(), Phase::runNotStarted);
    EXPECT_FALSE(shared.ui->screenNoSpheres->isVisible);
    EXPECT_NE(shared.currGameplayData->gameplayID, lostRun);
    EXPECT_EQ(shared.currGameplayData->attempt, attempt + 1);
    EXPECT_EQ(shared.currGameplayData->levelID, 1);
    EXPECT_EQ(Lives(), 0);
    // The publisher hears of the level begun again a moment later.
    EXPECT_THAT(PublisherNotices(), testing::ElementsAre("Failed 1"));
    RunSeconds(0.5f);
    EXPECT_THAT(PublisherNotices(), testing::ElementsAre("Failed 1", "Started 1"));

    // The restart left the lives at zero, so this one fall is enough to bring the dialog back,
    // where a fresh row would take six.
    Fall();
    EXPECT_EQ(run.Phase(), Phase::runSuspended);
    EXPECT_TRUE(shared.ui->screenNoSpheres->isVisible);
    EXPECT_THAT(PublisherNotices(), testing::ElementsAre("Failed 1", "Started 1", "Failed 1"));
}

// What a checkpoint pays depends on the row at the moment it is reached: a full row of five earns
// a ticket, a row with a gap earns a ball, and never both. Either way the checkpoint's waiting
// ticket and ball are taken away together.
TEST_F(StateGameTest, ACheckpointGivesABallWhileOneIsMissingAndElseATicket) {
    StateGame& run = Play(2);
    const std::vector<Engine::Ref<Spawnpoint>> spawnpoints = ActiveSpawnpoints(run);
    ASSERT_GE(spawnpoints.size(), 2u);
    const RunCheckpoints& checkpoints = run.checkpoints;
    // Works for tickets and balls alike, as both are walked as pairs of spawnpoint number and
    // controller. Hidden controllers are left out, so an empty result can mean that all are
    // waiting but out of sight. The results are compared as vectors, so the order counts too.
    const auto shown = [](const auto& waiting) {
        std::vector<int> numbers;
        for (const auto& [number, controller] : waiting) {
            if (controller && controller->Object().IsActiveInHierarchy()) numbers.push_back(number);
        }
        return numbers;
    };
    std::vector<int> numbers;
    numbers.reserve(spawnpoints.size());
    for (const auto& spawnpoint : spawnpoints) numbers.push_back(spawnpoint->spawnpointNumber);
    // A full row: tickets wait on every checkpoint, the balls beside them are out of sight.
    EXPECT_EQ(shown(checkpoints.WaitingTickets()), numbers);
    EXPECT_EQ(checkpoints.WaitingBalls().size(), numbers.size());
    EXPECT_TRUE(shown(checkpoints.WaitingBalls()).empty());

    const int tickets = shared.economy->GetTickets();
    // The view is fetched before the checkpoint is reached, because the entry that leads to it is
    // gone afterwards. The reference is then used to follow the ticket through its flight.
    const Engine::Ref<TicketView> ticket = checkpoints.WaitingTickets().begin()->second->View();
    shared.gameplay->OnSpawnpointReached(*spawnpoints[0]->triggerCollider);
    EXPECT_EQ(shared.economy->GetTickets(), tickets + 1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(shared.currGameplayData->currentSpawnpointNumber, numbers[0]);
    EXPECT_EQ(shared.currGameplayData->resumeActivatedSpawnpoints, std::vector{numbers[0]});
    EXPECT_FALSE(checkpoints.WaitingTickets().contains(numbers[0]));
    EXPECT_FALSE(checkpoints.WaitingBalls().contains(numbers[0]));
    // It flies to the HUD and goes back to its pool, with the ticket under its view again.
    RunSeconds(0.5f);
    ASSERT_TRUE(ticket);
    EXPECT_FALSE(ticket->Object().IsActiveSelf());
    EXPECT_EQ(ticket->ticketObject->GetTransform().Parent(), &ticket->GetTransform());

    // A fall leaves room in the row: the balls come back and the tickets hide.
    Fall();
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(shown(checkpoints.WaitingTickets()).empty());
    // The first checkpoint is used up and must not offer a ball again. If the numbers were 1, 2
    // and 3, the balls in sight now would be 2 and 3.
    EXPECT_EQ(shown(checkpoints.WaitingBalls()), std::vector(numbers.begin() + 1, numbers.end()));
    const Engine::Ref<VisualSphereView> ball = checkpoints.WaitingBalls().at(numbers[1])->view;
    // Beside it on the spawnpoint, a glow marks it as a thing to pick up.
    const Engine::Ref<Engine::SceneObject> glow = checkpoints.WaitingBalls().at(numbers[1])->Glow();
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    shared.gameplay->OnSpawnpointReached(*spawnpoints[1]->triggerCollider);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(shared.economy->GetTickets(), tickets + 1);
    EXPECT_EQ(shared.currGameplayData->totalLivesCollect, 1);
    // It flies to its slot, and the row shows it as it lands; the view goes back to the sphere manager.
    ASSERT_TRUE(ball);
    // The life controller is on the view only for the flight. It is there right after the
    // checkpoint and must be gone once the ball has landed, or the view would go back to the
    // manager still carrying it.
    EXPECT_TRUE(ball->Object().GetComponent<VisualSphereLifeController>());
    RunSeconds(0.8f);
    EXPECT_EQ(shared.ui->buttonGameSpheres->OccupiedSlots(), 5);
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->Object().IsActiveInHierarchy());
    EXPECT_FALSE(ball->Object().GetComponent<VisualSphereLifeController>());

    // A checkpoint pays once.
    Fall();
    // The fall has opened a gap again, so a checkpoint not yet used would give a ball here. The
    // lives staying at 4 shows that this one has already paid.
    shared.gameplay->OnSpawnpointReached(*spawnpoints[1]->triggerCollider);
    EXPECT_EQ(Lives(), 4);

    // Leaving the run puts every waiting view back.
    std::vector<Engine::Ref<VisualSphereSpawnpointController>> balls;
    // The references are copied out because Exit empties the containers. A frame later the copies
    // themselves must test false, which shows that the controllers are gone and not merely hidden.
    for (const auto& [number, waiting] : checkpoints.WaitingBalls()) balls.push_back(waiting);
    run.Exit();
    EXPECT_TRUE(checkpoints.WaitingBalls().empty() && checkpoints.WaitingTickets().empty());
    RunFrames(1);
    for (const auto& waiting : balls) EXPECT_FALSE(waiting);
}

TEST_F(StateGameTest, TheRowsSpareBallsArePicturesOfTheBallInPlay) {
    // The ball is chosen before the run is entered, so that the row's picture has to come from the
    // selection and not from a default.
    ASSERT_TRUE(shared.economy->AquireSphere(VessaSphereModels::Cat, 0));
    ASSERT_TRUE(shared.economy->SelectSphere(VessaSphereModels::Cat));
    StateGame& run = Play(1);
    const InGameSpheres& row = *shared.ui->buttonGameSpheres;
    ASSERT_TRUE(row.BallPicture());
    EXPECT_EQ(row.BallPicture(), SphereSprites::GetSprite(VessaSphereModels::Cat));

    // Another ball at the next start: the row shows that one.
    ASSERT_TRUE(shared.economy->AquireSphere(VessaSphereModels::Ball8, 0));
    ASSERT_TRUE(shared.economy->SelectSphere(VessaSphereModels::Ball8));
    // Checking the lives is enough to bring the new picture into the row; the run is not entered a
    // second time.
    run.lives.CheckLives();
    EXPECT_EQ(row.BallPicture(), SphereSprites::GetSprite(VessaSphereModels::Ball8));
}

TEST_F(StateGameTest, ABallWonBackAtACheckpointIsCountedByTheLivesDisplayWhoseOwnBallHops) {
    StateGame& run = Play(2);
    const std::vector<Engine::Ref<Spawnpoint>> spawnpoints = ActiveSpawnpoints(run);
    ASSERT_GE(spawnpoints.size(), 2u);
    const LivesDisplay& display = *shared.ui->livesDisplay;
    const UILifeSphereRenderer& renderer = *shared.ui->lifeSphereRenderer;
    EXPECT_TRUE(display.isVisible);
    EXPECT_EQ(display.CurrentValue(), 5);
    // The player's own ball, in a picture of its own.
    ASSERT_TRUE(renderer.visualSphereController);
    EXPECT_EQ(renderer.GetSphereModel(), shared.economy->GetSelectedSphere());
    EXPECT_TRUE(renderer.sphereView()->Object().IsActiveInHierarchy());
    ASSERT_TRUE(renderer.renderTexture);
    EXPECT_EQ(renderer.cam->targetTexture, renderer.renderTexture);
    // Gives a hop from the start of the run time to end, so that a hop seen later can only come
    // from what the test does next.
    RunSeconds(1.5f);
    const VisualSphereLifeRTController& ball = *renderer.visualSphereController;
    ASSERT_FALSE(ball.IsPopping());

    Fall();
    EXPECT_EQ(display.CurrentValue(), 4);
    RunSeconds(1.5f);
    EXPECT_FALSE(ball.IsPopping()) << "a ball lost is no hop";
    shared.gameplay->OnSpawnpointReached(*spawnpoints[1]->triggerCollider);
    RunSeconds(0.5f);
    EXPECT_EQ(display.CurrentValue(), 4) << "not before the ball lands in the row";
    // Stops at the first moment the display shows 5, because the hop is short-lived and a fixed
    // wait could end after it. The economy counts the ball as soon as the checkpoint is reached,
    // while the display waits for the landing.
    ASSERT_TRUE(RunUntil([&] { return display.CurrentValue() == 5; }, 1.0f));
    EXPECT_TRUE(ball.IsPopping());
    EXPECT_EQ(shared.ui->buttonGameSpheres->OccupiedSlots(), 5);

    // The run's end gives the ball back.
    const Engine::Ref<VisualSphereView> view = renderer.sphereView();
    // The view is fetched before this call, since Exit clears the controller. The view itself
    // outlives it and only becomes inactive.
    run.Exit();
    EXPECT_FALSE(renderer.visualSphereController);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Object().IsActiveInHierarchy());
}

// The lives go 5, 4 after the first fall, 5 at the checkpoint and 4 after the second fall. Two
// flights share one camera, so the one that ends first must not switch it off for the other.
TEST_F(StateGameTest, ABallThatFallsAsItReachesACheckpointComesBackThereAndTheWonBallStillFliesInSight) {
    StateGame& run = Play(2);
    const std::vector<Engine::Ref<Spawnpoint>> spawnpoints = ActiveSpawnpoints(run);
    ASSERT_GE(spawnpoints.size(), 1u);
    Fall();
    ASSERT_EQ(Lives(), 4);
    const Engine::Ref<Engine::Camera> flights = shared.gameplay->GetTransitionCamera();
    ASSERT_TRUE(flights);
    // In one frame the checkpoint's spare ball starts for the row and the ball in play falls: it arrives back
    // through the same camera, and sooner than the spare ball lands.
    shared.gameplay->OnSpawnpointReached(*spawnpoints[0]->triggerCollider);
    // No frame may run between the checkpoint and this fall, or the two would no longer happen at
    // once. The checkpoint comes first, so it is already the current one when the ball falls.
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    // The two waits bracket the landing of the spare ball: at 0.58 seconds it must still be in the
    // air, and at 0.88 seconds both flights must be over.
    RunSeconds(0.58f);
    EXPECT_TRUE(flights->IsEnabled()) << "the ball has arrived, the spare ball still flies";
    RunSeconds(0.3f);
    EXPECT_FALSE(flights->IsEnabled());
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(shared.ui->buttonGameSpheres->OccupiedSlots(), 4);
    EXPECT_EQ(shared.currGameplayData->currentSpawnpointNumber, spawnpoints[0]->spawnpointNumber);
}

TEST_F(StateGameTest, APauseLandsTheRewardsInFlightUnderItsScreen) {
    StateGame& run = Play(2);
    const std::vector<Engine::Ref<Spawnpoint>> spawnpoints = ActiveSpawnpoints(run);
    ASSERT_GE(spawnpoints.size(), 2u);
    // The ball comes back to the road from the row, as a spare ball sets off for the row, which it fills, so that the
    // next checkpoint's ticket sets off too.
    Fall();
    // Both views are taken while they still wait, the ball of the first checkpoint and the ticket
    // of the second, because reaching a checkpoint removes its entries.
    const Engine::Ref<VisualSphereView> ball =
        run.checkpoints.WaitingBalls().at(spawnpoints[0]->spawnpointNumber)->view;
    const Engine::Ref<TicketView> ticket =
        run.checkpoints.WaitingTickets().at(spawnpoints[1]->spawnpointNumber)->View();
    shared.gameplay->OnSpawnpointReached(*spawnpoints[0]->triggerCollider);
    shared.gameplay->OnSpawnpointReached(*spawnpoints[1]->triggerCollider);
    // Short enough to leave both rewards in the air. The asserts below make sure of that, as the
    // pause would otherwise have nothing to land.
    RunSeconds(0.1f);
    ASSERT_TRUE(ball && ticket);
    ASSERT_TRUE(ball->Object().IsActiveInHierarchy() && ticket->Object().IsActiveSelf());

    run.pause.GameUI_OnPause();
    // One frame has to be enough: the pause stops time, so the flights cannot finish by themselves
    // and must be ended by the pause.
    RunFrames(1);
    EXPECT_FALSE(ball->Object().IsActiveInHierarchy());
    EXPECT_FALSE(ticket->Object().IsActiveSelf());
    EXPECT_FALSE(shared.gameplay->GetVisualSphereGameController()->IsArriving());
    EXPECT_FALSE(shared.gameplay->GetTransitionCamera()->IsEnabled()) << "nothing is drawn over the pause screen";
    EXPECT_EQ(shared.ui->buttonGameSpheres->OccupiedSlots(), 5);
    run.pause.ScreenPause_OnResume();
    // Long enough for a flight to end after the resume. The row and the lives stay at 5, so a ball
    // already landed by the pause is not landed or counted again.
    RunSeconds(1.0f);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(shared.ui->buttonGameSpheres->OccupiedSlots(), 5);
}

TEST_F(StateGameTest, OnlyTheFirstCheckpointWithAMeasuredFrameRateStoresIt) {
    StateGame& run = Play(2);
    const std::vector<Engine::Ref<Spawnpoint>> spawnpoints = ActiveSpawnpoints(run);
    ASSERT_GE(spawnpoints.size(), 2u);
    // Nothing is measured yet a moment after the start.
    shared.gameplay->OnSpawnpointReached(*spawnpoints[0]->triggerCollider);
    EXPECT_EQ(UserPrefs::GetInt("sfps"), 0);
    // The engine's clock runs steps of a sixtieth of a second here.
    RunSeconds(3.5f);
    shared.gameplay->OnSpawnpointReached(*spawnpoints[1]->triggerCollider);
    EXPECT_EQ(UserPrefs::GetInt("sfps"), 60);
    // Reported once a level: the meter is off until the next level starts.
    RunSeconds(3.5f);
    // The same span gave a value before, so having none now means the meter was switched off and
    // not that it had too little time.
    EXPECT_FALSE(FPSCounter::Instance().HasFps());
}

TEST_F(StateGameTest, PauseStopsTimeAndTheCampaignsPauseOffersNoWayOut) {
    StateGame& run = Play(1);
    run.pause.GameUI_OnPause();
    RunFrames(2);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(shared.ui->screenPause->isVisible);
    std::vector<std::string> buttons;
    for (const auto& button : shared.ui->screenPause->Object().GetComponentsInChildren<UIButton>()) {
        // Only buttons the player can see count as offered. The comparison ignores their order but
        // accepts no further button, so a way out added to this screen fails the test.
        if (button->Object().IsActiveInHierarchy()) buttons.emplace_back(button->Object().Name());
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("Music", "Sound", "Resume"));
    run.pause.ScreenPause_OnResume();
    RunFrames(2);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(shared.ui->screenPause->isVisible);
}

TEST_F(StateGameTest, TheRunsPlayTimeGoesOnWhileTheGameStandsStill) {
    StateGame& run = Play(1);
    RunSeconds(1.0f);
    run.pause.GameUI_OnPause();
    RunSeconds(3.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // One second of play and three of pause make about 4 seconds, with a tenth left for rounding.
    // A timer that followed the time scale would show about 1.
    EXPECT_GE(run.PlaytimeTimer().GetTime(1), 3.9f);
}

TEST_F(StateGameTest, TheGateBehindTheStartClosesAsTheRunBegins) {
    // The level is loaded without entering the run, because the gate has to be opened first. The
    // state is then added and entered by hand, and the gate must be fully closed two frames later.
    LoadLevel(2);
    const Engine::Ref<FinishGate> behind = shared.levelManager->PreviousGate();
    ASSERT_TRUE(behind);
    // As the finish of the level before left it, open behind the ball.
    behind->SetOpenBarrier(1.0f);
    machine.AddState(std::make_shared<StateGame>(machine, shared));
    machine.ChangeState<StateGame>();
    RunFrames(2);
    EXPECT_EQ(behind->OpenedValue(), 0.0f);
}

TEST_F(StateGameTest, ADeepLinkEndsARunningLevelButNotOneThatIsBeingLeft) {
    StateGame& run = Play(1);
    // The phases that refuse the link come first, as the accepted link at the end leaves the run
    // in preparing and the UI locked. The phase is set directly, so no level has to be finished to
    // get there.
    for (const Phase phase : {Phase::runFinished, Phase::preparing}) {
        run.gameState = phase;
        DeepLinkingHandler::OnDeepLinkActivated(DeepLinkingHandler::Param::season);
        EXPECT_EQ(run.Phase(), phase);
        EXPECT_TRUE(shared.ui->IsInteractable());
    }
    run.gameState = Phase::runInProgress;
    DeepLinkingHandler::OnDeepLinkActivated(DeepLinkingHandler::Param::season);
    EXPECT_EQ(run.Phase(), Phase::preparing);
    EXPECT_FALSE(shared.ui->IsInteractable());
}

TEST_F(StateGameTest, TheFinishPaysTenACoinOnceAndUnlocksTheNextLevel) {
    StateGame& run = Play(1);
    const int coins = shared.economy->GetCoins();
    const int level = shared.economy->GetLastUnlockedLevel();
    CollectCoins(run, 3);
    // Each coin sparkles where it was taken, carried along in the camera's view.
    EXPECT_EQ(
        shared.gameplay->GetCameraOperator()->theCamera->Object().GetComponentsInChildren<ParticlePickup>().size(), 3u);
    RollToTheFinish();
    EXPECT_EQ(run.Phase(), Phase::runFinished);
    // The ball enters the gate a second time. The finish must still count once: 3 coins at ten
    // each give 30 and not 60, and the publisher gets a single "Completed 1".
    FinishGate::OnGateEnter(*shared.levelManager->CurrentFinishGate());
    DropThePachinkoBall();
    EXPECT_TRUE(RunUntil([&] { return shared.economy->GetLastUnlockedLevel() == level + 1; }, 20.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 30);
    EXPECT_THAT(PublisherNotices(), testing::ElementsAre("Completed 1"));
    RunSeconds(1.0f);
    EXPECT_FALSE(shared.ui->screenFinishTabs->isVisible);
    ExpectHomeAskedFor();
}

TEST_F(StateGameTest, WithAdvanceOnFinishTheRewardAndTheLevelAreStoredAsTheRunEndsAndOnlyOnce) {
    // Set before the run is entered and put back at the end, so that the mark does not stay on
    // after this test.
    StoredMarks::advanceOnFinish.Set(true);
    StateGame& run = Play(1);
    const int coins = shared.economy->GetCoins();
    const int level = shared.economy->GetLastUnlockedLevel();
    CollectCoins(run, 3);
    RollToTheFinish();
    ASSERT_TRUE(RunUntil([&] { return shared.ui->screenFinishTabs->isVisible; }, 5.0f));
    // Paid and passed before any screen of the finish has been seen through.
    EXPECT_EQ(shared.economy->GetCoins(), coins + 30);
    EXPECT_EQ(shared.economy->GetLastUnlockedLevel(), level + 1);
    DropThePachinkoBall();
    // Waits for the phase and not for the unlocked level, which went up before the ball was
    // dropped and would end the wait at once. The coins and the level are then compared again, to
    // show that the rest of the finish adds nothing.
    EXPECT_TRUE(RunUntil([&] { return run.Phase() == Phase::preparing; }, 20.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 30);
    EXPECT_EQ(shared.economy->GetLastUnlockedLevel(), level + 1);
    RunSeconds(1.0f);
    ExpectHomeAskedFor();
    StoredMarks::advanceOnFinish.Set(false);
}

TEST_F(StateGameTest, APachinkoBallThatNeverLandsIsDroppedAgainAndCountsOnce) {
    Play(1);
    const int level = shared.economy->GetLastUnlockedLevel();
    RollToTheFinish();
    ASSERT_TRUE(RunUntil([&] { return shared.ui->uiPachinko->isVisible; }, 20.0f));
    const Engine::Ref<PachinkoBehaviour> board = shared.ui->uiPachinko->Board();
    ASSERT_TRUE(board);
    // Without its targets the board keeps the ball for ever.
    for (int target = 0; target < PachinkoUserData::targetsCount; ++target) {
        board->TargetAt(target)->Object().SetActive(false);
    }
    DropThePachinkoBall();
    // Ends one second before the limit, when no warning may have come. The next 1.5 seconds reach
    // half a second beyond it, and by then the ball must have been given up and replaced.
    RunSeconds(MediatorPachinko::ballLostSeconds - 1.0f);
    EXPECT_FALSE(TookWarning("never landed"));
    RunSeconds(1.5f);
    EXPECT_TRUE(TookWarning("never landed"));
    // The new ball takes the place of the lost one, so there is one on the board and not two.
    EXPECT_EQ(board->Dropping().size(), 1u);
    // With the targets back the second ball can land and the finish goes on. Two balls have been
    // thrown by then, but both counters must say 1, as the player dropped only one.
    for (int target = 0; target < PachinkoUserData::targetsCount; ++target) {
        board->TargetAt(target)->Object().SetActive(true);
    }
    EXPECT_TRUE(RunUntil([&] { return shared.economy->GetLastUnlockedLevel() == level + 1; }, 20.0f));
    EXPECT_EQ(PachinkoUserData::GetInstance().ballsDropped, 1);
    EXPECT_EQ(shared.currGameplayData->piggyBallsDropped, 1);
    RunSeconds(1.0f);
    ExpectHomeAskedFor();
}

// No coin is collected here, so the reward is the least a run pays, ten, times the multiplier: 20,
// 30 or 50 for a multiplier of 2, 3 or 5.
TEST_F(StateGameTest, AnEmptyRunEarnsTenAndABonusLevelsBoxMultipliesIt) {
    StateGame& run = Play(4);
    // A bonus level says so at its start, and its ball rolls at a higher note.
    EXPECT_EQ(shared.ui->inGameNotificationLabel->Label(), "BONUS LEVEL");
    EXPECT_FLOAT_EQ(SphereSoundController::pitchScale(), 1.2f);
    const int coins = shared.economy->GetCoins();
    RollToTheFinish();
    ASSERT_TRUE(RunUntil([&] { return shared.ui->screenFinishTabs->isVisible; }));
    RunSeconds(0.5f);
    // A second tap while the ball drops claims nothing more.
    for (int tap = 0; tap < 2; ++tap) {
        for (const auto& button : shared.ui->screenFinishTabs->Object().GetComponentsInChildren<Engine::Button>()) {
            if (button->Object().Name() == "Claim") button->onClick();
        }
        RunSeconds(0.3f);
    }
    // The finish and what follows it sound at the usual note.
    EXPECT_FLOAT_EQ(SphereSoundController::pitchScale(), 1.0f);
    DropThePachinkoBall();
    EXPECT_TRUE(RunUntil([&] { return run.Phase() == Phase::preparing; }, 20.0f));
    // Read only when the run is over, because the test cannot know beforehand which of the three
    // values the box gives.
    const int multiplier = shared.currGameplayData->finishMultiplierValue;
    EXPECT_THAT(multiplier, testing::AnyOf(2, 3, 5));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 10 * multiplier);
    RunSeconds(1.0f);
    ExpectHomeAskedFor();
}

TEST_F(StateGameTest, ALateUpdateOfTheLivesRowGivesWayToANewerOne) {
    StateGame& run = Play(1);
    InGameSpheres& row = *shared.ui->buttonGameSpheres;
    // The first update is due after 0.666 seconds and the second at once. The wait of one second
    // goes past both, so a first update that was not dropped would put the row back to 2.
    run.hud.SetLives(2, 0.666f);
    run.hud.SetLives(4, 0.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(row.OccupiedSlots(), 4);
}

TEST_F(StateGameTest, AFullCloverMakesEveryCoinCountTwice) {
    // The four leaves are added before the run is entered, so that it begins with the clover
    // complete and doubling is already on.
    for (int leaf = 0; leaf < 4; ++leaf) shared.economy->AddCloverLeaf();
    StateGame& run = Play(1);
    EXPECT_TRUE(run.pickups.isDoubleCoins);
    RunSeconds(0.6f);
    Engine::Ref<CollectableCoin> coin;
    // Any active coin will do, and the last one found is kept. Its own trigger is what the
    // gameplay is given, as if the ball had touched it, and that single coin must count as 2.
    for (const auto& candidate : run.currentLevel->Object().GetComponentsInChildren<CollectableCoin>()) {
        if (candidate->Object().IsActiveInHierarchy()) coin = candidate;
    }
    ASSERT_TRUE(coin);
    shared.gameplay->OnCollectableReached(*coin->trigger);
    EXPECT_EQ(shared.currGameplayData->runCollectedPhysicalCoins, 2);
}

TEST_F(StateGameTest, WhenTheNextLevelsCannotBeLoadedTheGameStopsWithAClearErrorInsteadOfGoingHome) {
    StateGame& run = Play(1);
    RollToTheFinish();
    // Reports the failed load directly to the run. The game must then quit with an exit code other
    // than zero, and "State not found" must not appear, as that error would mean home had been
    // asked for.
    run.OnNextLevelsLoaded(false);
    RunFrames(2);
    EXPECT_TRUE(TookError("Cannot load the levels"));
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_NE(Engine::Application::ExitCode(), 0);
    EXPECT_FALSE(TookError("State not found"));
}

}  // namespace
}  // namespace Vessa

namespace Vessa {
namespace {

TEST_F(StateGameTest, AutoplaySpendsNoBallsAndSkipsTheRewardScreens) {
    // The flag is static and would carry over into other tests. The destructor clears it on every
    // way out of the test, including the early return of a failed ASSERT, and declaring the object
    // before Play has the flag set when the run starts.
    struct Autoplay {
        Autoplay() { DebugFlags::multipass = true; }
        ~Autoplay() { DebugFlags::multipass = false; }
    } const autoplay;
    StateGame& run = Play(1);
    const int coins = shared.economy->GetCoins();
    // One fall more than the six that suspend an ordinary run, so a dialog that was still possible
    // would have come up.
    Fall(7);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(shared.ui->screenNoSpheres->isVisible);
    EXPECT_NE(run.Phase(), Phase::runSuspended);

    CollectCoins(run, 2);
    RollToTheFinish();
    bool finishShown = false;
    EXPECT_TRUE(RunUntil([&] {
        // Looks at the screen each time the condition is checked and remembers a single sighting.
        // A look after the wait would miss a screen that had opened and closed again. The pachinko
        // ball is not dropped here, so the run has to reach its end without it.
        finishShown = finishShown || shared.ui->screenFinishTabs->isVisible;
        return run.Phase() == Phase::preparing;
    }));
    EXPECT_FALSE(finishShown);
    // Two coins were collected on the way, yet the balance is the same as before: autoplay earns
    // nothing.
    EXPECT_EQ(shared.economy->GetCoins(), coins);
    RunSeconds(1.0f);
    ExpectHomeAskedFor();
}

}  // namespace
}  // namespace Vessa
