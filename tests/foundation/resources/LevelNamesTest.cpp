/*
 * Builds level names and addresses from their parts and reads the parts back out of names. The
 * first test covers composing, the second parses section names into a LevelMetadata through a
 * table of cases, and the last extracts the id, version and prefix from a finished name. The forms
 * expected when composing are those that the parsing tests feed in.
 */
#include <gtest/gtest.h>

#include "foundation/resources/LevelMetadata.h"
#include "foundation/resources/LevelNames.h"

namespace ResourceHandler {
namespace {

TEST(LevelNamesTest, NamesAreBuiltFromTheirParts) {
    EXPECT_EQ(GetLevelResourceName(5, 1), "005_v01");
    EXPECT_EQ(GetLevelResourceName(5, 1, "bonus"), "bonus_005_v01");
    EXPECT_EQ(GetLevelResourceName(1000, 12), "1000_v12");
    // With -1 for both numbers no digits are written, but the underscores and the v remain.
    EXPECT_EQ(GetLevelResourceName(-1, -1), "__v");
    EXPECT_EQ(GetLevelResourceName(21, 1, "Mid", 10), "021_v01_Mid_10");
    EXPECT_EQ(GetLevelAddress("021_v01_Mid_1", "NormalTiled"),
              "LevelPrefabs/000_NormalTiled/021_v01_Mid_1/021_v01_Mid_1");
    EXPECT_EQ(GetLevelAddress("003_v01"), "LevelPrefabs/003_v01/003_v01");
}

// The letter V of the version may be a capital, but the section type must match in case, so End
// parses and end does not. A trailing underscore with no flags after it is refused, and so is a
// level number of two digits.
TEST(LevelNamesTest, SectionNamesParseOnlyWhenEveryPartIsRight) {
    const struct {
        std::string_view name;
        bool parses;
        int level = 0;
        LevelSectionType type = LevelSectionType::none;
        int number = 0;
        bool portal = false;
        bool unique = false;
        bool hard = false;
    } cases[] = {
        {"021_v01_Mid_1_P", true, 21, LevelSectionType::Mid, 1, true},
        {"022_v01_Mid_2_U+P", true, 22, LevelSectionType::Mid, 2, true, true},
        {"038_v01_Start_0_U+HD", true, 38, LevelSectionType::Start, 0, false, true, true},
        {"021_V01_End_0", true, 21, LevelSectionType::End, 0},
        {"021_V01_end_0", false},
        {"021_v01_Mid_1_X", false},
        {"021_v01_Mid_1_", false},
        {"21_v01_Mid_1", false},
    };
    for (const auto& [name, parses, level, type, number, portal, unique, hard] : cases) {
        LevelMetadata section;
        ASSERT_EQ(TryParseLevelSectionSceneName(name, {}, "NormalTiled", section), parses) << name;
        // After a refused name the metadata is not compared, since the table gives no expected
        // values for it.
        if (!parses) continue;
        EXPECT_EQ(section.levelID, level) << name;
        EXPECT_EQ(section.sectionType, type) << name;
        EXPECT_EQ(section.sectionNumber, number) << name;
        EXPECT_EQ(section.hasPortal, portal) << name;
        EXPECT_EQ(section.isUnique, unique) << name;
        EXPECT_EQ(section.hasHardSection, hard) << name;
    }
}

TEST(LevelNamesTest, TheIdAndVersionAreReadBackFromAName) {
    EXPECT_EQ(ExtractLevelID("bonus_005_v01"), 5);
    EXPECT_EQ(ExtractLevelVersion("bonus_005_v01"), 1);
    EXPECT_EQ(ExtractLevelVersion("021_V01"), 1);
    // The capital V is read when the name starts with the number, but not behind a prefix, where
    // the answer is -1.
    EXPECT_EQ(ExtractLevelVersion("bonus_005_V01"), -1);
    EXPECT_EQ(ExtractLevelPrefix("bonus_005_v01"), "bonus");
}

}  // namespace
}  // namespace ResourceHandler
