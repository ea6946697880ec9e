/*
 * Checks the storage of recorded acceleration samples and the plot made from them. Samples are
 * saved, read back and then damaged on disk; the plot turns them into magnitudes, running averages
 * and volumes.
 */
#include "devtools/sound/PersistendSoundSampleSaver.h"
#include "devtools/sound/VariationHistoryTest.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using SoundSamplesTest = EngineTest;

TEST_F(SoundSamplesTest, SamplesAreStoredAndADamagedFileGivesNoneWithItsNameInTheWarning) {
    EXPECT_TRUE(PersistendSoundSampleSaver::LoadSoundTestData().accelerationSamplesList.empty());
    ASSERT_TRUE(PersistendSoundSampleSaver::SaveSoundTestData({.accelerationSamplesList = {1.5f, -2.0f}}));
    EXPECT_EQ(PersistendSoundSampleSaver::LoadSoundTestData().accelerationSamplesList, (std::vector{1.5f, -2.0f}));

    // A wrong element, a cut-off text and an empty file; in the first, even the good 1 must not
    // come through.
    for (const std::string_view damaged : {R"({"accelerationSamplesList": [1, "x"]})", "[1, 2", ""}) {
        WriteDataFile("soundTestValues.dat", damaged);
        EXPECT_TRUE(PersistendSoundSampleSaver::LoadSoundTestData().accelerationSamplesList.empty()) << damaged;
        EXPECT_TRUE(TookWarning("soundTestValues.dat")) << damaged;
    }
}

TEST_F(SoundSamplesTest, ThePlotAveragesOverItsHistoryAndMapsEachMagnitudeThroughTheCurve) {
    Engine::SceneObject& object = Build(R"({"VariationHistoryTest": {"numberOfFramesInHistory": 2,
                                            "accelerationToVolume": {"keys": [[0, 0], [4, 1]]}}})");
    VariationHistoryTest& plot = *object.GetComponent<VariationHistoryTest>();
    plot.soundTestData.accelerationSamplesList = {2, -4, 0};
    const VariationHistoryTest::Series series = plot.Plot();
    EXPECT_EQ(series.magnitudes, (std::vector<float>{200, 400, 0}));
    // The window holds two samples: 200 alone, then (200 + 400) / 2 and (400 + 0) / 2.
    EXPECT_EQ(series.averages, (std::vector<float>{200, 300, 200}));
    // The sample -4 counts as 4, where the curve gives 1, or 100 on the plot's scale.
    EXPECT_FLOAT_EQ(series.volumes[1], 100);
}

}  // namespace
