/*
 * Checks how a level's row of section names becomes the list of sections to play, and how that
 * list is shortened or lengthened on request. The second argument of GetLevelSections is the
 * change in length: 0 gives the row as written, -1 drops a section, and a positive number borrows
 * middle sections from neighbouring levels. The borrowing has to give the same result for the same
 * level and leave the shared random generator as it found it.
 */
#include "engine/core/Random.h"
#include "gameplay/level/LevelSectionsProgression.h"
#include "support/EngineTest.h"

namespace LevelSectionsProgression {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> Names(const Sections& sections) {
    std::vector<std::string> names;
    for (const LevelMetadata& section : sections) names.push_back(section.levelSceneName);
    return names;
}

class SectionProgressionTest : public EngineTest {};

TEST_F(SectionProgressionTest, ARowIsReadInOrderWithItsFlagsAndAnOddEndKept) {
    const Sections row = GetLevelSections(21, 0);
    // The order is the order of play, so it is compared exactly. The ending _P is kept in the
    // scene name, sets hasPortal, and is cut from the prefab's name.
    EXPECT_THAT(Names(row), ElementsAre("021_v01_Start_0", "021_v01_Mid_0", "021_v01_Mid_1_P", "021_v01_End_0"));
    EXPECT_TRUE(row[2].hasPortal);
    EXPECT_EQ(row[2].GetLevelPrefabName(), "021_v01_Mid_1");
    EXPECT_EQ(row[2].sectionPoolName, poolName);
    // A level without a row gives an empty list, not an error. Level 24 is such a gap inside the
    // tables, level 140 lies past their end.
    EXPECT_TRUE(GetLevelSections(24, 0).empty());
    EXPECT_TRUE(GetLevelSections(140, 0).empty());

    // These rows end on a middle section, and the game plays them so.
    EXPECT_EQ(hardCodedProgression_v01.at(22).back(), "022_v01_Mid_2_U+P");
    EXPECT_EQ(hardCodedProgression_v01.at(25).back(), "025_v01_Mid_1_P");
    EXPECT_EQ(hardCodedProgression_v11.at(86).back(), "086_v11_Mid_2");
    EXPECT_EQ(hardCodedProgression_v11.at(85).back(), "085_v01_End_0");
    EXPECT_EQ(hardCodedProgression_v11.at(83), hardCodedProgression_v01.at(83));
    EXPECT_EQ(hardCodedProgression_v01.size(), 90U);
}

TEST_F(SectionProgressionTest, OneSectionLessTakesTheMiddleOne) {
    // Of the four sections the one at index 2, 021_v01_Mid_1_P, goes; start and end stay.
    EXPECT_THAT(Names(GetLevelSections(21, -1)), ElementsAre("021_v01_Start_0", "021_v01_Mid_0", "021_v01_End_0"));
    EXPECT_THAT(Names(GetLevelSections(35, -1)),
                ElementsAre("035_v01_Start_0", "035_v01_Mid_0_P", "035_v01_Mid_2_HD", "035_v01_End_0"));
    // Taking away two is not supported, and the row comes back whole with its four sections.
    EXPECT_EQ(GetLevelSections(21, -2).size(), 4U);
}

TEST_F(SectionProgressionTest, ExtraSectionsComeFromTheNeighboursInTheSamePlacesEveryTime) {
    Engine::Random::Seed(77);
    // Notes what the generator gives first after this seed. It is then seeded alike, so the same
    // number must come up after the calls below.
    const int draw = Engine::Random::Range(0, 1000);
    Engine::Random::Seed(77);

    // Level 21 borrows from 22 and 23; the first goes into the middle, the second three quarters along.
    const auto level21 = Names(GetLevelSections(21, 2));
    ASSERT_EQ(level21.size(), 6U);
    // The borrowed sections take indexes 2 and 3. Which of the two neighbours comes first is left
    // open.
    EXPECT_THAT(std::vector(level21.begin() + 2, level21.begin() + 4),
                UnorderedElementsAre("022_v01_Mid_2_U+P", "023_v01_Mid_0"));
    EXPECT_EQ(Names(GetLevelSections(21, 2)), level21);
    EXPECT_EQ(Engine::Random::Range(0, 1000), draw);  // the shared generator goes on as if untouched

    // Beside a bonus level, or at the end of the tables, the neighbours are taken from behind.
    EXPECT_THAT(Names(GetLevelSections(23, 1)),
                ElementsAre("023_v01_Start_0_P", "023_v01_Mid_0", "022_v01_Mid_2_U+P", "023_v01_End_0"));
    const auto level139 = Names(GetLevelSections(139, 3));
    EXPECT_EQ(level139.size(), hardCodedProgression_v01.at(139).size() + 3);
    for (const std::string& name : level139) {
        // Borrowed sections must be middles, so another level's start or end fails here, as would
        // one from level 136.
        EXPECT_THAT(name, testing::AnyOf(testing::StartsWith("139_"), testing::StartsWith("138_v01_Mid"),
                                         testing::StartsWith("137_v01_Mid"), testing::StartsWith("135_v01_Mid")));
    }
}

}  // namespace
}  // namespace LevelSectionsProgression
