/*
 * Moves a game camera along z past a portal and watches which world the shared EnvironmentSetter
 * holds, what the window shows and which crossing events arrive. The fixture sets up the default
 * world, activates the portal between it and a second one, and logs each crossing as +1 or back as
 * -1. Tests then place the camera and run a frame, since the portal reacts when frames run, not
 * when the camera is moved. Two ways of drawing the window are covered, chosen by a global flag.
 */
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/environment/weather/FXSnowing.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

/// A portal at z = 10 between the default world and space, and a game camera that is moved along z.
class EnvironmentPortalTest : public EngineTest {
protected:
    // The default world is set up before the portal is activated, so side 0 can take the world
    // already on show. The two frames at the end give the other world time to load, so tests begin
    // with both at hand.
    EnvironmentPortalTest() {
        camera = Build(R"({ "name": "GameCamera", "Camera": {} })").GetComponent<Camera>();
        setter.SetGameDetails(camera, nullptr);
        setter.SetUpEnvironment("Default");
        setter.RefreshEnvironmentFX(nullptr, camera);
        portal = ResourceHandler::GetEnvironmentPortal();
        portal->GetTransform().SetPosition({0, 0, 10});
        portal->Activate("Default", "Space");
        EnvironmentPortal::OnEnvironmentChanged.Add(*this, [this](EnvironmentPortal&) { crossings.push_back(+1); });
        EnvironmentPortal::OnEnvironmentChangedBack.Add(*this, [this](EnvironmentPortal&) { crossings.push_back(-1); });
        RunFrames(2);
    }

    // The camera jumps straight to z and one frame runs, so the portal sees the end points of a
    // move and nothing between. Called with the z it already has, it just runs a frame.
    void MoveTo(float z) {
        camera->GetTransform().SetPosition({0, 1, z});
        RunFrames(1);
    }

    /// Starts the portal afresh between these worlds.
    void Reactivate(std::string_view id0, std::string_view id1) {
        portal->Deactivate();
        portal->Activate(id0, id1);
    }
    [[nodiscard]] Camera& LegacyCamera(int side) const {
        return *portal->GetTransform()
                    .Find(side == 0 ? "CameraTracker/Camera0" : "CameraTracker/Camera1")
                    ->Object()
                    .GetComponent<Camera>();
    }
    // With no first material the caller's comparison fails, and nothing is read through an empty
    // reference.
    [[nodiscard]] std::string WindowShader() const {
        const auto& materials =
            portal->GetTransform().Find("Front")->Object().GetComponent<Renderer>()->SharedMaterials();
        return materials.empty() || !materials[0] ? "" : materials[0]->shader;
    }

    EnvironmentSetter& setter = EnvironmentSetter::instance();
    Ref<Camera> camera;
    Ref<EnvironmentPortal> portal;
    std::vector<int> crossings;
};

TEST_F(EnvironmentPortalTest, TheWindowShowsTheOtherWorldAndACrossingMakesNothingNew) {
    MoveTo(5);
    const Ref<SceneObject> front = portal->GetTransform().Find("Front")->Object();
    EXPECT_TRUE(front->IsActiveSelf());
    // Counted once the window is up, so objects made for the window itself are already included
    // and a later rise would come from the crossing.
    const int objects = Scene::ObjectCount();

    // The portal stands at 10, so the switch comes a little before its plane, while the camera is
    // still in front.
    MoveTo(9.6f);
    EXPECT_EQ(setter.EnvironmentID(), "Space");
    EXPECT_EQ(setter.MainSky()->Role(), SkyboxManager::BindRole::Main);
    EXPECT_EQ(setter.MainSky()->SourceEnvironment()->ID(), "Space");
    // The sky that was the window's now clears with the scene's sky, not with the window's own.
    EXPECT_FALSE(setter.MainSky()->SkyboxCamera->GetComponent<Skybox>()->IsEnabled());
    EXPECT_EQ(RenderSettings::Current().fogColor, ResourceHandler::LoadEnvironment("Space")->fogColor);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_THAT(crossings, testing::ElementsAre(1));

    // Looking back from beyond, the window shows the default world, whose sky waited in the portal.
    MoveTo(14);
    EXPECT_TRUE(portal->GetTransform().Find("Back")->Object().IsActiveSelf());
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(EnvironmentPortalTest, BetweenTheSwitchPlanesTheLastChoiceHoldsAndGoingBackSwitchesBack) {
    // The switch planes lie between 9.4 and 9.6 and between 10.4 and 10.6. Entering the band
    // between them switches to the world on the far side, and moving about inside changes nothing.
    // So 10.2 gives Space when reached from 5 by way of 9.6, but Default when reached from 11.
    // Coming out at 10.6 after entering from that same side brings Space back.
    const std::vector<std::pair<float, std::string>> path{
        {5, "Default"},     {9.6f, "Space"},   {10.2f, "Space"},   {9.8f, "Space"},  {9.4f, "Default"}, {11, "Space"},
        {10.2f, "Default"}, {9.6f, "Default"}, {10.4f, "Default"}, {10.6f, "Space"}, {10.4f, "Default"}};
    for (const auto& [z, expected] : path) {
        MoveTo(z);
        EXPECT_EQ(setter.EnvironmentID(), expected) << "at z = " << z;
    }
    // Eleven moves make six switches, in strict turns; the other five hold the world already
    // chosen.
    EXPECT_THAT(crossings, testing::ElementsAre(1, -1, 1, -1, 1, -1));
}

TEST_F(EnvironmentPortalTest, AJumpRightThroughSwitchesOnceAndEqualWorldsNeverSwitch) {
    MoveTo(0);
    // One frame carries the camera from before both planes to beyond them, never seen between. The
    // extra step to 21 shows that the switch isn't made a second time.
    MoveTo(20);
    MoveTo(21);
    EXPECT_EQ(setter.EnvironmentID(), "Space");
    EXPECT_THAT(crossings, testing::ElementsAre(1));

    portal->Deactivate();
    portal->Activate("Space", "Space");
    MoveTo(0);
    MoveTo(20);
    EXPECT_EQ(setter.EnvironmentID(), "Space");
    // Still the single entry from the first jump: the second, between equal worlds, has added
    // none.
    EXPECT_THAT(crossings, testing::ElementsAre(1));
}

TEST_F(EnvironmentPortalTest, ItsWorldsAreTheOnesAtHandOrLoadByTheNextFrame) {
    // The world on show is the setter's own.
    EXPECT_EQ(portal->LoadedEnvironment(0).get(), setter.CurrentEnvironment());
    ASSERT_TRUE(portal->LoadedEnvironment(1));

    Reactivate("Default", "Western");
    // Straight after activation a world that isn't at hand is still null, so code using it has to
    // allow for that until a frame has run.
    EXPECT_FALSE(portal->LoadedEnvironment(1));
    RunFrames(1);
    ASSERT_TRUE(portal->LoadedEnvironment(1));
    EXPECT_EQ(portal->LoadedEnvironment(1)->ID(), "Western");

    // After a preload, and for the legacy window, both are there at once.
    portal->Deactivate();
    portal->PreloadSky("Western");
    portal->Activate("City", "Western");
    EXPECT_TRUE(portal->LoadedEnvironment(0) && portal->LoadedEnvironment(1));
    // The flag is global and outlives the portal, so it is set before the activation that reads it
    // and put back afterwards for the tests that follow.
    SkySettings::LegacyPortalCameras = true;
    Reactivate("Default", "Neon");
    EXPECT_TRUE(portal->LoadedEnvironment(1));
    SkySettings::LegacyPortalCameras = false;
}

TEST_F(EnvironmentPortalTest, TheLegacyCamerasDrawTheOtherWorldAndTheSwitchRebuildsTheWindowWithinAFrame) {
    MoveTo(5);
    EXPECT_EQ(WindowShader(), "PortalWindow");
    EXPECT_FALSE(LegacyCamera(1).Object().IsActiveSelf());

    SkySettings::LegacyPortalCameras = true;
    // The camera stays where it was; this frame is there for the portal to notice the changed flag
    // and rebuild its window.
    MoveTo(5);
    EXPECT_EQ(WindowShader(), "Unlit/PortalShader");
    // Before the portal the camera of the world ahead draws, from where the game camera stands, under that world's sky.
    const Camera& ahead = LegacyCamera(1);
    EXPECT_TRUE(ahead.Object().IsActiveSelf());
    EXPECT_FALSE(LegacyCamera(0).Object().IsActiveSelf());
    EXPECT_THAT(ahead.GetTransform().Position(), IsNear(Vector3(0, 1, 5), 1e-5f));
    EXPECT_EQ(ahead.GetComponent<Skybox>()->material, ResourceHandler::LoadEnvironment("Space")->skybox);
    ASSERT_TRUE(ahead.targetTexture);
    EXPECT_EQ(ahead.clearMode, Camera::ClearMode::Skybox);
    // The window's own layer is left out, so this camera doesn't draw the surface that its picture
    // is shown on.
    EXPECT_FALSE(ahead.cullingMask.Contains(Layers::PortalWindow));
    EXPECT_LT(ahead.depth, camera->depth);

    MoveTo(14);
    EXPECT_EQ(setter.EnvironmentID(), "Space");
    EXPECT_TRUE(LegacyCamera(0).Object().IsActiveSelf());
    EXPECT_FALSE(LegacyCamera(1).Object().IsActiveSelf());

    SkySettings::LegacyPortalCameras = false;
    MoveTo(14);
    EXPECT_EQ(WindowShader(), "PortalWindow");
    for (const int side : {0, 1}) {
        EXPECT_FALSE(LegacyCamera(side).Object().IsActiveSelf());
        // Going back to the other window also lets go of the textures, on both sides, not just the
        // one that was drawing last.
        EXPECT_FALSE(LegacyCamera(side).targetTexture);
    }
}

TEST_F(EnvironmentPortalTest, ACrossingLeavesTheWeatherToTheNextRefreshOfTheEffects) {
    Reactivate("Default", "806");
    MoveTo(5);
    // From 5 to 11 passes both switch planes in one frame, so the world has changed by the next
    // line while its snow has not yet been made.
    MoveTo(11);
    EXPECT_TRUE(setter.IsXmassEnvironment());
    EXPECT_FALSE(Scene::FindComponent<FXSnowing>());
    setter.RefreshEnvironmentFX();
    EXPECT_TRUE(Scene::FindComponent<FXSnowing>());
}

}  // namespace
}  // namespace Vessa
