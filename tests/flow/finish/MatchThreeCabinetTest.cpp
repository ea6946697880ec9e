/*
 * Instantiates the cabinet from its prefab and checks what a player would see of it: which part
 * lies in front of which, by the bounds of named objects, and the colour of a locker's light as it
 * opens and is hidden. The parts are found by name, so renaming one in the prefab breaks these
 * tests.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "flow/finish/UIMatchThreeItem.h"
#include "flow/finish/UIMatchThreeLocker.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class MatchThreeCabinetTest : public EngineTest {};

// A missing object fails the test by name, and a missing renderer gives empty bounds. Callers
// check for empty bounds before comparing, as these say nothing about where a part stands.
Engine::Bounds BoundsOf(const Engine::Transform& root, std::string_view name) {
    const auto found = root.FindDescendant(name);
    EXPECT_TRUE(found) << name;
    const auto renderer = found ? found->Object().GetComponent<Engine::Renderer>() : nullptr;
    return renderer ? renderer->WorldBounds() : Engine::Bounds{};
}

// The camera looks along +z at the cabinet: what stands nearer has the smaller z.
TEST_F(MatchThreeCabinetTest, AnOpenLockersItemShowsItsKindsDiscInFrontOfTheLockersBack) {
    Engine::Transform& rig = Engine::Instantiate("Prefabs/_UI/Finish/MatchThreeCabinet").GetTransform();
    const auto locker = rig.FindDescendant("Locker")->Object().GetComponent<UIMatchThreeLocker>();
    Engine::SceneObject& itemObject = rig.FindDescendant("Item")->Object();
    const auto item = itemObject.GetComponent<UIMatchThreeItem>();
    ASSERT_TRUE(locker && item);
    item->SetActivePrize(MatchThreeUserData::PrizeType::tickets);
    item->ShowHighlight(true);
    locker->SetActiveItem(item);
    locker->SetUnlocked(true, false);
    RunFrames();

    const Engine::Bounds frame = BoundsOf(locker->GetTransform(), "Frame");
    const Engine::Bounds disc = BoundsOf(itemObject.GetTransform(), "Glow");
    ASSERT_FALSE(frame.IsEmpty());
    ASSERT_FALSE(disc.IsEmpty());
    // min.z is the face nearest to the camera. With the check on the ticket below, the order from
    // the front is ticket, disc, frame.
    EXPECT_LT(disc.min.z, frame.min.z);
    // Wider than the model, so that a ring of the kind's colour shows round it.
    const Engine::Bounds ticket = BoundsOf(itemObject.GetTransform(), "Ticket");
    EXPECT_GT(disc.Size().y, ticket.Size().y);
    EXPECT_LT(ticket.min.z, disc.min.z);
}

TEST_F(MatchThreeCabinetTest, EveryLockersLightIsOffUntilItOpensAndOnOnceOpen) {
    Engine::Transform& rig = Engine::Instantiate("Prefabs/_UI/Finish/MatchThreeCabinet").GetTransform();
    const auto locker = rig.FindDescendant("Locker")->Object().GetComponent<UIMatchThreeLocker>();
    // Stored inactive; the screen shows it on its first visit.
    rig.Object().SetActive(true);
    const auto light = locker->GetTransform().FindDescendant("Led")->Object().GetComponent<Engine::Renderer>();
    // Asks for the material at each call, so one lambda shows the colour before and after a
    // change.
    const auto colour = [&] { return light->OwnMaterial()->GetColor("_Color"); };
    EXPECT_EQ(colour(), Color::Hex(0x5A4A9A));
    locker->SetUnlocked(true, false);
    EXPECT_EQ(colour(), Color::Hex(0x6FE07A));
    // Hiding the locker is enough to put its light back to the closed colour, with no call to lock
    // it.
    locker->Object().SetActive(false);
    EXPECT_EQ(colour(), Color::Hex(0x5A4A9A));
}

}  // namespace
}  // namespace Vessa
