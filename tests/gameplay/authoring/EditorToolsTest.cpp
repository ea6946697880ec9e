/*
 * Checks two editor helpers on plain values: the test that tells from a slot's name whether it
 * holds the albedo texture, and the icon tables, which have their full sizes but no images.
 */
#include "gameplay/authoring/tools/AndroidOverrideTextures.h"
#include "gameplay/authoring/tools/IconManager.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

TEST(EditorToolsTest, TheAlbedoSlotIsNamedExactlyOrByItsWords) {
    // The exact name _MainTex is matched by case, while the words inside other names are found in
    // either case.
    const struct {
        std::string_view name;
        bool albedo;
    } cases[] = {{"_MainTex", true},  {"_maintex", false},     {"_ALBEDOMAP", true},    {"_MapOfTheBase", true},
                 {"_BumpMap", false}, {"_EmissionMap", false}, {"_TintColorTex", true}, {"", false}};
    for (const auto& [name, albedo] : cases) EXPECT_EQ(AndroidOverrideTextures::IsAlbedoSlot(name), albedo) << name;
}

TEST(EditorToolsTest, IconsHaveTheirTablesAndShowNothing) {
    EXPECT_EQ(IconManager::GetTextures("icon", "", 3, 5).size(), 5U);
    // A negative count gives an empty table rather than a failure.
    EXPECT_TRUE(IconManager::GetTextures("icon", "", 0, -1).empty());
    EXPECT_EQ(IconManager::labelIcons().size(), 8U);
    EXPECT_EQ(IconManager::largeIcons().size(), 16U);
    EXPECT_FALSE(IconManager::largeIcons()[static_cast<std::size_t>(IconManager::Icon::DiamondPurple)].image);
}

}  // namespace
}  // namespace Vessa
