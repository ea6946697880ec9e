/*
 * Drives the shared environment setter through changes of world and checks what reaches the render
 * settings, the game camera, the skies and the weather. SetUpEnvironment applies a world's look at
 * once, while RefreshEnvironmentFX brings in the first sky and the weather, so the tests that look
 * at those call the two in that order. Frames are run in between where something has to follow the
 * camera or be destroyed first. A Ref that turns false is how the tests see that an object is
 * gone.
 */
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Profiler.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkyRenderer.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/environment/weather/FXBubbles.h"
#include "gameplay/environment/weather/FXSnowing.h"
#include "gameplay/environment/weather/FXSun.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class EnvironmentSetterTest : public EngineTest {
protected:
    // The setter learns its camera before a test sets up a world, because skies are bound to that
    // camera. The listener records each announced id in order, so a test can check how many events
    // were raised as well as which.
    EnvironmentSetterTest() {
        camera = Build(R"({ "name": "GameCamera", "Camera": {} })").GetComponent<Camera>();
        setter.SetGameDetails(camera, nullptr);
        EnvironmentSetter::OnEnvironmentChanged.Add(*this, [this](const std::string& id) { changes.push_back(id); });
    }
    // Allow3DMain is static and one test switches it off, so the settings are put back here rather
    // than left for the test that follows.
    ~EnvironmentSetterTest() override { SkySettings::Reset(); }

    EnvironmentSetter& setter = EnvironmentSetter::instance();
    Ref<Camera> camera;
    std::vector<std::string> changes;
};

TEST_F(EnvironmentSetterTest, EveryWorldAndSeasonHasASkyAndFarScenery) {
    for (const std::string id :
         {"Default", "City", "Blocks", "Pirate", "Circus", "Neon", "Space", "Toilet", "Western", "11",  "12",
          "13",      "14",   "15",     "16",     "17",     "18",   "19",    "20",     "806",     "810", "811"}) {
        // Numbered worlds are looked up by string as well, so "11" takes the same path as "City".
        // The id is streamed into each check to name the world that fails.
        const auto environment = ResourceHandler::LoadEnvironment(id);
        ASSERT_TRUE(environment) << id;
        EXPECT_EQ(environment->ID(), id);
        EXPECT_TRUE(environment->GetSkyboxTexture()) << id;
        // Asserted rather than expected, since the next statement goes through the template to
        // reach its root object.
        ASSERT_TRUE(environment->skyboxManagerTemplate) << id;
        const Ref<SkyboxManager> sky = environment->skyboxManagerTemplate->Root().GetComponent<SkyboxManager>();
        ASSERT_TRUE(sky) << id;
        EXPECT_TRUE(sky->SkyboxCamera) << id;
    }
}

TEST_F(EnvironmentSetterTest, AWorldGivesItsLookAndItsSkyDrawsBehindTheGameCamera) {
    setter.SetUpEnvironment("Neon");
    setter.RefreshEnvironmentFX(nullptr, camera);
    const auto neon = ResourceHandler::LoadEnvironment("Neon");
    const RenderSettings& settings = RenderSettings::Current();
    EXPECT_EQ(settings.fogColor, neon->fogColor);
    EXPECT_EQ(settings.ambientLight, neon->ambientColor);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(setter.mainLight().color, neon->lightColor);
    EXPECT_EQ(setter.mainLight().shadowStrength, Environment::shadowStrength);
    // Setting up and refreshing together raise a single event, so the refresh announces nothing of
    // its own.
    EXPECT_THAT(changes, testing::ElementsAre("Neon"));

    ASSERT_TRUE(setter.MainSky());
    EXPECT_EQ(setter.MainSky()->Role(), SkyboxManager::BindRole::Main);
    // The sky is drawn first by its own camera. The game camera must then clear depth alone, or it
    // would wipe the sky's picture.
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Depth);
    RunFrames(2);
    const Ref<Camera> skyCamera = setter.MainSky()->SkyboxCamera;
    EXPECT_EQ(skyCamera->GetTransform().Rotation(), camera->GetTransform().Rotation());

    // Another world replaces the sky; the game camera's own clearing comes back only while none is bound.
    const Ref<SkyboxManager> neonSky = setter.MainSky();
    setter.SetUpEnvironment("Western");
    // No refresh is needed here: with a sky already bound, SetUpEnvironment replaces it by itself.
    // The frame gives the old sky time to be destroyed.
    RunFrames(1);
    EXPECT_FALSE(neonSky);
    EXPECT_EQ(setter.MainSky()->Role(), SkyboxManager::BindRole::Main);
    setter.MainSky()->Unbind();
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Skybox);
}

TEST_F(EnvironmentSetterTest, TheSameWorldKeepsItsSkyAndStartsItsFollowAfresh) {
    setter.SetUpEnvironment("City");
    setter.RefreshEnvironmentFX(nullptr, camera);
    RunFrames(1);
    const Ref<SkyboxManager> sky = setter.MainSky();
    // The sky follows a share of the camera's climb from where the follow began: 40 units up with
    // a verticalFollow of 0.1 would give an offset of 4.
    camera->GetTransform().SetPosition({0, 40, 0});
    RunFrames(1);
    EXPECT_NEAR(sky->VerticalOffset(), 40 * sky->verticalFollow, 0.01f);

    setter.SetUpEnvironment("City");
    // The same object is kept, but its offset drops to zero at once, before a frame has run.
    EXPECT_EQ(setter.MainSky(), sky.Get());
    EXPECT_EQ(sky->VerticalOffset(), 0);
    RunFrames(1);
    // The camera still stands at 40. Had the old starting height been kept, this frame would have
    // brought the offset back to 40 * verticalFollow, so zero shows that the follow now starts
    // from the present height.
    EXPECT_EQ(sky->VerticalOffset(), 0);
}

TEST_F(EnvironmentSetterTest, ACrossingHandsTheOutgoingSkyBackAndTheNextRefreshMakesOne) {
    setter.SetUpEnvironment("City");
    setter.RefreshEnvironmentFX(nullptr, camera);
    const Ref<SkyboxManager> city = setter.MainSky();

    // Space's sky was not made ahead: the city's goes back, and the main sky waits for the refresh.
    Ref<SkyboxManager> returned;
    // This overload takes a sky made ahead, here none, and hands the outgoing one back through its
    // last argument. Unlike the overload that takes an id, it leaves the main sky empty instead of
    // making one.
    setter.SetUpEnvironment(ResourceHandler::LoadEnvironment("Space"), nullptr, returned);
    EXPECT_EQ(returned, city);
    EXPECT_EQ(city->Role(), SkyboxManager::BindRole::None);
    EXPECT_FALSE(setter.MainSky());
    EXPECT_THAT(changes, testing::ElementsAre("City", "Space"));
    // Called without arguments, the refresh still has the camera that it was given before.
    setter.RefreshEnvironmentFX();
    ASSERT_TRUE(setter.MainSky());
    EXPECT_EQ(setter.MainSky()->SourceEnvironment()->ID(), "Space");

    // A sky handed in for the world it was made for is taken, and the one it replaces comes back.
    const Ref<SkyboxManager> space = setter.MainSky();
    setter.SetUpEnvironment(ResourceHandler::LoadEnvironment("City"), city, returned);
    EXPECT_EQ(setter.MainSky(), city.Get());
    // The out parameter still held the city's sky when the call began, and is overwritten with the
    // sky that was replaced.
    EXPECT_EQ(returned, space);
    EXPECT_EQ(city->Role(), SkyboxManager::BindRole::Main);
}

TEST_F(EnvironmentSetterTest, WithoutMain3DSkiesTheNextRefreshDropsTheSkyAndMakesNone) {
    setter.SetUpEnvironment("Pirate");
    setter.RefreshEnvironmentFX(nullptr, camera);
    const Ref<SkyboxManager> sky = setter.MainSky();
    ASSERT_TRUE(sky);
    SkySettings::Allow3DMain = false;
    // RefreshSkies applies the changed switch to the world already on show, without a change of
    // world.
    setter.RefreshSkies();
    EXPECT_FALSE(setter.MainSky());
    // The flat sky draws behind the camera in its place, just under it, with the same view.
    const SkyRenderer* flat = setter.MainSkyRenderer();
    ASSERT_TRUE(flat && flat->IsFlat());
    EXPECT_EQ(flat->FlatCamera()->depth, camera->depth - SkyRenderer::ScreenDepthOffset);
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Depth);
    // A change of world while the switch is off must not bring a 3D sky back, neither in the setup
    // nor in the refresh.
    setter.SetUpEnvironment("Neon");
    setter.RefreshEnvironmentFX();
    EXPECT_FALSE(setter.MainSky());
    RunFrames(1);
    EXPECT_FALSE(sky);

    SkySettings::Allow3DMain = true;
    setter.RefreshSkies();
    // The sky made now belongs to the world set while 3D skies were off, not to Pirate, whose sky
    // was dropped.
    EXPECT_EQ(setter.MainSky()->SourceEnvironment()->ID(), "Neon");
    // The renderer fetched earlier is still the one in use: it leaves its flat mode instead of
    // being replaced.
    EXPECT_FALSE(flat->IsFlat());
    EXPECT_EQ(setter.MainSky()->MainCamera(), camera.Get());
}

TEST_F(EnvironmentSetterTest, TheMainSkyMayBeLentToAnotherCameraAndComesBack) {
    setter.SetUpEnvironment("Toilet");
    setter.RefreshEnvironmentFX(nullptr, camera);
    const Ref<Camera> worldCamera = Build(R"({ "Camera": { "depth": 5 } })").GetComponent<Camera>();
    setter.SetMainSkyTargetOverride(worldCamera);
    EXPECT_EQ(setter.MainSky()->MainCamera(), worldCamera.Get());
    EXPECT_EQ(worldCamera->clearMode, Camera::ClearMode::Depth);
    // Lending moves the claim as a whole: the borrower clears depth alone while the game camera
    // gets its own clearing back. Ending the loan does the reverse.
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Skybox);
    // The sky's camera moves in depth with its target, staying half a unit below it: 5 gives 4.5,
    // so it draws just before the borrower.
    EXPECT_FLOAT_EQ(setter.MainSky()->SkyboxCamera->depth, 4.5f);
    setter.ClearMainSkyTargetOverride();
    EXPECT_EQ(setter.MainSky()->MainCamera(), camera.Get());
    EXPECT_EQ(worldCamera->clearMode, Camera::ClearMode::Skybox);
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Depth);
}

TEST_F(EnvironmentSetterTest, TheSkyIsTintedByTheLevelsBandAtOnceOrOverASecond) {
    setter.SetUpEnvironment("Default");
    // Without animation the tint is in place when the call returns, so no frame is run before the
    // check.
    setter.UpdateSkyboxColor(23, false, 0);
    EXPECT_EQ(setter.SkyboxTint(), Color::Hex(0xFF8080));
    setter.UpdateSkyboxColor(61, true, 0.5f);
    RunFrames(10);
    // Levels 23 and 61 lie in different bands. The tint is still exactly the old one after ten
    // frames, so an animated change waits before it starts to blend.
    EXPECT_EQ(setter.SkyboxTint(), Color::Hex(0xFF8080));
    RunSeconds(2);
    EXPECT_EQ(setter.SkyboxTint(), Color::Hex(0x7FA9C0));
}

TEST_F(EnvironmentSetterTest, AnUnknownIdIsKeptButChangesNothingAndTheSameIdRaisesNoEvent) {
    // Samples are counted from here, so that the total below covers this test's setups and nothing
    // earlier.
    Profiler::Clear();
    setter.SetUpEnvironment("City");
    const Color fog = RenderSettings::Current().fogColor;
    setter.SetUpEnvironment("City");
    // The number becomes the string "4242". From here the setter's id and its current environment
    // differ: the id is the one asked for, the environment is the last one that could be loaded.
    setter.SetUpEnvironment(4242);
    EXPECT_EQ(setter.EnvironmentID(), "4242");
    EXPECT_EQ(RenderSettings::Current().fogColor, fog);
    EXPECT_EQ(setter.CurrentEnvironment()->ID(), "City");
    // City was set up twice but is listed once, because the event follows a change of id. The
    // profiler counts both setups, since the look is applied again even for the same id.
    EXPECT_THAT(changes, testing::ElementsAre("City", "4242"));
    // Each world that is applied is tagged in the profiler; an unknown one is not.
    EXPECT_EQ(Profiler::Samples().at("Env.SetUp"), 2);
    setter.SetUpEnvironment("");
    EXPECT_EQ(setter.CurrentEnvironment()->ID(), "City");
}

TEST_F(EnvironmentSetterTest, WeatherComesAndGoesWithItsWorld) {
    setter.SetUpEnvironment(EnvironmentSetter::xmassEnvironment);
    setter.RefreshEnvironmentFX(nullptr, camera);
    EXPECT_TRUE(FXSnowing::Root());
    EXPECT_FALSE(FXSun::Root());
    RunFrames(1);

    setter.SetUpEnvironment(EnvironmentSetter::sunEnvironment);
    setter.RefreshEnvironmentFX();
    RunFrames(1);
    // The old weather is gone after one frame. It is sought by name in the scene, which shows that
    // the object itself has left.
    EXPECT_FALSE(Scene::Find("FX Snowing"));
    ASSERT_TRUE(FXSun::Root());
    // The sun is placed relative to the camera's height, FXSun::depth below it, and not at a fixed
    // height in the world.
    EXPECT_NEAR(FXSun::Root()->Position().y, camera->GetTransform().Position().y - FXSun::depth, 0.01f);

    setter.SetUpEnvironment(EnvironmentSetter::underwaterEnvironment);
    setter.RefreshEnvironmentFX();
    RunFrames(1);
    EXPECT_TRUE(Scene::Find("FX Bubbles"));
    EXPECT_FALSE(FXSun::Root());
}

TEST_F(EnvironmentSetterTest, RailsTurnToCandyCanesInTheWinterWorld) {
    // The rail stands before the world is set, and neither a refresh nor a frame follows.
    // SetUpEnvironment itself therefore has to reach the rails already in the scene.
    const Ref<MeshRenderer> rail =
        Build(R"({ "Pipe": {}, "MeshRenderer": { "mesh": { "shape": "box" } } })").GetComponent<MeshRenderer>();
    const auto candy = Assets::Load<Material>("Materials/Pipe_christmass");
    setter.SetUpEnvironment(EnvironmentSetter::xmassEnvironment);
    EXPECT_EQ(rail->SharedMaterial(), candy);
}

}  // namespace
}  // namespace Vessa
