#include "foundation/resources/LevelNames.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/level/LevelSectionsPoolDetails.h"
#include "gameplay/level/LevelSectionsProgression.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

LevelMetadata Section(const std::string& name) {
    LevelMetadata section;
    EXPECT_TRUE(ResourceHandler::TryParseLevelSectionSceneName(name, {}, "Test", section)) << name;
    return section;
}

std::string NameOf(const std::optional<LevelMetadata>& section) {
    return section ? section->levelSceneName : "nothing";
}

class LevelSectionsPoolDetailsTest : public EngineTest {};

TEST_F(LevelSectionsPoolDetailsTest, TheCampaignPoolHoldsEverySectionOfBothTablesEachWrittenAsACourse) {
    const auto pool = ResourceHandler::GetLevelSectionsPoolDetails(std::string(LevelSectionsProgression::poolName));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->sections.size(), 511U);
    for (const LevelMetadata& section : pool->sections) {
        EXPECT_TRUE(Vessa::Courses::CourseCatalogue::Shipped().FindCourse(section.GetLevelPrefabName()))
            << section.ToString();
    }
    // The two unique sections are left out of the look-ups: a start and a middle one.
    EXPECT_EQ(pool->GetSectionsCount(LevelSectionType::Start), 89);
    EXPECT_EQ(pool->GetSectionsCount(LevelSectionType::Mid), 332);
    EXPECT_EQ(pool->GetSectionsCount(LevelSectionType::End), 88);
    EXPECT_EQ(pool->GetSectionsCount(LevelSectionType::none), 0);
    for (const LevelMetadata& middle : pool->GetAllSectionsByType(LevelSectionType::Mid)) {
        EXPECT_FALSE(middle.isUnique) << middle.ToString();
    }

    // The route drawn from the pool has a start, two or three middle sections as the seed is odd or even, and an end.
    for (const int levelID : {21, 22, 57, 90, 139}) {
        const auto route = LevelSectionsProgression::GetLevelSections(levelID);
        const int seed = LevelSectionsProgression::GetLevelSeed(levelID);
        ASSERT_EQ(std::ssize(route), 5 - seed % 2) << levelID;
        EXPECT_EQ(route.front().sectionType, LevelSectionType::Start);
        EXPECT_EQ(route.back().sectionType, LevelSectionType::End);
        EXPECT_EQ(route[1].sectionType, LevelSectionType::Mid);
        EXPECT_EQ(LevelSectionsProgression::GetLevelSections(levelID), route);
    }
}

TEST_F(LevelSectionsPoolDetailsTest, TheLevelPicksOneInFiveOfATypeAndEachIndexAnotherOfThem) {
    LevelSectionsPoolDetails pool;
    for (int number = 0; number < 10; ++number)
        pool.RegisterLevelSection(Section(fmt::format("050_v01_Mid_{}", number)));
    pool.RegisterLevelSection(Section("050_v01_Mid_10_U"));
    pool.RegisterLevelSection(Section("050_v01_End_0"));

    // Ten middle sections give two candidates, level + 0 and level + 5; the seed chooses between them, and a second
    // section index takes the one left.
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Mid, 3, 0, 0)), "050_v01_Mid_3");
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Mid, 3, 1, 0)), "050_v01_Mid_8");
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Mid, 3, 0, 1)), "050_v01_Mid_8");
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Mid, 13, 1, 1)), "050_v01_Mid_3");
    // With both taken, the seed picks among all of the type; the unique one is never among them.
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Mid, 3, 17, 2)), "050_v01_Mid_7");
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Mid, 10)), "050_v01_Mid_0");
    // Fewer than five of a type have no candidates, whatever the level.
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::End, 7, 3, 0)), "050_v01_End_0");
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Start, 7, 3, 0)), "nothing");
    EXPECT_EQ(NameOf(pool.GetSectionByType(LevelSectionType::Start, 3)), "nothing");
}

TEST_F(LevelSectionsPoolDetailsTest, AnEqualSectionIsReplacedAndTheIndexIsKeptFromItsFirstUse) {
    LevelSectionsPoolDetails pool;
    pool.RegisterLevelSection(Section("030_v01_Mid_0"));
    pool.RegisterLevelSection(Section("030_v01_Mid_0_P"));
    EXPECT_TRUE(TookWarning("Level metadata replaced in pool 'Test' : 030_v01_Mid_0_P"));
    ASSERT_EQ(pool.sections.size(), 1U);
    EXPECT_TRUE(pool.sections[0].hasPortal);

    EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 1);
    pool.RegisterLevelSection(Section("030_v01_Mid_1"));
    EXPECT_EQ(pool.sections.size(), 2U);
    EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 1);
    EXPECT_THAT(pool.sectionsByType().at(LevelSectionType::Mid), ElementsAre(0));
}

}  // namespace
