/*
 * Checks the small effects of the home screen: a blinking badge, a progress arc on a side button,
 * a vignette that closes in, and the renderer of the life boost medals. Each test builds its own
 * little scene, starts the effect and samples it at chosen moments. The waits are picked to fall
 * between two changes of the animation, so they have to be altered together with the timings that
 * they probe.
 */
#include "engine/canvas/Image.h"
#include "engine/render/RenderTexture.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"
#include "ui/effects/SideButtonProgress.h"
#include "ui/effects/UINotificationBadge.h"
#include "ui/effects/VignetteNotification.h"
#include "ui/rewards/UILifeBoostRenderer.h"

using namespace Engine;
using namespace Vessa;

namespace {

class HomeWidgetsTest : public EngineTest {};

}  // namespace

TEST_F(HomeWidgetsTest, ABadgeBlinksHalfASecondAtATimeWhileItsObjectIsOn) {
    SceneObject& root = Build(R"({"Canvas": {}, "children": [
      {"name": "Badge", "active": false, "Image": {}, "UINotificationBadge": {}}]})");
    SceneObject& badge = root.GetTransform().Find("Badge")->Object();
    const Image& dot = *badge.GetComponent<Image>();
    badge.SetActive(true);
    std::vector<bool> seen;
    // Samples fall in the middle of each half second, at 0.25 s, 0.75 s and so on, well away from
    // the moments when the dot switches.
    for (int step = 0; step < 5; ++step) {
        RunSeconds(0.25f);
        seen.push_back(dot.IsEnabled());
        RunSeconds(0.25f);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true}));
    badge.SetActive(false);
    EXPECT_FALSE(dot.IsEnabled());
    // Switching the object on starts the blinking afresh, with the dot lit for the first half
    // second.
    badge.SetActive(true);
    RunSeconds(0.25f);
    EXPECT_TRUE(dot.IsEnabled());
}

TEST_F(HomeWidgetsTest, TheArcSpansItsPartOfTheTurnAndAGainLandsWithASwell) {
    SceneObject& root = Build(R"({"Canvas": {}, "children": [
      {"name": "Button", "SideButtonProgress": {"imageProgress1": "Arc", "imageProgress2": "Gain"}, "children": [
        {"name": "Arc", "Image": {"fill": "Clockwise"}}, {"name": "Gain", "Image": {"fill": "Clockwise"}}]}]})");
    auto& progress = *root.GetComponentInChildren<SideButtonProgress>();
    const Image& arc = *root.GetTransform().Find("Button/Arc")->Object().GetComponent<Image>();
    SceneObject& gain = root.GetTransform().Find("Button/Gain")->Object();

    // A share is not the image's fill itself: a half comes out as 0.5005 and a whole as 0.792. A
    // share above one is held to the whole, as the 2.0 below shows. With no duration there is
    // nothing to animate, so the gain stays hidden.
    progress.SetFill(0.5f, 0.2f, 0.0f, 0.0f);
    EXPECT_NEAR(arc.fillAmount, 0.5005f, 1e-5f);
    EXPECT_FALSE(gain.IsActiveSelf());
    progress.SetFill(2.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(arc.fillAmount, 0.792f, 1e-5f);

    progress.SetFill(1.0f, 0.25f, 0.5f, 0.2f);
    // The arc waits at the old share, 0.25, while the gain is on its way; it takes the new one
    // when the gain lands.
    EXPECT_NEAR(arc.fillAmount, SideButtonProgress::FillOf(0.25f), 1e-5f);
    EXPECT_TRUE(gain.IsActiveSelf());
    // The gain lands after 0.2 + 0.5 s, and the button swells for 0.1 s.
    RunSeconds(0.78f);
    // 0.78 s lies inside the swell, which lasts from 0.7 s to 0.8 s.
    EXPECT_GT(progress.GetTransform().LocalScale().x, 1.05f);
    RunSeconds(0.4f);
    EXPECT_FALSE(gain.IsActiveSelf());
    EXPECT_NEAR(arc.fillAmount, 0.792f, 1e-5f);
    EXPECT_NEAR(progress.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(HomeWidgetsTest, TheVignetteClosesInOnceWithTheCountdownsTickAndGoes) {
    SceneObject& root = Build(R"({"Canvas": {}, "children": [
      {"name": "Flash", "VignetteNotification": {"vignete": "Picture"}, "children": [{"name": "Picture", "Image": {}}]}]})");
    auto& vignette = *root.GetComponentInChildren<VignetteNotification>();
    const Transform& picture = *root.GetTransform().Find("Flash/Picture");
    // Hidden at once first, so that ShowOnce is seen to start from nothing.
    vignette.Hide(true);
    int ticks = 0;
    UIPublicEvents::OnUIStarCountNo.Add(*this, [&] { ++ticks; });

    vignette.ShowOnce();
    EXPECT_TRUE(vignette.isVisible);
    EXPECT_NEAR(picture.LocalScale().x, 1.69f, 1e-4f);
    RunSeconds(0.24f);
    // The picture shrinks from 1.69 towards the middle of the screen; 0.54 s after the start it is
    // below 1.5 and the tick has been raised once.
    EXPECT_NEAR(picture.LocalScale().x, 1.54f, 0.01f);
    RunSeconds(0.3f);
    EXPECT_EQ(ticks, 1);
    EXPECT_LT(picture.LocalScale().x, 1.5f);
    RunSeconds(0.5f);
    EXPECT_FALSE(vignette.isVisible);
    EXPECT_FALSE(vignette.Object().IsActiveSelf());
    // The starting scale is restored on the way out, so the next showing begins wide again.
    EXPECT_NEAR(picture.LocalScale().x, 1.69f, 1e-4f);
}

TEST_F(HomeWidgetsTest, ABoostShowsOnlyItsOwnMedalUnderThePointItIsGiven) {
    SceneObject& root = Build(R"({"children": [{"use": "Prefabs/_UI/Lives/LifeBoostRenderer"}]})");
    auto& renderer = *root.GetComponentInChildren<UILifeBoostRenderer>(true);
    // Lists the medals that are switched on themselves, whether or not the renderer above them is
    // active.
    const auto medalsShown = [&] {
        std::vector<std::string> shown;
        for (const char* medal : {"Speed", "Double", "Most", "Endless"}) {
            if (root.GetTransform().Find(std::string("LifeBoostRenderer/") + medal)->Object().IsActiveSelf())
                shown.emplace_back(medal);
        }
        return shown;
    };
    renderer.SetActive(true, LivesRewardType::Boost2X);
    EXPECT_TRUE(renderer.Object().IsActiveSelf());
    EXPECT_EQ(medalsShown(), std::vector<std::string>{"Double"});
    // An ordinary life has no medal: the renderer is on, but all four medals are off.
    renderer.SetActive(true, LivesRewardType::Life);
    EXPECT_TRUE(renderer.Object().IsActiveSelf());
    EXPECT_TRUE(medalsShown().empty());
    renderer.SetActive(false, LivesRewardType::none);
    EXPECT_FALSE(renderer.Object().IsActiveSelf());

    // The middle of the picture lies straight ahead of the camera, on the medals' own plane.
    const auto picture = renderer.Picture();
    const Transform& endless = *root.GetTransform().Find("LifeBoostRenderer/Endless");
    // This is a copy, so it keeps the original place after the medal has been moved.
    const Vector3 laidOut = endless.Position();
    renderer.SetBoostPosition(Vector2(picture->Width(), picture->Height()) * 0.5f, 1.4f);
    EXPECT_THAT(endless.Position(), IsNear(laidOut, 1e-3f));
    EXPECT_FLOAT_EQ(endless.LocalScale().x, 1.4f);
    // The far corner of the picture lies to the right and upwards, so the point counts y from the
    // bottom. The medal moves within its plane and keeps its depth. It is placed although the
    // renderer is off.
    renderer.SetBoostPosition(Vector2(picture->Width(), picture->Height()), 1.0f);
    const Transform& speed = *root.GetTransform().Find("LifeBoostRenderer/Speed");
    EXPECT_GT(speed.Position().x, laidOut.x + 0.1f);
    EXPECT_GT(speed.Position().y, laidOut.y + 0.1f);
    EXPECT_NEAR(speed.Position().z, laidOut.z, 1e-3f);
}
