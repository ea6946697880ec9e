#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

/// A portal at z = 10 between the default world and space, and a game camera that is moved along z.
class EnvironmentPortalTest : public EngineTest {
protected:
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

    void MoveTo(float z) {
        camera->GetTransform().SetPosition({0, 1, z});
        RunFrames(1);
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
    const int objects = Scene::ObjectCount();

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
    const std::vector<std::pair<float, std::string>> path{
        {5, "Default"},     {9.6f, "Space"},   {10.2f, "Space"},   {9.8f, "Space"},  {9.4f, "Default"}, {11, "Space"},
        {10.2f, "Default"}, {9.6f, "Default"}, {10.4f, "Default"}, {10.6f, "Space"}, {10.4f, "Default"}};
    for (const auto& [z, expected] : path) {
        MoveTo(z);
        EXPECT_EQ(setter.EnvironmentID(), expected) << "at z = " << z;
    }
    EXPECT_THAT(crossings, testing::ElementsAre(1, -1, 1, -1, 1, -1));
}

TEST_F(EnvironmentPortalTest, AJumpRightThroughSwitchesOnceAndEqualWorldsNeverSwitch) {
    MoveTo(0);
    MoveTo(20);
    MoveTo(21);
    EXPECT_EQ(setter.EnvironmentID(), "Space");
    EXPECT_THAT(crossings, testing::ElementsAre(1));

    portal->Deactivate();
    portal->Activate("Space", "Space");
    MoveTo(0);
    MoveTo(20);
    EXPECT_EQ(setter.EnvironmentID(), "Space");
    EXPECT_THAT(crossings, testing::ElementsAre(1));
}

}  // namespace
}  // namespace Vessa
