/*
 * Steps a browser through lists of environments and themes given as JSON, checking the current
 * indices after each run of steps, and checks the static function that turns a resource path into
 * a label.
 */
#include "devtools/WorldsBrowser.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

struct WorldsBrowserTest : EngineTest {
    WorldsBrowser& Make(std::string_view lists) {
        // In the format string a doubled brace yields one brace, so the middle pair is the
        // placeholder and the result reads {"WorldsBrowser": {lists}}.
        return *Build(fmt::format(R"({{"WorldsBrowser": {{{}}}}})", lists)).GetComponent<WorldsBrowser>();
    }
};

TEST_F(WorldsBrowserTest, StepsWrapAroundAndAnEmptyListIsNoStep) {
    WorldsBrowser& browser = Make(R"("environments": ["E_1", "E_2", "E_3"], "levelThemes": [])");
    // From index 0 a step back wraps to 2, the last of three.
    browser.OnPrevSkybox();
    EXPECT_EQ(browser.CurrentEnvironment(), 2);
    browser.OnNextSkybox();
    EXPECT_EQ(browser.CurrentEnvironment(), 0);
    browser.OnNextTheme();
    browser.OnPrevTheme();
    EXPECT_EQ(browser.CurrentTheme(), 0);
}

TEST_F(WorldsBrowserTest, SyncingWrapsIntoAShorterList) {
    WorldsBrowser& browser = Make(R"("environments": ["E_1", "E_2", "E_3", "E_4"], "levelThemes": ["T_1", "T_2"],
                                     "syncThemeWithEnvironment": true)");
    // Three steps reach environment 3; in a list of two themes that wraps to 1.
    for (int step = 0; step < 3; ++step) browser.OnNextSkybox();
    EXPECT_EQ(browser.CurrentEnvironment(), 3);
    EXPECT_EQ(browser.CurrentTheme(), 1);
    // Syncing works in this direction too: stepping the theme from 1 wraps it to 0 and moves the
    // environment to 0.
    browser.OnNextTheme();
    EXPECT_EQ(browser.CurrentTheme(), 0);
    EXPECT_EQ(browser.CurrentEnvironment(), 0);
}

TEST_F(WorldsBrowserTest, LabelsNameTheKindOverTheIdOrTheWholeName) {
    EXPECT_EQ(WorldsBrowser::Label("Environments/Environment_806"), "Environment\n806");
    EXPECT_EQ(WorldsBrowser::Label("LevelThemes/LevelTheme_City"), "LevelTheme\nCity");
    EXPECT_EQ(WorldsBrowser::Label("Skies/Sunset"), "Sunset");
}

}  // namespace
