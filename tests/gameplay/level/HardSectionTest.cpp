#include "engine/scene/SceneObject.h"
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/level/DrivingLine.h"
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
        shipped.Add(
            "998_v01: straight 10 | hardEntry | straight 10\n997_v01: straight 20\n"
            "996_v01: straight 10 | hardEntry\n995_v01: straight 10 | bankedBend 60 | hardEntry\n"
            "994_v01: straight 10 | ~bend 30 | hardEntry\n993_v01: straight 10 | ~bankedBend 70 | hardEntry",
            "test.courses");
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

// The hard section goes on from the slip road's end the way the slip road heads; the road, led back to its heading at
// the course's end and going on straight into the next section, keeps clear of it, whichever way it had turned before.
TEST_F(HardSectionTest, TheRoadKeepsClearOfWhereTheHardSectionGoes) {
    constexpr float reach = 100.0f;  // m, of the hard section from the slip road's end and of the road after the course
    constexpr float clearance = 6.0f;  // m between the middles: the roads' half widths and room to spare
    for (const std::string_view name : {"996_v01", "995_v01", "994_v01", "993_v01"}) {
        SCOPED_TRACE(name);
        Level& host = Build(name);
        Load(host, {});
        DrivingLine::Points road = DrivingLine::Of(host);
        ASSERT_GT(road.size(), 2u);
        const OrientedPoint finish = host.GetPointFinish(Space::World);
        for (float along = 1.0f; along <= reach; along += 1.0f)
            road.push_back({.position = finish.position + finish.Forward() * along});
        const OrientedPoint anchor = host.GetHardcoreSectionLocation(Space::World);
        float nearest = INFINITY;
        for (float along = 0.0f; along <= reach; along += 1.0f) {
            const Vector3 way = anchor.position + anchor.Forward() * along;
            for (const DrivingLine::Point& point : road)
                nearest = std::min(nearest, std::hypot(point.position.x - way.x, point.position.z - way.z));
        }
        EXPECT_GT(nearest, clearance);
    }
}

}  // namespace
}  // namespace Vessa
