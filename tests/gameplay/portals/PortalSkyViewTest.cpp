/*
 * Opens finish gates as portals in front of a game camera, runs whole frames and checks what each
 * window then wears and which sky draws into it. Opening a gate requests a world, a later frame
 * binds its sky to the window, and closing the gate puts the window's first material back. Gates
 * compete for one shared 3D view slot, and a gate without it falls back to a flat sky. The static
 * switches in SkySettings choose between the 3D, flat and legacy camera paths, and the tests flip
 * them between frames. World "20" is the one on show at the start, so a portal to another world
 * has something new to show.
 */
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyRenderer.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/portals/PortalSkyView.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

/// A finish gate that opens as a portal, seen from a game camera in a bonus world.
class PortalSkyViewTest : public EngineTest {
protected:
    // The veil is read before any gate opens, since an open portal replaces the window's
    // materials. Tests that close the gate compare against this saved one.
    PortalSkyViewTest() {
        camera = Build(R"({ "name": "GameCamera", "position": [0, 3, -20], "Camera": {} })").GetComponent<Camera>();
        setter.SetGameDetails(camera, nullptr);
        setter.SetUpEnvironment("20");
        setter.RefreshEnvironmentFX(nullptr, camera);
        gate = ResourceHandler::GetFinishGate();
        window = WindowOf(*gate);
        veil = window->SharedMaterial();
    }
    // The switches are static and would carry over into the next test, so a test may change them
    // freely without restoring them itself.
    ~PortalSkyViewTest() override { SkySettings::Reset(); }

    // The gate must have this child path with a renderer on it, because the result of Find is used
    // without a check.
    static Ref<Renderer> WindowOf(FinishGate& finish) {
        return finish.GetTransform().Find("PortalArch/Window")->Object().GetComponent<Renderer>();
    }
    // An open sky window has two materials: the one holding the picture, which SharedMaterial()
    // returns, and the overlay. A window with the overlay alone, or with the legacy portal shader,
    // has one.
    static bool WearsWindow(const Renderer& renderer) { return renderer.SharedMaterials().size() == 2; }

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
    ASSERT_TRUE(WearsWindow(*window));
    const auto* texture = dynamic_cast<const RenderTexture*>(window->SharedMaterial()->MainTexture().get());
    ASSERT_TRUE(texture);
    // Depth tells the two kinds of sky apart: a 3D view needs a texture with depth, a flat sky
    // gets one without.
    EXPECT_TRUE(texture->HasDepth());

    // In its own world the window would show nothing new: the overlay alone, and nothing drawn.
    setter.SetUpEnvironment("Default");
    RunFrames(1);
    EXPECT_EQ(window->SharedMaterials().size(), 1U);
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());

    // A gate that is a gate again wears its veil, and its sky goes.
    setter.SetUpEnvironment("20");
    RunFrames(1);
    EXPECT_TRUE(WearsWindow(*window));
    // No frame runs between closing and the checks, so the veil must return and the slot be freed
    // inside this call.
    gate->SetActivePortal(false, {});
    EXPECT_EQ(window->SharedMaterials(), Renderer::Materials{veil});
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());
}

TEST_F(PortalSkyViewTest, AnotherWorldLoadsInTheBackgroundWhileTheOneOnShowIsAtHand) {
    gate->SetActivePortal(true, "Space");
    // The environment is still null right after opening, and one frame later it is there. Code
    // that uses GateEnvironment() must expect null in between.
    EXPECT_FALSE(gate->GateEnvironment());
    RunFrames(1);
    ASSERT_TRUE(gate->GateEnvironment());
    EXPECT_EQ(gate->GateEnvironment()->ID(), "Space");
    gate->SetActivePortal(false, {});
    // "20" is already on show, so the gate must take the setter's own object at once, with no
    // frame to wait for and no second copy.
    gate->SetActivePortal(true, "20");
    EXPECT_EQ(gate->GateEnvironment().get(), setter.CurrentEnvironment());
}

TEST_F(PortalSkyViewTest, TheLegacySwitchDrawsTheWindowWithTheGatesOwnCameraAndBackWithinAFrame) {
    gate->SetActivePortal(true, "Default");
    RunFrames(1);
    ASSERT_TRUE(WearsWindow(*window));
    // The legacy camera's object exists but is inactive while the sky view is in use. The
    // reference is kept through the test, so switching paths must reuse this camera and not
    // replace it.
    const Camera& legacy = *gate->GetTransform().Find("PortalCamera")->Object().GetComponent<Camera>();
    EXPECT_FALSE(legacy.Object().IsActiveSelf());

    SkySettings::LegacyPortalCameras = true;
    RunFrames(1);
    ASSERT_EQ(window->SharedMaterials().size(), 1U);
    EXPECT_EQ(window->SharedMaterial()->shader, "Unlit/PortalShader");
    EXPECT_EQ(window->SharedMaterial()->MainTexture(), legacy.targetTexture);
    EXPECT_TRUE(legacy.Object().IsActiveSelf());
    ASSERT_TRUE(legacy.targetTexture);
    EXPECT_EQ(legacy.clearMode, Camera::ClearMode::Skybox);
    // The window moves to a layer that this camera leaves out. Otherwise the camera would draw the
    // window into the very texture the window shows.
    EXPECT_FALSE(legacy.cullingMask.Contains(Layers::PortalWindow));
    EXPECT_EQ(window->Object().Layer(), Layers::PortalWindow);
    EXPECT_LT(legacy.depth, camera->depth);
    EXPECT_EQ(legacy.GetComponent<Skybox>()->material, ResourceHandler::LoadEnvironment("Default")->skybox);
    // It stands where the game camera does.
    camera->GetTransform().SetPosition({1, 4, -18});
    RunFrames(1);
    EXPECT_THAT(legacy.GetTransform().Position(), IsNear(Vector3(1, 4, -18), 1e-5f));

    // Back on the sky view, the world comes in the background again, and the window wears it a frame later.
    SkySettings::LegacyPortalCameras = false;
    RunFrames(2);
    EXPECT_TRUE(WearsWindow(*window));
    EXPECT_FALSE(legacy.Object().IsActiveSelf());
    EXPECT_FALSE(legacy.targetTexture);
    // Leaving the legacy path must undo what it set up: the camera's object is off, its target
    // texture is let go and the window is off the portal layer.
    EXPECT_NE(window->Object().Layer(), Layers::PortalWindow);
    gate->SetActivePortal(false, {});
    EXPECT_EQ(window->SharedMaterials(), Renderer::Materials{veil});
}

TEST_F(PortalSkyViewTest, TheWorldsPortalSuspendsTheGatesWindow) {
    gate->SetActivePortal(true, "Space");
    RunFrames(1);
    ASSERT_TRUE(WearsWindow(*window));
    gate->SetActiveWorldsPortal(true, Color::Hex(0xFFB21E));
    RunFrames(1);
    EXPECT_FALSE(WearsWindow(*window));
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());
    // The portal to "Space" was never closed, so its window must come back a frame after the
    // worlds portal ends, without another SetActivePortal.
    gate->SetActiveWorldsPortal(false, Color::Hex(0xFFB21E));
    RunFrames(1);
    EXPECT_TRUE(WearsWindow(*window));
}

// There is one view for 3D skies; a second window on screen shows its world's flat sky, into a texture without depth.
TEST_F(PortalSkyViewTest, ASecondWindowShowsTheFlatSkyAndTakesTheViewWhenItIsFree) {
    gate->SetActivePortal(true, "Default");
    const Ref<FinishGate> second = ResourceHandler::GetFinishGate();
    // Eight units to the side keeps the two windows from standing in the same place while both are
    // in the camera's view.
    second->GetTransform().SetPosition({8, 0, 0});
    second->SetActivePortal(true, "City");
    RunFrames(1);
    const Ref<Renderer> secondWindow = WindowOf(*second);
    ASSERT_TRUE(WearsWindow(*window) && WearsWindow(*secondWindow));
    const SkyRenderer* first = gate->GetTransform().Find("Sky.Gate")->Object().GetComponent<SkyRenderer>();
    const SkyRenderer* other = second->GetTransform().Find("Sky.Gate")->Object().GetComponent<SkyRenderer>();
    ASSERT_TRUE(first && other);
    // The gate opened first holds the slot, so "Default" is in 3D and "City" has to be flat.
    EXPECT_TRUE(first->Is3D());
    EXPECT_FALSE(other->Is3D());
    EXPECT_TRUE(other->IsFlat());
    const auto* flatTexture = dynamic_cast<const RenderTexture*>(secondWindow->SharedMaterial()->MainTexture().get());
    ASSERT_TRUE(flatTexture);
    EXPECT_FALSE(flatTexture->HasDepth());
    EXPECT_EQ(other->FlatCamera()->targetTexture.get(), flatTexture);
    EXPECT_EQ(other->FlatCamera()->depth, camera->depth - SkyRenderer::TextureDepthOffset);

    // The first gate closes; the second binds its 3D sky at the next tick.
    gate->SetActivePortal(false, {});
    // Closing frees the slot at once, but the other sky looks for it in its own tick, hence the
    // frame.
    RunFrames(1);
    EXPECT_TRUE(other->Is3D());
    EXPECT_FALSE(other->IsFlat());
    EXPECT_EQ(SkyboxManager::ViewSlotOwner()->SourceEnvironment()->ID(), "City");
}

TEST_F(PortalSkyViewTest, WithoutPortal3DSkiesTheWindowIsFlatAndItDrawsOnlyWhileOnScreen) {
    // Set before the gate opens, so the sky never binds to the 3D slot, even though that slot is
    // free.
    SkySettings::Allow3DPortals = false;
    gate->SetActivePortal(true, "Default");
    RunFrames(1);
    const SkyRenderer* sky = gate->GetTransform().Find("Sky.Gate")->Object().GetComponent<SkyRenderer>();
    ASSERT_TRUE(sky);
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());
    EXPECT_TRUE(sky->IsFlat());
    // A cast to a reference throws if the texture is of another type, so this line also checks the
    // type.
    EXPECT_FALSE(dynamic_cast<const RenderTexture&>(*window->SharedMaterial()->MainTexture()).HasDepth());

    // Turned away, the window keeps its last picture and nothing draws into it.
    camera->GetTransform().SetEulerAngles({0, 180, 0});
    RunFrames(2);
    EXPECT_FALSE(sky->Visible());
    // IsFlat() is false here although the sky has not become 3D. It tells whether the flat sky is
    // drawing now, not which kind was chosen.
    EXPECT_FALSE(sky->IsFlat());
    camera->GetTransform().SetEulerAngles({0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(sky->IsFlat());
}

TEST_F(PortalSkyViewTest, NearerWindowsDrawLaterAndTheTextureFollowsTheScale) {
    // Here the view is used without a gate. Begin gives it the camera, and each Tick updates the
    // queue and the texture from the camera's place and the settings of that moment.
    PortalSkyView view("Test", nullptr, {window});
    const auto destination = ResourceHandler::LoadEnvironment("Neon");
    view.Begin(*camera);
    view.Tick(destination, true);
    const int far = view.WindowQueue();
    // From z = -20 the queue is 1500 - 20 = 1480. From z = -5 it has to be higher, so that a
    // nearer window draws over a farther one.
    EXPECT_EQ(far, 1500 - 20);
    const int width = view.Texture()->Width();
    camera->GetTransform().SetPosition({0, 3, -5});
    SkySettings::PortalTextureScale = 0.25f;
    view.Tick(destination, true);
    EXPECT_GT(view.WindowQueue(), far);
    const int half = width / 2;
    // The width may be off by one because of rounding: 541 halves to 270 in whole numbers.
    EXPECT_NEAR(view.Texture()->Width(), half, 1);
    view.Destroy();
    // Used directly, the view leaves its window bare. In the gate tests the veil is back once the
    // portal closes.
    EXPECT_TRUE(window->SharedMaterials().empty());
}

}  // namespace
}  // namespace Vessa
