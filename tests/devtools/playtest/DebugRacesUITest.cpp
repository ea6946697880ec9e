#include "devtools/playtest/DebugRacesUI.h"
#include "engine/scene/SceneObject.h"
#include "foundation/storage/UserPrefs.h"
#include "support/EngineTest.h"

namespace {

using Vessa::DebugRacesUI;

struct DebugRacesUITest : EngineTest {
    DebugRacesUI& panel = Engine::SceneObject::Create("DebugRacesUI").AddComponent<DebugRacesUI>();
};

TEST_F(DebugRacesUITest, ARowWithABadFieldIsLeftOutWholeAndTheRestKeepTheirPairs) {
    panel.rows = {{"3", "1"}, {"x", "2"}, {"5", "7"}, {"6", ""}, {"8", "9"}};
    panel.OnPBRemeberToggle(true);
    panel.UpdatePBData();
    EXPECT_EQ(panel.pbLevels, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(panel.pbRecrodings, (std::vector<int>{1, 7, 9}));
    EXPECT_EQ(UserPrefs::GetString(DebugRacesUI::levelsKey), "3;5;8");
    EXPECT_EQ(UserPrefs::GetString(DebugRacesUI::recordingsKey), "1;7;9");

    // Remembered, the list comes back when the panel opens; forgotten, the store keeps empty texts.
    panel.rows.clear();
    panel.OnButtonPlayback();
    ASSERT_EQ(panel.rows.size(), 3u);
    EXPECT_EQ(panel.rows[1].level, "5");
    EXPECT_EQ(panel.rows[1].recording, "7");
    panel.OnPBRemeberToggle(false);
    panel.OnButtonPBBack();
    EXPECT_EQ(UserPrefs::GetString(DebugRacesUI::levelsKey), "");
    EXPECT_FALSE(UserPrefs::GetBool(DebugRacesUI::rememberKey));

    std::vector<int> played;
    panel.OnStartPlayback = {*this, [&](std::vector<int> levels, std::vector<int>) { played = std::move(levels); }};
    panel.OnButtonPBPlayback();
    EXPECT_EQ(played, (std::vector<int>{3, 5, 8}));
    EXPECT_FALSE(panel.pbPanel);
}

}  // namespace
