/*
 * Checks the extras a level sets beside its road, then the wheels and lights of the slot machine.
 * The first three tests load a small course, switch an extra on through the level, compare it with
 * the place the level has marked, and hand its trigger collider back to the level, which is how a
 * touched extra is found and collected. The last two work on the machine's behaviour directly: a
 * prize is set first, since it picks the faces, then the wheels spin under simulated time or the
 * dimming is set by hand. Overrides read from the renderers show what would be drawn.
 */
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/machines/SlotsBehaviour.h"
#include "gameplay/pickups/CoinPot.h"
#include "gameplay/pickups/PickGameCards.h"
#include "gameplay/pickups/RVTicket.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

using Prize = SlotsPrize;

class RewardStopsTest : public CourseTest {
protected:
    /// A course with a pot and a machine, put down turned and away from the origin.
    Level& LoadTurned(const Quaternion& rotation) {
        // Pot and machine lie 3 m to either side of the road's middle and at different distances
        // along it, so a place that is swapped, mirrored or left unturned cannot pass for the
        // right one.
        Level& level = MakeCourse(
            "road 12 | put CoinPot at=4 x=-3 frame=road | put SlotMachine at=9 x=3 frame=road | put RVTicket at=6 "
            "frame=road");
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // so does not compile in a function that returns a reference.
        EXPECT_TRUE(LoadCourse(level, {30.0f, 5.0f, -20.0f}, rotation, false));
        return level;
    }

    static SlotsBehaviour& Slots(SlotMachine& machine) { return *machine.activeSlots; }

    // Reads the tint of one face from the second wheel's per-slot overrides, so results are to be
    // compared with WinningFace(1), not with the other wheels.
    static Color FaceTint(const SlotsBehaviour& slots, int face) {
        return slots.cylinder2->Overrides(face).GetColor("_Color");
    }
};

TEST_F(RewardStopsTest, ExtrasAreMadeOnceWhereTheLevelMarksThemAndTurnedWithItOnlyOnce) {
    const Quaternion turn = Math::Euler(0.0f, 90.0f, 0.0f);
    Level& level = LoadTurned(turn);
    ASSERT_TRUE(level.hasCoinPotLocation);
    ASSERT_TRUE(level.hasSlotMachineLocation);
    EXPECT_FALSE(level.HaveActiveCoinPot());
    // Must be set before the pot is switched on: the name and the material checked below both
    // follow from it.
    level.id = 48;  // wears the third of the pot's four looks

    level.SetActiveCoinPot(true);
    const Engine::Ref<CoinPot> pot = level.coinPot;
    ASSERT_TRUE(pot);
    // The stored location is in the level's own space, and this applies the level's move and
    // quarter turn once. A pot that was turned a second time would miss both checks that follow.
    const OrientedPoint expected = level.TransformOrientedPoint(level.coinPotLocation);
    EXPECT_THAT(pot->GetTransform().Position(), IsNear(expected.position, 1e-3f));
    // A quaternion and its negative are the same rotation, hence the absolute value. One extra
    // quarter turn would give cos 45°, about 0.71, instead of 1.
    EXPECT_NEAR(std::abs(glm::dot(pot->GetTransform().Rotation(), expected.rotation)), 1.0f, 1e-4f);
    EXPECT_EQ(pot->Object().Name(), "CoinPot - Level 48");
    EXPECT_EQ(pot->potRenderer->SharedMaterial(), pot->potMaterials[2]);

    // Off and on again reuses it; its trigger finds it, and a collected pot hides.
    level.SetActiveCoinPot(false);
    EXPECT_FALSE(level.HaveActiveCoinPot());
    level.SetActiveCoinPot(true);
    EXPECT_EQ(level.coinPot.Get(), pot.Get());
    EXPECT_EQ(level.GetCoinPot(pot->triggerCollider.Get()).Get(), pot.Get());
    EXPECT_FALSE(level.GetCoinPot(nullptr));
    // The level is given just the collider, as a touch would supply it, and has to work out which
    // pot it belongs to. Collecting also switches the trigger off, so the same pot cannot be
    // touched again.
    level.SetCoinPotCollected(pot->triggerCollider.Get());
    EXPECT_FALSE(level.HaveActiveCoinPot());
    EXPECT_FALSE(pot->triggerCollider->IsEnabled());

    // A ticket rises away when taken, and is back at its place when shown again.
    EXPECT_FALSE(level.GetRVTicket(nullptr));
    level.SetActiveRVTicket(true);
    const Engine::Ref<RVTicket> ticket = level.rvTicket;
    ASSERT_TRUE(ticket && level.HaveActiveRVTicket());
    level.CollectRVTicket(ticket->triggerCollider.Get());
    EXPECT_FALSE(ticket->triggerCollider->IsEnabled());
    // Long enough for the rise to finish; the inner ticket object is switched off at its end,
    // while the RVTicket that owns it stays and can be reset.
    RunSeconds(0.3f);
    EXPECT_FALSE(ticket->ticket->IsActiveSelf());
    ticket->Reset();
    EXPECT_TRUE(ticket->ticket->IsActiveSelf());
    // The rise moves the inner object under its parent, so being back in place means a local
    // position of zero, wherever the level stands.
    EXPECT_THAT(ticket->ticket->GetTransform().LocalPosition(), IsNear(Math::zero, 1e-5f));

    level.SetActiveSlotMachines(true);
    const Engine::Ref<SlotMachine> machine = level.GetActiveSlotMachine();
    ASSERT_TRUE(machine);
    EXPECT_EQ(level.GetSlotMachine(machine->triggerCollider.Get()).Get(), machine.Get());
    EXPECT_TRUE(machine->triggerCollider->IsEnabled());
}

TEST_F(RewardStopsTest, AStandOfCardsIsMadeOnceHidesAsCollectedAndFacesTheCameraWhileItWaits) {
    Level& level = MakeCourse("road 12 | put PickGameCards at=6 x=3 frame=road");
    ASSERT_TRUE(LoadCourse(level, {10.0f, 0.0f, 5.0f}, Math::Euler(0.0f, 90.0f, 0.0f), false));
    level.id = 7;
    Engine::SceneObject& camera = Build(R"({"position": [10, 3, -20]})");
    EXPECT_FALSE(level.HaveActivePickGameCards());
    // Called before any stand exists, so it must neither make one nor fail for want of one.
    level.SetActivePickGameCards(false, &camera.GetTransform());
    EXPECT_FALSE(level.pickGameCards) << "hiding makes nothing";

    level.SetActivePickGameCards(true, &camera.GetTransform());
    const Engine::Ref<PickGameCards> cards = level.pickGameCards;
    ASSERT_TRUE(cards && level.HaveActivePickGameCards());
    EXPECT_EQ(cards->Object().Name(), "PickGameCards - Level 7");
    EXPECT_THAT(cards->GetTransform().Position(),
                IsNear(level.TransformOrientedPoint(level.pickGameCardsLocation).position, 1e-3f));
    EXPECT_EQ(level.GetPickGameCards(cards->triggerCollider.Get()).Get(), cards.Get());
    EXPECT_FALSE(level.GetPickGameCards(nullptr));
    // The stand turns towards the camera as frames run, so its direction means nothing until some
    // have passed.
    RunFrames(2);
    const Vector3 toCamera = camera.GetTransform().Position() - cards->cardsContainer->Position();
    // The camera is 3 m up, but the stand turns about the vertical alone, so height is dropped
    // before comparing. A dot product of 0.99 allows about 8 degrees of error.
    EXPECT_GT(glm::dot(cards->cardsContainer->Forward(), Math::Normalized(Vector3(toCamera.x, 0, toCamera.z))), 0.99f);

    // Off marks them collected, which hides them; on again shows the same stand, its trigger on.
    level.SetActivePickGameCards(false, &camera.GetTransform());
    EXPECT_FALSE(level.HaveActivePickGameCards());
    EXPECT_TRUE(cards->isCollected);
    level.SetActivePickGameCards(true, &camera.GetTransform());
    // Collected is not final: switching on again must bring back the stand already made, not a
    // second one, and undo what collecting did to its trigger.
    EXPECT_EQ(level.pickGameCards.Get(), cards.Get());
    EXPECT_TRUE(cards->triggerCollider->IsEnabled());
    level.SetPickGameCardsCollected(cards->triggerCollider.Get());
    EXPECT_FALSE(level.HaveActivePickGameCards());
    EXPECT_FALSE(cards->triggerCollider->IsEnabled());
}

TEST_F(RewardStopsTest, TheStandOfAFirstCheckpointStandsOffTheRoadWithItsTriggerOverIt) {
    // The course puts no PickGameCards piece, so the stand's place has to come from the
    // checkpoint. Both spellings must give one, and the absolute values below leave open on which
    // side of the road it stands.
    for (const std::string_view checkpoint : {"checkpoint", "~checkpoint"}) {
        Level& level = MakeCourse(fmt::format("road 4 | {} | road 6", checkpoint));
        ASSERT_TRUE(LoadCourse(level));
        // No camera is given here, so a stand must also be made without anything to face.
        level.SetActivePickGameCards(true, nullptr);
        ASSERT_TRUE(level.pickGameCards) << checkpoint;
        // The road runs along z from the origin, 4.5 m wide.
        const float stand = level.pickGameCards->GetTransform().Position().x;
        const float trigger = level.pickGameCards->triggerCollider->GetTransform().Position().x;
        // Half of the 4.5 m road is 2.25 m: the stand must be beyond that edge, while its trigger
        // stays within it, where a player on the road can run into it.
        EXPECT_GT(std::abs(stand), 2.25f) << checkpoint;
        EXPECT_LT(std::abs(trigger), 2.25f) << checkpoint;
        // Clears the level away before the next pass builds its own, so that two courses never
        // overlap at the origin.
        Engine::Destroy(level.Object());
    }
}

TEST_F(RewardStopsTest, TheWheelsStartAFewFacesBeforeTheResultSpinOntoItAndDimAllButTheWinners) {
    SlotMachine& machine = *ResourceHandler::LoadSlotMachine();
    SlotsBehaviour& slots = Slots(machine);
    // Three different prizes, so a wheel that took its neighbour's result would stop on a face
    // with the wrong prize.
    const SlotsBehaviour::Prizes result{Prize::CoinsMany, Prize::Nothing, Prize::TicketsFew};
    slots.SetPrize(result);
    std::array<int, 3> starts{};
    for (int wheel = 0; wheel < 3; ++wheel) {
        const int finish = slots.WinningFace(wheel);
        // -1 stands for a prize that no face carries, and the face is used as an index just below,
        // so the test must stop here if there is none.
        ASSERT_GE(finish, 0);
        EXPECT_EQ(slots.wheelPrizes[static_cast<std::size_t>(finish)], result[static_cast<std::size_t>(wheel)]);
        // Counts faces from the finish up to the start on a wheel of eight; adding 8 keeps the
        // remainder from going negative. Start 1 and finish 6 give (1 - 6 + 8) % 8 = 3, the
        // shortest lead allowed.
        const int lead = (slots.StartFace(wheel) - finish + 8) % 8;
        EXPECT_GE(lead, 3);
        EXPECT_LE(lead, 5);
        starts[static_cast<std::size_t>(wheel)] = slots.StartFace(wheel);
    }
    // The same result keeps the faces that were chosen.
    slots.SetPrize(result);
    for (int wheel = 0; wheel < 3; ++wheel) EXPECT_EQ(slots.StartFace(wheel), starts[static_cast<std::size_t>(wheel)]);

    int completions = 0;
    slots.SetAction([&] { ++completions; });
    slots.StartSpinAni();
    // The two waits bracket the end of the spin: the callback must come after 2.6 s and by 2.75 s.
    RunSeconds(2.6f);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(completions, 1);
    for (int wheel = 0; wheel < 3; ++wheel) {
        // The angle is not wrapped: 1800 degrees are five whole turns, on top of the angle at
        // which the winning face is shown.
        EXPECT_NEAR(slots.WheelAngle(wheel), SlotsBehaviour::GetYAngleForFace(slots.WinningFace(wheel)) + 1800.0f,
                    0.01f);
    }
    // The dimming follows the spin, so it needs this further time to reach its full value.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(slots.Darken(), 1.0f);
    for (int face = 0; face < 8; ++face) {
        // Full dimming leaves a face at a fifth of its brightness, not black, and spares the
        // winner. The tint is the middle wheel's, hence wheel 1.
        const float expected = face == slots.WinningFace(1) ? 1.0f : 0.2f;
        EXPECT_NEAR(FaceTint(slots, face).r, expected, 1e-4f) << face;
    }
    EXPECT_FALSE(slots.topLight->Object().IsActiveSelf());
    // Neither the dimming nor the time since may call the action a second time.
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardStopsTest, DimmingAndScrollingTheLightsLeaveEachOthersValues) {
    SlotsBehaviour& slots = Slots(*ResourceHandler::LoadSlotMachine());
    // Dimming is set before the scrolling here and again after it further down, so both orders are
    // covered: a setter that replaced the whole set of overrides would lose the other's value.
    slots.SetDarken(0.75f);
    slots.SetBlueOffset(0.5f);
    slots.SetPinkOffset(-3.0f);
    for (const auto& [leds, offset] : {std::pair{slots.ledsBlue, 0.5f}, std::pair{slots.ledsPink, -3.0f}}) {
        // Dimming takes its amount straight off the brightness of the lights: 1 - 0.75 = 0.25.
        // They have no floor of 0.2 like the faces.
        EXPECT_NEAR(leds->Overrides().GetColor("_Color").r, 0.25f, 1e-4f);
        // In a _ST vector x and y are the tiling and z and w the offset, so w is the vertical
        // scroll.
        EXPECT_FLOAT_EQ(leds->Overrides().GetVector("_MainTex_ST").w, offset);
    }
    slots.SetDarken(0.0f);
    EXPECT_FLOAT_EQ(slots.ledsBlue->Overrides().GetVector("_MainTex_ST").w, 0.5f);
    EXPECT_NEAR(slots.ledsBlue->Overrides().GetColor("_Color").r, 1.0f, 1e-4f);
    // The top light goes out from half the dimming, and a prize that no face shows spares no face.
    slots.SetDarken(0.49f);
    EXPECT_TRUE(slots.topLight->Object().IsActiveSelf());
    slots.SetDarken(0.5f);
    EXPECT_FALSE(slots.topLight->Object().IsActiveSelf());
    // The faces must be replaced before SetPrize, which looks for the prize among them. With eight
    // times CoinsFew, RVTicket is nowhere and the winning face is -1.
    slots.wheelPrizes.assign(8, Prize::CoinsFew);
    slots.SetPrize({Prize::RVTicket, Prize::RVTicket, Prize::RVTicket});
    EXPECT_EQ(slots.WinningFace(1), -1);
    slots.SetDarken(1.0f);
    for (int face = 0; face < 8; ++face) EXPECT_NEAR(FaceTint(slots, face).r, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace Vessa
