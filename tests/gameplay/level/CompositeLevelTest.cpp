/*
 * Joins levels 1 and 2 into one composite and checks that its spawnpoints form a single run,
 * numbered from 1 and ordered along the course. The flags are set and the sections added before
 * Init, and the joined list is read after it.
 */
#include "foundation/resources/LevelNames.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using CompositeLevelTest = EngineTest;

TEST_F(CompositeLevelTest, TheSectionsSpawnpointsAndTheSeamsAreNumberedAlongTheCourse) {
    CompositeLevel& composite = CompositeLevel::Create("Joined");
    composite.initSpawnpointsRaces = true;
    composite.initSectionsSpawnpoints = true;
    std::vector<Level*> sections;
    for (const int id : {1, 2}) sections.push_back(ResourceHandler::LoadLevel(id, 1, {}).Get());
    for (Level* section : sections) composite.AddLevel(section);
    // The seam's spawnpoint is expected at this index: with three own in the first section it has
    // index 3 and number 4.
    const std::size_t firstOwn = sections[0]->spawnpoints.size();
    ASSERT_GT(firstOwn, 0u);
    ASSERT_GT(sections[1]->spawnpoints.size(), 0u);
    composite.Init(Math::zero, Math::identity, true);

    // The first section's own, the seam's, then the second section's: 1, 2, 3 ... with none twice.
    ASSERT_EQ(composite.spawnpoints.size(), firstOwn + 1 + sections[1]->spawnpoints.size());
    for (std::size_t i = 0; i < composite.spawnpoints.size(); ++i) {
        const Spawnpoint& spawnpoint = *composite.spawnpoints[i];
        EXPECT_EQ(spawnpoint.spawnpointNumber, static_cast<int>(i) + 1);
        EXPECT_EQ(spawnpoint.GetTransform().Parent() == &composite.GetTransform(), i == firstOwn) << i;
    }
    // Along the course, each further on than the one before.
    const OrientedPoint start = composite.GetStartSpawnPoint(Space::World);
    // Below zero, so that a first spawnpoint lying right at the start, at distance 0, still passes
    // the strict comparison.
    float along = -1.0f;
    for (const auto& spawnpoint : composite.spawnpoints) {
        const float distance = start.InverseTransformPoint(spawnpoint->GetTransform().Position()).z;
        EXPECT_GT(distance, along) << spawnpoint->spawnpointNumber;
        along = distance;
    }
}

}  // namespace
}  // namespace Vessa
