/*
 * Checks the parts that skies are built on: claims on a camera's clearing, the lending of fog and
 * ambient light to one camera, and the making, keeping and discarding of sky instances. Claims and
 * swaps both save a value, replace it and give it back, so the tests concentrate on repeated,
 * mismatched and late calls. Skies start out parked and inactive, are bound to a camera as its
 * main sky or as a view, and are destroyed some frames after they are discarded.
 */
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyCameraClaims.h"
#include "gameplay/environment/sky/SkyInstanceSet.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkyRenderSwap.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class SkyInstancesTest : public EngineTest {
protected:
    SkyInstancesTest() {
        camera = Build(R"({ "name": "GameCamera", "Camera": {} })").GetComponent<Camera>();
        setter.SetGameDetails(camera, nullptr);
    }

    // The mode is set before a sky claims the camera, so it is the one that must come back after
    // the last release.
    Ref<Camera> MakeCamera(Camera::ClearMode mode) {
        const Ref<Camera> made = Build(R"({ "Camera": {} })").GetComponent<Camera>();
        made->clearMode = mode;
        return made;
    }

    EnvironmentSetter& setter = EnvironmentSetter::instance();
    Ref<Camera> camera;
};

TEST_F(SkyInstancesTest, ACameraClearsItsOwnWayAgainOnlyWhenItsLastSkyLetsGo) {
    const Ref<Camera> solid = MakeCamera(Camera::ClearMode::SolidColor);
    // The two components serve merely as owners here. They are never bound, so the claims below
    // are the only ones they hold.
    Component& first = Build("{}").AddComponent<SkyboxManager>();
    Component& second = Build("{}").AddComponent<SkyboxManager>();

    SkyCameraClaims::Claim(solid, &first);
    // Claiming again with the same owner adds nothing: three claims by two owners count as 2, and
    // one release is enough for the first.
    SkyCameraClaims::Claim(solid, &first);
    SkyCameraClaims::Claim(solid, &second);
    EXPECT_EQ(SkyCameraClaims::OwnerCount(*solid), 2);
    EXPECT_EQ(solid->clearMode, Camera::ClearMode::Depth);
    SkyCameraClaims::Release(solid, &first);
    EXPECT_EQ(solid->clearMode, Camera::ClearMode::Depth);
    // An owner that is destroyed counts no more.
    DestroyImmediate(second.Object());
    // The first owner has let go already, so this second release must do no harm. With the other
    // owner destroyed, nobody holds the camera and its solid colour returns.
    SkyCameraClaims::Release(solid, &first);
    EXPECT_EQ(solid->clearMode, Camera::ClearMode::SolidColor);
    EXPECT_EQ(SkyCameraClaims::OwnerCount(*solid), 0);

    // A claim without a camera or without an owner is ignored. The second one would otherwise
    // leave the camera on depth clearing with nobody to release it.
    SkyCameraClaims::Claim(nullptr, &first);
    SkyCameraClaims::Claim(solid, nullptr);
    EXPECT_EQ(solid->clearMode, Camera::ClearMode::SolidColor);
}

TEST_F(SkyInstancesTest, ASwapLendsFogAndAmbientToOneCameraAndGivesThemBack) {
    // This is a reference to the live settings, so the checks below see each swap. The copy taken
    // further down stays as it was.
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogColor = Color::Hex(0x112233);
    settings.fogStartDistance = 60;
    settings.ambientLight = Color::Hex(0x445566);
    const RenderSettings before = settings;
    const Ref<Camera> sky = MakeCamera(Camera::ClearMode::Skybox);

    SkyRenderSwap::OpenAmbient(*sky, Color::Hex(0xFF0000));
    // A second opening for the same camera joins the open swap. It must not save the lent red as
    // the scene's ambient light, or closing would leave the red behind.
    SkyRenderSwap::OpenFog(*sky, true, Color::Hex(0x00FF00), 5, 50);
    EXPECT_EQ(settings.fogColor, Color::Hex(0x00FF00));
    EXPECT_EQ(settings.fogStartDistance, 5);
    EXPECT_EQ(settings.ambientLight, Color::Hex(0xFF0000));
    // CloseFor acts for the camera that holds the swap, and CloseIfNot for a holder other than the
    // one named. The sky's camera holds it, so neither call closes it.
    SkyRenderSwap::CloseFor(*camera);
    EXPECT_TRUE(SkyRenderSwap::IsOpen());
    SkyRenderSwap::CloseIfNot(*sky);
    EXPECT_TRUE(SkyRenderSwap::IsOpen());

    // Another camera that opens a swap first gets the scene's own values back, and saves those.
    SkyRenderSwap::OpenFog(*camera, false, {}, 0, 0);
    EXPECT_FALSE(settings.fog);
    // This opening touched fog alone, so the ambient light shows that the sky camera's swap was
    // undone first.
    EXPECT_EQ(settings.ambientLight, before.ambientLight);
    // The game camera holds the swap now, so the same call that did nothing before closes it.
    SkyRenderSwap::CloseIfNot(*sky);
    EXPECT_FALSE(SkyRenderSwap::IsOpen());
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogColor, before.fogColor);
    EXPECT_EQ(settings.fogStartDistance, before.fogStartDistance);
}

TEST_F(SkyInstancesTest, SkiesAreMadeParkedAndDestroyedAFewFramesAfterTheyAreDiscarded) {
    const auto space = ResourceHandler::LoadEnvironment("Space");
    const Ref<SkyboxManager> sky = SkyInstances::InstantiateSync(space);
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->SourceEnvironment(), space.get());
    EXPECT_EQ(sky->GetTransform().Parent(), SkyInstances::Parking());
    EXPECT_FALSE(sky->Object().IsActiveInHierarchy());

    // Bound without being activated, it stays parked and leaves the camera's clearing alone.
    sky->Init(*camera);
    EXPECT_EQ(sky->Role(), SkyboxManager::BindRole::Main);
    EXPECT_EQ(sky->GetTransform().Parent(), SkyInstances::Parking());
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Skybox);
    // Let go again, so that BindMain starts from an unbound sky. Unlike Init, it activates the sky
    // and claims the camera's clearing.
    sky->Unbind();

    sky->BindMain(*camera);
    EXPECT_TRUE(sky->Object().IsActiveInHierarchy());
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Depth);

    SkyInstances::DiscardLater(*sky);
    // Discarding unbinds and deactivates the sky at once. Destruction alone is put off.
    EXPECT_EQ(sky->Role(), SkyboxManager::BindRole::None);
    EXPECT_EQ(camera->clearMode, Camera::ClearMode::Skybox);
    EXPECT_FALSE(sky->Object().IsActiveInHierarchy());
    // Stops one frame short of the delay, then goes one past it: with a delay of 3, the sky would
    // still exist after 2 frames and be gone after 4.
    RunFrames(SkyInstances::DestroyDelayFrames - 1);
    EXPECT_TRUE(sky);
    RunFrames(2);
    EXPECT_FALSE(sky);
    EXPECT_EQ(SkyInstances::DeferredCount(), 0);
}

TEST_F(SkyInstancesTest, OnlyOneSkyAtATimeIsAView) {
    const auto space = ResourceHandler::LoadEnvironment("Space");
    const auto west = ResourceHandler::LoadEnvironment("Western");
    SkyInstanceSet set;
    const Ref<SkyboxManager> first = set.Request(space);
    const Ref<SkyboxManager> second = set.Request(west);
    ASSERT_TRUE(first && second);
    // Asking again for a world already in the set returns the same sky and uses up no entry.
    EXPECT_EQ(set.Request(space), first);
    // Both entries are taken.
    EXPECT_FALSE(set.Request(ResourceHandler::LoadEnvironment("Neon")));

    const auto texture = std::make_shared<RenderTexture>(16, 16);
    EXPECT_TRUE(first->BindView(*camera, texture));
    // The slot is taken, so binding is refused and the first sky keeps it. The same call succeeds
    // once the first has been unbound.
    EXPECT_FALSE(second->BindView(*camera, texture));
    first->Unbind();
    EXPECT_TRUE(second->BindView(*camera, texture));
    EXPECT_EQ(SkyboxManager::ViewSlotOwner(), second.Get());

    // Take removes the entry along with handing out the sky, which is why the second call finds
    // nothing and Adopt has room to put the sky back.
    EXPECT_EQ(set.Take(space.get()), first);
    EXPECT_FALSE(set.Take(space.get()));
    EXPECT_TRUE(set.Adopt(space, first));
    // Skies of the two named worlds stay and the others are discarded. "Default" has no entry
    // here, which does no harm. The Western sky goes although it is bound as a view, and frees the
    // view slot.
    set.Retain("Space", "Default");
    RunFrames(SkyInstances::DestroyDelayFrames + 1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_FALSE(SkyboxManager::ViewSlotOwner());
}

}  // namespace
}  // namespace Vessa
