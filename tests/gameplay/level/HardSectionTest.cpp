#include "engine/scene/SceneObject.h"
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/SubLevel.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class HardSectionTest : public EngineTest {
protected:
    Level& Build(std::string_view name) {
        return *Courses::BuildCourse(Courses::PlanCourse(catalogue, std::string(name)))
                    ->Instantiate()
                    .GetComponent<Level>();
    }

    void Load(Level& level, const OrientedPoint& pose) {
        bool isLoaded = false;
        level.OnLoaded.Add(*this, [&] { isLoaded = true; });
        level.Init(pose.position, pose.rotation, true);
        EXPECT_TRUE(RunUntil([&] { return isLoaded; }));
    }

    Courses::CourseCatalogue catalogue = [] {
        Courses::CourseCatalogue shipped = Courses::CourseCatalogue::Shipped();
        shipped.Add("998_v01: straight 10 | hardEntry | straight 10\n997_v01: straight 20", "test.courses");
        return shipped;
    }();
};

TEST_F(HardSectionTest, AnAttachedLevelFollowsItsOwnerAndAnEntryAloneIsNoSection) {
    Level& host = Build("998_v01");
    Load(host, {});
    EXPECT_TRUE(host.HasHardcoreSectionEntry());
    EXPECT_FALSE(host.HasHardcoreSection());
    EXPECT_FALSE(host.HasActiveHardcoreSection());

    Level& attached = Build("997_v01");
    int attachedInits = 0;
    std::vector<bool> attachedPauses;
    attached.OnLevelInit.Add(*this, [&](Level&) { ++attachedInits; });
    attached.OnLevelPause.Add(*this, [&](Level&, bool state) { attachedPauses.push_back(state); });
    auto& link = attached.Object().AddComponent<SubLevel>();
    link.SetLevel(&host);
    bool isLoaded = false;
    attached.OnLoaded.Add(*this, [&] { isLoaded = true; });
    const OrientedPoint location = host.GetHardcoreSectionLocation(Space::World);
    link.Init(location.position, location.rotation, true);
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
    EXPECT_THAT(attached.GetPointStart(Space::World).position, IsNear(location.position, 1e-3f));
    host.hardcoreSectionLevels.emplace_back(link);
    host.SetActiveHardcoreSectionEntry(true);
    EXPECT_TRUE(host.HasActiveHardcoreSection());
    EXPECT_TRUE(host.hardcoreSectionEntry.front()->IsActiveSelf());

    // Its own init only, not the owner's; the owner's pause reaches it through its own level.
    host.OnLevelInit(host);
    EXPECT_EQ(attachedInits, 1);
    host.Pause(true);
    host.Pause(false);
    EXPECT_EQ(attachedPauses, (std::vector<bool>{true, false}));

    host.SetActiveHardcoreSectionEntry(false);
    EXPECT_FALSE(host.HasActiveHardcoreSection());
    EXPECT_TRUE(host.HasHardcoreSection());
    EXPECT_FALSE(host.hardcoreSectionEntry.front()->IsActiveSelf());
}

}  // namespace
}  // namespace Vessa
