/*
 * Checks the window of a finish gate that opens onto another world's sky. Opening the portal with
 * a world's id makes that world's sky the owner of the single view slot, and the window shows it
 * through a material of its own. The window goes dark, and the slot is freed, while the shown
 * world is the current one or the worlds' portal is active. Changes are followed by a frame where
 * the gate has to notice them by itself.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/SkyboxManager.h"
#include "gameplay/level/FinishGate.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

/// A finish gate that opens as a portal, seen from a game camera in a bonus world.
class PortalSkyViewTest : public EngineTest {
protected:
    // World "20" is set up first so that the portals opened below lead somewhere else. The veil is
    // taken before a portal opens, since opening one puts another material on the window.
    PortalSkyViewTest() {
        camera = Build(R"({ "name": "GameCamera", "Camera": {} })").GetComponent<Camera>();
        setter.SetGameDetails(camera, nullptr);
        setter.SetUpEnvironment("20");
        setter.RefreshEnvironmentFX(nullptr, camera);
        gate = ResourceHandler::GetFinishGate();
        window = gate->GetTransform().Find("PortalArch/Window")->Object().GetComponent<Renderer>();
        veil = window->SharedMaterial();
    }

    EnvironmentSetter& setter = EnvironmentSetter::instance();
    Ref<Camera> camera;
    Ref<FinishGate> gate;
    Ref<Renderer> window;
    Asset<Material> veil;
};

TEST_F(PortalSkyViewTest, AGatePortalShowsTheOtherWorldsSkyUntilThatWorldIsOnShow) {
    gate->SetActivePortal(true, "Default");
    RunFrames(1);
    const SkyboxManager* view = SkyboxManager::ViewSlotOwner();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->SourceEnvironment()->ID(), "Default");
    EXPECT_TRUE(window->Object().IsActiveInHierarchy());
    // The window wears a different material rather than a changed veil, so the veil can be put
    // back untouched later.
    EXPECT_NE(window->SharedMaterial(), veil);
    EXPECT_TRUE(window->SharedMaterial()->GetTexture("_MainTex"));

    // In its own world the window would show nothing new.
    setter.SetUpEnvironment("Default");
    RunFrames(1);
    // The window's own active flag is checked, as the gate switches off the window object and not
    // a parent of it.
    EXPECT_FALSE(window->Object().IsActiveSelf());
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());

    // A gate that is a gate again wears its veil, and its sky goes.
    setter.SetUpEnvironment("20");
    // Back in world "20" the portal has something to show again. This frame lets the window resume
    // before the gate is closed.
    RunFrames(1);
    gate->SetActivePortal(false, {});
    // Closing acts at once: the veil is back and the slot is free without a frame being run.
    EXPECT_EQ(window->SharedMaterial(), veil);
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());
}

TEST_F(PortalSkyViewTest, TheWorldsPortalSuspendsTheGatesWindow) {
    gate->SetActivePortal(true, "Space");
    RunFrames(1);
    ASSERT_TRUE(window->Object().IsActiveInHierarchy());
    gate->SetActiveWorldsPortal(true, Color::Hex(0xFFB21E));
    RunFrames(1);
    EXPECT_FALSE(window->Object().IsActiveSelf());
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());
    gate->SetActiveWorldsPortal(false, Color::Hex(0xFFB21E));
    RunFrames(1);
    // The portal to Space was suspended, not closed, so the window returns by itself without a
    // second SetActivePortal.
    EXPECT_TRUE(window->Object().IsActiveSelf());
}

}  // namespace
}  // namespace Vessa
