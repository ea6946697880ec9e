/*
 * Takes ball and ticket views through their life without a running game: borrowed from a pool,
 * given a controller for play, garage, spare-ball row or spawnpoint, animated, and handed back. A
 * view comes out of SphereManager with only a placeholder, and its three parts arrive over the
 * next frames, so tests that need tirePart or bodyPart run two frames first. A hand-built
 * VessaTarget takes the place of the physics: tests write position, spin or mode into it and check
 * what the controllers make of them on the view.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/labels/PlayerPositionSphereDisplay.h"
#include "gameplay/ball/labels/SphereVeil.h"
#include "gameplay/ball/transitions/RewindAnimator.h"
#include "gameplay/ball/transitions/SkipAnimator.h"
#include "gameplay/ball/views/SphereCopLights.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/SpherePartLoader.h"
#include "gameplay/ball/views/SpringBone.h"
#include "gameplay/ball/views/TicketSpawnpointController.h"
#include "gameplay/ball/views/TicketView.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereGameControllerBling.h"
#include "gameplay/ball/views/VisualSphereGarageController.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/ball/views/VisualSphereViewBling.h"
#include "gameplay/ball/views/VisualSphereViewRingsMaster.h"
#include "support/EngineTest.h"

using namespace Vessa;
using Models = VessaSphereModels;

// GoogleTest builds a new fixture for each test, so the manager and the views it lists start
// afresh every time. Tickets do not go through this manager: they are borrowed and returned
// through static functions of TicketView.
struct SphereViewsTest : EngineTest {
    SphereViewsTest() { manager.Init(); }

    // Looks the placeholder up by name under the spin container on each call and dereferences the
    // result, so it needs a view whose LoadingSphere still exists, active or not.
    [[nodiscard]] static bool ShowsPlaceholder(const VisualSphereView& view) {
        return view.spinContainer->GetTransform().FindDescendant("LoadingSphere")->Object().IsActiveSelf();
    }

    /// A ticket from the pool, shown on a spawnpoint with the controller that flies it.
    static TicketSpawnpointController& TicketOn(Engine::Transform& spawnpoint) {
        const auto ticket = TicketView::GetTicketView();
        ticket->SetActive(true);
        // A ticket that comes back from the pool may still carry the controller of an earlier
        // flight, so that one is taken over rather than a second one added beside it.
        auto& flight = ticket->Object().GetOrAddComponent<TicketSpawnpointController>();
        flight.SetView(ticket);
        flight.SetOnSpawnpoint(spawnpoint);
        return flight;
    }

    SphereManager manager;
};

// Follows one view through a full cycle: handed out with a placeholder, filled two frames later,
// emptied on release, then handed out and filled again. The object's name tells the states apart.
TEST_F(SphereViewsTest, AReleasedViewIsParkedAndHandedOutAgainWithItsPartsLoadedAnew) {
    const auto first = manager.GetSphereView(Models::none);
    EXPECT_EQ(first->Object().Name(), "[SphereView] ready for use");
    EXPECT_TRUE(ShowsPlaceholder(*first));
    RunFrames(2);
    EXPECT_EQ(first->PartsLoaded(), 3);
    EXPECT_FALSE(ShowsPlaceholder(*first));
    EXPECT_TRUE(first->tirePart);

    const auto second = manager.GetSphereView(Models::none);
    EXPECT_NE(first.Get(), second.Get()) << "a view in use is never handed out twice";

    manager.ReleaseSphereView(first);
    EXPECT_EQ(first->Object().Name(), "[SphereView] unused");
    EXPECT_FALSE(first->tirePart);
    EXPECT_TRUE(ShowsPlaceholder(*first));
    EXPECT_FALSE(first->Object().IsActiveInHierarchy());
    // The second view is still in use, so the parked first one is the only view that can be reused
    // here. Getting any other would mean that the pool had grown for nothing.
    const auto again = manager.GetSphereView(Models::none);
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(again->Object().Name(), "[SphereView] ready for reuse");
    RunFrames(2);
    EXPECT_EQ(again->PartsLoaded(), 3);
}

TEST_F(SphereViewsTest, AGenericViewKeepsTheModelItStandsForSoTwentyHomeEntriesReuseOneView) {
    // Home shows the selected ball afresh whenever its view shows another model; a view that forgot its model would
    // be parked and a new one made on every entry.
    auto current = manager.GetSphereView(Models::Tarvik);
    current->SetSphereName();
    EXPECT_EQ(current->GetSphereModel(), Models::Tarvik);
    int shown = 0;
    int objectsOnceBothWereShown = 0;
    for (int entry = 0; entry <= 20; ++entry) {
        // Entries 4, 9, 14 and 19 select OldBall and the rest Tarvik. Each of those four causes
        // one swap there and one swap back on the next entry, which makes the 8 expected below.
        const Models selected = entry % 5 == 4 ? Models::OldBall : Models::Tarvik;
        if (current->GetSphereModel() != selected) {
            manager.ReleaseSphereView(current);
            current = manager.GetSphereView(selected);
            ASSERT_EQ(current->GetSphereModel(), selected);
            ++shown;
        }
        RunFrames(2);
        // By entry 5 both models have been shown and Tarvik is back on show, the same state as at
        // entry 20. The two object counts can therefore be compared exactly, and any object left
        // over by a later swap would show up as a difference.
        if (entry == 5) objectsOnceBothWereShown = Engine::Scene::ObjectCount();
    }
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(manager.Views().size(), 2u);
    EXPECT_EQ(Engine::Scene::ObjectCount(), objectsOnceBothWereShown);
}

TEST_F(SphereViewsTest, AViewReleasedWhileItsPartsLoadIgnoresTheirArrival) {
    const auto view = manager.GetSphereView(Models::none);
    // Released in the frame it was requested, before its parts could be put in place. Three frames
    // are then run, one more than a normal load is given, so that a late arrival would have time
    // to show itself.
    manager.ReleaseSphereView(view);
    RunFrames(3);
    EXPECT_EQ(view->PartsLoaded(), 0);
    EXPECT_FALSE(view->tirePart);
    EXPECT_TRUE(ShowsPlaceholder(*view));

    // The static factory makes a view that this manager has never listed. Releasing it therefore
    // cannot park it: it logs a warning and destroys the object, and the handle reads as empty
    // after the next frame.
    const auto stranger = SphereManager::CreateVisualSphere(Models::none, "Mira");
    EXPECT_TRUE(stranger->GetTransform().FindDescendant("SpherePlayerNameDisplay")) << "a name gets a label";
    manager.ReleaseSphereView(stranger);
    EXPECT_TRUE(TookWarning("sphere not found. Will be destroyed!"));
    RunFrames();
    EXPECT_FALSE(stranger);
}

TEST_F(SphereViewsTest, InPlayTheViewFollowsItsBallAndShowsTheJetpackInTheJetpackModes) {
    auto& ball = Build(R"({"VessaTarget": {}})");
    const auto target = ball.GetComponent<Shared::VessaTarget>();
    const auto view = manager.GetSphereView(Models::none);
    const auto controller = SphereManager::PrepareForGame(*view);
    controller->SetVessaTarget(target);
    controller->Show();
    EXPECT_EQ(view->Object().Name(), "[SphereView] Game");
    EXPECT_EQ(view->Object().Layer(), Layers::VessaSphere);
    EXPECT_EQ(target->visualSphereTransform.Get(), &view->GetTransform());

    target->position = {3, 1, 4};
    target->heading = Math::right;
    target->headingDirection = 1;
    target->angularVelocity = {0, 0, -10};  // rolling along +x
    target->relativeVelocityMagnitude = 5;
    // Half a second lets the heading container turn to face +x. The position has to match almost
    // exactly, while the heading gets a wider tolerance.
    RunFrames(30);
    EXPECT_THAT(view->GetTransform().Position(), IsNear(Vector3(3, 1, 4), 1e-5f));
    EXPECT_THAT(view->headingContainer->GetTransform().Forward(), IsNear(Math::right, 0.01f));

    // Modes with and without a jetpack alternate, so from the second pass on the view has to
    // switch over and cannot pass by staying as it was.
    for (const auto& [mode, shows] : {std::pair{Shared::PhysicsMode::jetpack, true},
                                      {Shared::PhysicsMode::normal, false},
                                      {Shared::PhysicsMode::jetpackButton, true},
                                      {Shared::PhysicsMode::jump, false}}) {
        target->currentPhysicsMode = mode;
        controller->UpdatePhysicsMode();
        EXPECT_EQ(view->IsShowingJetpack(), shows) << Engine::EnumName(mode);
    }
}

TEST_F(SphereViewsTest, AnArrivalStoppedHalfwayLeavesTheBallOnItsOwnLayerAndTheCameraOff) {
    auto& ball = Build(R"({"VessaTarget": {}})");
    auto& cameraObject = Build(R"({"position": [0, 2, -10], "Camera": {"enabled": false}})");
    const auto camera = cameraObject.GetComponent<Engine::Camera>();
    const auto view = manager.GetSphereView(Models::none);
    const auto controller = SphereManager::PrepareForGame(*view);
    controller->SetVessaTarget(ball.GetComponent<Shared::VessaTarget>());

    controller->StartArriveFromAnimation(camera, {100, 100, 0}, Vector3(0.35f));
    EXPECT_TRUE(camera->IsEnabled());
    // An arrival lasts longer than this quarter of a second but less than the 0.6 s waited further
    // down, so here the ball is caught in mid-flight, still on the transition layer and still
    // smaller than full size.
    RunSeconds(0.25f);
    EXPECT_EQ(view->Object().Layer(), Layers::VessaSphereUITransition);
    EXPECT_LT(view->GetTransform().LocalScale().x, 1.0f);
    // Stopping has to undo all that the flight changed: layer, camera and scale. Without that the
    // ball would stay on the transition layer at a reduced size once play goes on.
    controller->StopAnimations();
    EXPECT_EQ(view->Object().Layer(), Layers::VessaSphere);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(view->GetTransform().LocalScale(), Math::one);

    // Reuses the controller that was just stopped, which also shows that a broken-off arrival does
    // not keep the next one from running to its end.
    controller->StartArriveFromAnimation(camera, {100, 100, 0}, Vector3(0.35f));
    RunSeconds(0.6f);
    EXPECT_EQ(view->Object().Layer(), Layers::VessaSphere) << "and so does one that ends";
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_TRUE(view->Object().IsActiveSelf());
}

TEST_F(SphereViewsTest, TheFlightsCameraStaysOnUntilTheLastFlightThatUsesItEnds) {
    // A spare ball flies to the row as the ball that fell arrives back, and then a ticket flies to the HUD: whichever
    // ends first leaves the camera to the others.
    auto& cameraObject =
        Build(R"({"position": [0, 0, -10], "layer": "VessaSphereUITransition", "Camera": {"enabled": false}})");
    const auto camera = cameraObject.GetComponent<Engine::Camera>();
    auto& ball = Build(R"({"VessaTarget": {}})");
    const auto arrivingView = manager.GetSphereView(Models::none);
    const auto arriving = SphereManager::PrepareForGame(*arrivingView);
    arriving->SetVessaTarget(ball.GetComponent<Shared::VessaTarget>());
    const auto spare = manager.GetSphereView(Models::none);
    const auto flight = SphereManager::PrepareForLife(*spare, {100, 900, 0}, camera, camera, 4);
    auto& spawnpoint = Build(R"({"name": "Spawnpoint", "position": [0, 0, 20]})");
    auto& ticketFlight = TicketOn(spawnpoint.GetTransform());
    const auto ticket = ticketFlight.View();

    // The flights overlap on purpose. Counted from here, the arrival starts at 0.3 s and the
    // ticket at 0.75 s. The checks fall at 0.75 s, when only the spare ball is done, at 0.85 s,
    // when only the ticket still flies, and at 1.25 s, when nothing does.
    flight->StartCollectAnimation({});
    RunSeconds(0.3f);
    arriving->StartArriveFromAnimation(camera, {100, 900, 0}, Vector3(0.35f));
    RunSeconds(0.45f);
    EXPECT_TRUE(camera->IsEnabled()) << "the spare ball has landed, the arrival goes on";
    EXPECT_EQ(arrivingView->Object().Layer(), Layers::VessaSphereUITransition);
    ticketFlight.StartCollectAnimation(camera, {270, 900, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(camera->IsEnabled()) << "the ball has arrived, the ticket still flies";
    RunSeconds(0.4f);
    EXPECT_FALSE(camera->IsEnabled()) << "all have ended";

    // A flight cut short by its ticket going back to the pool lets go as well.
    ticket->SetActive(true);
    // The finished flight sent the ticket back to its pool, so it has to be shown and placed on
    // the spawnpoint again before it can fly a second time.
    ticketFlight.SetOnSpawnpoint(spawnpoint.GetTransform());
    ticketFlight.StartCollectAnimation(camera, {270, 900, 0});
    // The ticket gives up its use of the camera here, in mid-flight. If it kept it, the arrival
    // started next would end without being the last user, and the camera would stay on.
    TicketView::ReleaseTicketView(*ticket);
    arriving->StartArriveFromAnimation(camera, {100, 900, 0}, Vector3(0.35f));
    RunSeconds(0.6f);
    EXPECT_FALSE(camera->IsEnabled());
}

TEST_F(SphereViewsTest, RewindAndSkipHopOntoTheirSpawnPoint) {
    auto& ball = Build(R"({"VessaTarget": {}})");
    const auto target = ball.GetComponent<Shared::VessaTarget>();
    auto& holder = Build("{}");
    const OrientedPoint spawn{{0, 1, 50}, Math::identity};
    auto& rewind = holder.AddComponent<RewindAnimator>();
    auto& skip = holder.AddComponent<SkipAnimator>();
    // Both animators are driven through their common base, which needs a target to move and a
    // destination to land on. The spawn point has no rotation, so ahead of it means +z.
    for (SpawnTransition* animator : std::initializer_list<SpawnTransition*>{&rewind, &skip}) {
        animator->vessaTarget = target;
        animator->destination = spawn;
    }
    // Halfway through, the rewind holds the ball 20 above the spawn point and 30 x cos 45° = 21.2
    // ahead of it, at about (0, 21, 71.2). The skip begins 50 behind it, at z = 0.
    rewind.SetTransitionValue(0.5f);
    EXPECT_THAT(target->position, IsNear(spawn.position + Vector3(0, 20, 30 * std::cos(Math::pi / 4)), 0.01f));
    skip.SetTransitionValue(0);
    EXPECT_THAT(target->position, IsNear(spawn.position + Vector3(0, 0, -50), 0.01f));

    // One second is enough to land, but landing does not end the transition: IsPlaying stays true
    // until Stop is called, so whoever starts it also has to stop it.
    rewind.Play();
    RunSeconds(1);
    EXPECT_THAT(target->position, IsNear(spawn.position, 1e-4f));
    EXPECT_TRUE(rewind.IsPlaying()) << "until it is stopped";
    rewind.Stop();
    EXPECT_FALSE(rewind.IsPlaying());
}

TEST_F(SphereViewsTest, LabelsNameThePlaceAndTheVeilFollowsItsBallUntilItIsGone) {
    const auto view = SphereManager::CreateVisualSphere(Models::none, {});
    view->SetActive(true);
    view->SetPlayerPosition(2);
    const auto label = view->GetTransform().FindDescendant("SpherePlayerPositionDisplay");
    ASSERT_TRUE(label);
    auto& display = *label->Object().GetComponent<PlayerPositionSphereDisplay>();
    for (const auto& [place, suffix] : {std::pair{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "th"}}) {
        // Written straight into the field, so the suffix is checked for each place without
        // rebuilding the label.
        display.position = place;
        EXPECT_EQ(display.GetSufix(), suffix) << place;
    }
    // Place 0 stands for no place and takes the label away. The handle found earlier turns empty
    // only once the object is destroyed, hence the frame in between.
    view->SetPlayerPosition(0);
    RunFrames();
    EXPECT_FALSE(label);

    const auto veil = ResourceHandler::LoadSphereVeil();
    view->GetTransform().SetPosition({1, 2, 3});
    veil->Activate(view);
    RunFrames();
    EXPECT_THAT(veil->GetTransform().Position(), IsNear(Vector3(1, 2, 3), 1e-5f));
    // The view is only hidden here, not destroyed, and that already counts as gone for the veil,
    // which then switches itself off within two frames.
    view->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(veil->Object().IsActiveSelf());
}

TEST_F(SphereViewsTest, EachModelLoadsThePartsOfItsOwnFolder) {
    for (const auto& [model, folder] : {std::pair{Models::Tarvik, "Tarvik"},
                                        {Models::OldBall, "OldBall"},
                                        {Models::RingsMaster, "RingsMaster"},
                                        {Models::RoadTrip, "RoadTrip"}}) {
        // No view is released inside the loop, so each pass gets a view of its own and cannot
        // inherit parts that an earlier model loaded.
        const auto view = manager.GetSphereView(model);
        EXPECT_EQ(view->GetSphereModel(), model);
        EXPECT_EQ(view->GetNameAndPathForPart("Body").path, fmt::format("Prefabs/_Spheres/{}/Body_5", folder));
        RunFrames(2);
        EXPECT_EQ(view->PartsLoaded(), 3);
        EXPECT_TRUE(view->tirePart && view->bodyPart && view->corePart) << folder;
    }
    // 99 is not a known model. The factory answers with an empty handle and a logged error, so
    // callers have to check the result before using it.
    EXPECT_FALSE(SphereManager::CreateVisualSphere(static_cast<Models>(99), {}));
    EXPECT_TRUE(TookError("no sphere details found for model"));
}

TEST_F(SphereViewsTest, AFlickInTheGarageCoastsToAStopAndTheTurnBySelfFadesBackIn) {
    const auto view = manager.GetSphereView(Models::none);
    const auto garage = SphereManager::PrepareForGarage(*view);
    // The controller itself hands its view back at the end of this test, after MoveTo, so it has
    // to know which manager the view belongs to.
    garage->SetSphereManager(manager);
    EXPECT_EQ(view->Object().Name(), "[SphereView] Garage");
    RunSeconds(2);
    const float turning = garage->Rotation();
    EXPECT_LT(turning, -15.0f) << "it turns by itself";

    garage->DragBegin({400, 480, 0});
    RunFrames();
    // The drag covers 100 pixels to the left and is let go in the same frame, so the finger is
    // still moving fast at the end and the ball is left to coast in the velocity state.
    garage->DragContinue({300, 480, 0});
    garage->DragEnd({300, 480, 0});
    RunFrames();
    EXPECT_EQ(garage->GetMoveType(), VisualSphereGarageController::MoveType::velocity);
    EXPECT_GT(garage->Rotation(), turning + 30.0f) << "a drag to the left spins it the other way";
    ASSERT_TRUE(RunUntil([&] { return garage->GetMoveType() == VisualSphereGarageController::MoveType::none; }, 3));
    const float coasted = garage->Rotation();
    RunSeconds(0.5f);
    // The turn by itself runs towards negative angles, as the first check showed, so this limits
    // how far the angle may have dropped in the half second after coasting ended.
    EXPECT_GT(garage->Rotation(), coasted - 10.0f) << "fading in, slower than its full pace";

    // The move takes 0.3 s and the wait 0.5 s, which leaves time for the view to be released after
    // it. The last argument is left empty, so the release does not depend on anything passed in
    // there.
    garage->MoveTo({3, 0, 0}, 0.3f, Engine::Ease::InSine, {});
    RunSeconds(0.5f);
    EXPECT_EQ(view->Object().Name(), "[SphereView] unused") << "a ball that moved out goes back to the pool";
}

TEST_F(SphereViewsTest, SpareBallsSwingInTurnAndATicketFliesHomeToItsPool) {
    EXPECT_NEAR(VisualSphereLifeController::SwingAngle(0.5f), 0, 1e-4f);
    EXPECT_NEAR(VisualSphereLifeController::SwingAngle(0), -180, 1e-4f);

    auto& cameraObject =
        Build(R"({"position": [0, 0, -10], "layer": "VessaSphereUITransition", "Camera": {"enabled": false}})");
    const auto camera = cameraObject.GetComponent<Engine::Camera>();
    auto& spawnpoint = Build(R"({"name": "Spawnpoint", "position": [0, 0, 20]})");
    auto& flight = TicketOn(spawnpoint.GetTransform());
    const auto ticket = flight.View();
    flight.StartCollectAnimation(camera, {270, 900, 0});
    EXPECT_TRUE(camera->IsEnabled());
    RunSeconds(0.5f);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(ticket->Object().IsActiveSelf()) << "back in its pool";
    // The inner object has to be back under its view and at its resting offset, because the same
    // ticket is handed out again next and would otherwise carry the end of its flight over to the
    // next spawnpoint.
    EXPECT_EQ(ticket->ticketObject->GetTransform().Parent(), &ticket->GetTransform());
    EXPECT_EQ(TicketView::GetTicketView().Get(), ticket.Get());
    EXPECT_THAT(ticket->ticketObject->GetTransform().LocalPosition(), IsNear(Vector3(0, 0, 1.3f), 1e-4f));
}

TEST_F(SphereViewsTest, TheBlingBallsRingTurnsAgainstItsRollAtHalfThePaceWhicheverWayItRolls) {
    auto& ball = Build(R"({"VessaTarget": {}})");
    const auto target = ball.GetComponent<Shared::VessaTarget>();
    const auto view = manager.GetSphereView(Models::Bling);
    const auto controller = SphereManager::PrepareForGame(*view);
    // PrepareForGame chooses the controller to suit the view, and a Bling view gets the subclass
    // that also turns the ring. Comparing component types catches a plain controller, which would
    // pass as the base class.
    EXPECT_EQ(&controller->GetComponentType(), &Engine::ComponentType::Of<VisualSphereGameControllerBling>());
    controller->SetVessaTarget(target);
    controller->Show();
    RunFrames(2);
    const auto bling = view->Object().GetComponent<VisualSphereViewBling>();
    ASSERT_TRUE(bling->spinPart) << "the ring is the tire part's first child";
    EXPECT_EQ(bling->spinPart->Parent(), &view->tirePart->GetTransform());

    target->heading = Math::forward;
    target->relativeVelocityMagnitude = 5;
    target->angularVelocity = {8, 0, 0};
    for (const int direction : {1, -1}) {
        target->headingDirection = direction;
        // Both rotations are reset on each pass, so what is read afterwards is the turn of these
        // four frames alone. At 8 radians a second, 4/60 s gives about 0.53 radians or 31 degrees
        // of roll, well above the 20 asked for, and about 15 degrees of ring.
        view->spinContainer->GetTransform().SetLocalRotation(Math::identity);
        bling->spinPart->SetLocalRotation(Math::identity);
        RunFrames(4);
        const Quaternion roll = view->spinContainer->GetTransform().LocalRotation();
        const Quaternion ring = bling->spinPart->LocalRotation();
        EXPECT_GT(Math::Angle(roll, Math::identity), 20.0f) << direction;
        // Two turns of the ring undo the roll when the ball runs ahead; against its heading the roll goes back.
        const Quaternion expected = direction > 0 ? Math::Inverse(roll) : roll;
        // Multiplying the ring's rotation by itself doubles its angle, so half the pace can be
        // compared with the whole roll without taking angles apart.
        EXPECT_LT(Math::Angle(ring * ring, expected), 0.01f) << direction;
    }
}

TEST_F(SphereViewsTest, TheRingsMasterShowsARingForEachRingWonAndItsNumberOnceItsPartsAreIn) {
    const auto view = manager.GetSphereView(Models::RingsMaster);
    auto& ringsMaster = *view->Object().GetComponent<VisualSphereViewRingsMaster>();
    // Set before the parts have loaded, when there is no body part to hold any rings. The view has
    // to remember the count and apply it once the body arrives.
    ringsMaster.SetRingsCount(5);
    RunFrames(2);
    ASSERT_EQ(view->PartsLoaded(), 3);
    const Engine::Transform& rings = *view->bodyPart->GetTransform().FindDescendant("Rings");
    const auto active = [&](std::string_view name) {
        return view->bodyPart->GetTransform().FindDescendant(name)->Object().IsActiveSelf();
    };
    ASSERT_EQ(rings.ChildCount(), 5);
    // The rings get smaller along the row, and with five of them the last is 0.8 times the size of
    // the first.
    EXPECT_NEAR(rings.Children()[4]->LocalScale().x, 0.8f * rings.Children()[0]->LocalScale().x, 1e-5f);
    EXPECT_TRUE(active("Single"));
    EXPECT_FALSE(active("Tens"));

    // The count goes from 5 up to 12, down to 0 and up to 120, so rings have to be removed as well
    // as added. Zero still shows one ring, and 120 shows all 120 with no upper limit. The numbers
    // 5 and 0 use the Single digit, the two longer ones use Units instead.
    for (const auto& [count, shown, single] : {std::tuple{12, 12, false}, {0, 1, true}, {120, 120, false}}) {
        ringsMaster.SetRingsCount(count);
        RunFrames();
        EXPECT_EQ(rings.ChildCount(), shown) << count;
        EXPECT_EQ(active("Single"), single) << count;
        EXPECT_EQ(active("Units"), !single) << count;
    }
}

TEST_F(SphereViewsTest, TheCopsLightBarStrobesPausesFlashesAndPausesAgain) {
    const auto view = manager.GetSphereView(Models::Cop);
    view->SetActive(true);
    RunFrames(2);
    ASSERT_EQ(view->PartsLoaded(), 3);
    const auto bar =
        view->tirePart->GetTransform().FindDescendant("LightBar")->Object().GetComponent<Engine::Renderer>();
    ASSERT_TRUE(bar->Object().GetComponent<SphereCopLights>());
    // The light shown each frame, as runs of the same light with their lengths in frames.
    std::vector<std::pair<Engine::Material*, int>> runs;
    // Twenty seconds at 60 frames a second, long enough for the four phases that the checks below
    // rely on.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames();
        Engine::Material* const shown = bar->SharedMaterial().get();
        // Lights are told apart by the address of their shared material, so this works only as
        // long as the light bar swaps between the same few materials and does not make copies.
        if (runs.empty() || runs.back().first != shown) runs.emplace_back(shown, 0);
        ++runs.back().second;
    }
    // Pauses are the runs of the off light that last 0.6 s or more; between them strobes and flashes take turns.
    std::vector<std::vector<Engine::Material*>> phases(1);
    // Relies on the bar being dark in the first recorded frame. Were it to start lit, that colour
    // would be taken for the off light and the phases would be split in the wrong places.
    Engine::Material* const off = runs.front().first;
    for (const auto& [light, frames] : runs) {
        // 36 frames are 0.6 s. Shorter dark runs are the gaps between blinks and are dropped, so a
        // phase holds just its lit runs in order. The check for an empty phase keeps the opening
        // pause from adding one.
        if (light == off && frames >= 36) {
            if (!phases.back().empty()) phases.emplace_back();
        } else if (light != off) {
            phases.back().push_back(light);
        }
    }
    // The fourth phase is opened only by the pause that ends the third, so this makes sure that
    // phases[2] is a complete strobe and was not cut off by the end of the recording.
    ASSERT_GE(phases.size(), 4u);
    const auto count = [](const std::vector<Engine::Material*>& lights, Engine::Material* light) {
        return static_cast<int>(std::ranges::count(lights, light));
    };
    // The colours are identified by their place in the pattern: a flash opens with red, and a
    // strobe closes with blue. A change to either sequence would swap or mix up the counts below.
    Engine::Material* const redLight = phases[1].front();
    Engine::Material* const blueLight = phases[0].back();
    // A strobe starts one step into its sequence, so its very first red is never shown.
    EXPECT_EQ(count(phases[0], blueLight), 9) << "the first strobe runs its sequence three times";
    EXPECT_EQ(count(phases[0], redLight), 8);
    EXPECT_THAT(count(phases[1], blueLight), testing::AllOf(testing::Ge(6), testing::Le(11))) << "the flash";
    const int strobes = count(phases[2], blueLight);
    EXPECT_EQ(strobes % 3, 0);
    // Later strobes also miss their first red. Six runs of the sequence, for example, give 18
    // blues and 17 reds.
    EXPECT_EQ(count(phases[2], redLight), strobes - 1);
    EXPECT_THAT(strobes / 3, testing::AllOf(testing::Ge(6), testing::Le(11))) << "a later strobe";
}

TEST_F(SphereViewsTest, TheBunnysEarsSwingBehindAJerkAndSettleAndStayStillWithTheEffectsOff) {
    const auto view = manager.GetSphereView(Models::EasterBunny);
    view->SetActive(true);
    view->SetFXActive(true);
    RunFrames(2);
    ASSERT_EQ(view->PartsLoaded(), 3);
    Engine::Transform& ear = *view->tirePart->GetTransform().FindDescendant("EarRight");
    // Taken after the parts have loaded and before anything moves, since every later swing is
    // measured as an angle from this pose.
    const Quaternion rest = ear.LocalRotation();
    const auto swing = [&] { return Math::Angle(ear.LocalRotation(), rest); };

    // From standstill to 0.1 a frame, or 6 a second, which is sudden enough for the ears to lag
    // behind.
    for (int frame = 1; frame <= 6; ++frame) {
        view->GetTransform().SetPosition({0.1f * frame, 0, 0});
        RunFrames();
    }
    EXPECT_GT(swing(), 5.0f) << "left behind by the jerk";
    RunSeconds(3);
    EXPECT_LT(swing(), 0.5f) << "and back at rest";

    view->SetFXActive(false);
    // A single jump from x = 0.6 to -2, far harder than the jerk above, yet with the effects off
    // the ears have to stay within a hundredth of a degree of rest.
    view->GetTransform().SetPosition({-2, 0, 0});
    RunFrames(3);
    EXPECT_LT(swing(), 0.01f);
    const auto springs = view->tirePart->GetTransform().Children().front()->Object().GetComponents<SpringBone>();
    ASSERT_EQ(springs.size(), 2u);
    EXPECT_FALSE(springs.front()->IsEnabled());
}

TEST_F(SphereViewsTest, TheBombsSparksFollowTheEffectsAndTheWreckingBallsChainKeepsOutOfTheUICameras) {
    const auto bomb = manager.GetSphereView(Models::Bomb);
    bomb->SetActive(true);
    bomb->SetFXActive(true);
    RunFrames(2);
    ASSERT_EQ(bomb->PartsLoaded(), 3);
    const auto sparks =
        bomb->tirePart->GetTransform().FindDescendant("Sparks")->Object().GetComponent<Engine::ParticleSystem>();
    ASSERT_TRUE(sparks);
    RunSeconds(0.3f);
    EXPECT_TRUE(sparks->Object().IsActiveSelf());
    EXPECT_TRUE(sparks->IsEmitting());
    bomb->SetFXActive(false);
    EXPECT_FALSE(sparks->Object().IsActiveSelf()) << "at once";
    bomb->SetFXActive(true);
    // Stopped by hand so that any emission seen later can come only from the delayed burst that
    // switching the effects on has scheduled. It is still silent after 0.1 s and running after 0.3
    // s.
    sparks->Stop();
    RunSeconds(0.1f);
    EXPECT_FALSE(sparks->IsEmitting()) << "the burst waits";
    RunSeconds(0.2f);
    EXPECT_TRUE(sparks->IsEmitting());

    const auto wrecking = manager.GetSphereView(Models::WreckingBall);
    wrecking->SetActive(true);
    RunFrames(2);
    ASSERT_EQ(wrecking->PartsLoaded(), 3);
    const Engine::SceneObject& chain = wrecking->tirePart->GetTransform().FindDescendant("Chain")->Object();
    // The shown layer stands between the two hidden ones, so the chain has to come back and then
    // go again. Its own layer stays the same throughout, while the tire part it hangs from takes
    // each layer that is set.
    for (const auto& [layer, shown] : {std::pair{Layers::VessaSphereUIFinal, false},
                                       {Layers::VessaSphere, true},
                                       {Layers::VessaSphereUITransition, false}}) {
        wrecking->SetLayer(layer);
        EXPECT_EQ(chain.IsActiveSelf(), shown) << layer;
        EXPECT_EQ(chain.Layer(), Layers::SeparatePhysics) << layer;
        EXPECT_EQ(wrecking->tirePart->Layer(), layer);
    }
}
