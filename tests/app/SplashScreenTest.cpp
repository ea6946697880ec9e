/*
 * Sends load progress through the static StateLoading::OnLoadProgressUpdate and measures the
 * splash prefab's bar fill against its track, then runs time on until no SplashScreen component
 * can be found.
 */
#include "app/SplashScreen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"
#include "flow/loading/StateLoading.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class SplashScreenTest : public EngineTest {
protected:
    [[nodiscard]] RectTransform& Part(std::string_view path) const {
        return RectTransform::Of(root.GetTransform().Find(path)->Object());
    }

    SceneObject& root = Instantiate("Prefabs/_UI/Splash/Splash");
};

}  // namespace

TEST_F(SplashScreenTest, TheBarFollowsTheProgressAndAFinishedLoadingFadesItAllAwayOnce) {
    const Ref<RectTransform> fill = Part("SplashCanvas/Bar/Fill");
    const float full = Part("SplashCanvas/Bar/Track").Width();
    EXPECT_FLOAT_EQ(fill->Width(), 0.0f);
    StateLoading::OnLoadProgressUpdate(0.5f);
    EXPECT_FLOAT_EQ(fill->Width(), full / 2.0f);
    // Half a bar begins where a whole one does.
    EXPECT_FLOAT_EQ(fill->AnchoredPosition().x - fill->Width() / 2.0f, -full / 2.0f);

    // 2.0 lies past the end of the range, yet the fill has to stop at the track's width. Full
    // progress arrives three times, and the 0.5 at the end of the test comes after the splash has
    // gone, so repeated and late reports both have to be harmless.
    for (const float value : {2.0f, 1.0f, 2.0f}) StateLoading::OnLoadProgressUpdate(value);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(fill->Width(), full);
    RunSeconds(1.0f);
    EXPECT_EQ(Scene::FindComponent<SplashScreen>(), nullptr);
    StateLoading::OnLoadProgressUpdate(0.5f);
}
