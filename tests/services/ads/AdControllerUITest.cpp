/*
 * Checks when the overlay under an ad offers its close button, and whose handler that button runs:
 * those of the view that opened it, until it is closed.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdControllerUI.h"
#include "support/EngineTest.h"

namespace {

using Telvane::AdControllerUI;

class AdControllerUITest : public EngineTest {
protected:
    static bool OffersAWayOut() {
        const Engine::Ref<Engine::SceneObject> button = Engine::Scene::Find("ButtonClose");
        return button && button->IsActiveInHierarchy();
    }

    Engine::Ref<AdControllerUI> overlay = AdControllerUI::Create(Build("{}").GetTransform());
};

TEST_F(AdControllerUITest, TheWayOutComesOnRealTimeAndBelongsToTheViewThatOpened) {
    // Game time stands still here, so a delay counted in game time would never end and the player
    // would be stuck behind the ad.
    Engine::Time::SetTimeScale(0.0f);
    int closes = 0;
    const auto closeItself = [&] {
        ++closes;
        overlay->ShowUnderAdView(false);
    };
    overlay->ShowUnderAdView(true, {*this, closeItself}, 5.0f);
    // The overlay is already open, so this call's shorter delay and empty handler are ignored.
    overlay->ShowUnderAdView(true, {}, 1.0f);
    RunSeconds(4.5f);
    EXPECT_FALSE(OffersAWayOut()) << "an open view keeps its delay";
    RunSeconds(1.0f);
    ASSERT_TRUE(OffersAWayOut());
    overlay->OnButtonClose();
    EXPECT_EQ(closes, 1) << "and its close handler";
    EXPECT_FALSE(overlay->IsOpen());

    overlay->ShowUnderAdView(true, {}, 2.0f);
    RunSeconds(1.5f);
    overlay->ShowUnderAdView(false);
    overlay->ShowUnderAdView(true, {}, 2.0f);
    // The first delay would be over by now, 1.5 + 1 = 2.5 seconds after it began. The second has 1
    // of its 2 seconds behind it.
    RunSeconds(1.0f);
    EXPECT_FALSE(OffersAWayOut()) << "closing dropped the first delay";
    RunSeconds(1.5f);
    EXPECT_TRUE(OffersAWayOut());
}

}  // namespace
