#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/course/CollectableContainer.h"
#include "gameplay/course/Terrain.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Spawnpoint.h"
#include "support/EngineTest.h"

namespace Vessa::Courses {
namespace {

class CourseBuilderTest : public EngineTest {
protected:
    static Level& Load(const std::string& statements, const std::string& name = "999_v01") {
        CourseCatalogue catalogue = CourseCatalogue::Shipped();
        catalogue.Add(name + ": " + statements, "test.courses");
        return *BuildCourse(PlanCourse(catalogue, name))->Instantiate().GetComponent<Level>();
    }

    /// The vertices on the road's top, in the world, with their texture coordinates.
    static std::vector<std::pair<Vector3, Vector2>> TopOf(const Terrain& terrain) {
        const Engine::Mesh& mesh = *terrain.GetComponent<Engine::MeshRenderer>()->GetMesh();
        std::vector<std::pair<Vector3, Vector2>> top;
        for (const auto index : mesh.submeshes[2])
            top.emplace_back(terrain.GetTransform().TransformPoint(mesh.positions[index]), mesh.uvs[index]);
        return top;
    }
};

TEST_F(CourseBuilderTest, PiecesMeetWithoutAGapOrATextureSeamAndEndOnAWholeRepeat) {
    const Level& level = Load(
        "road 7 bank=15 slope=-8 | road turn=70 radius=12 | road 9 slope=10 width=6 | road 11 shift=-3 slope=0 bank=0"
        " | road 13 hill=1 | link 10 | road 3 | link 5 | road 5 bank=-9");
    const auto pieces = level.Object().GetComponentsInChildren<Terrain>();
    for (size_t i = 1; i < pieces.size(); ++i) {
        int shared = 0;
        const auto after = TopOf(*pieces[i]);
        for (const auto& [position, uv] : TopOf(*pieces[i - 1])) {
            for (const auto& [otherPosition, otherUV] : after) {
                if (glm::distance(position, otherPosition) > 1e-3f) continue;
                EXPECT_THAT(otherUV, IsNear(uv, 1e-3f)) << pieces[i]->Name();
                ++shared;
            }
        }
        EXPECT_GE(shared, 2) << pieces[i]->Name();
    }

    const float lastV =
        std::ranges::max(TopOf(*pieces.back()), {}, [](const auto& vertex) { return vertex.second.y; }).second.y;
    EXPECT_NEAR(lastV, std::round(lastV), 1e-3f);
    EXPECT_THAT(level.pointStart.position, IsNear(Math::zero, 1e-4f));
    EXPECT_THAT(level.pointFinish.rotation * Math::forward, IsNear(Math::forward, 1e-4f));
    EXPECT_THAT(DrivingLine::Of(level).back().position,
                IsNear(level.pointFinish.position + Vector3(0, 0.5f, 0), 1e-2f));
}

TEST_F(CourseBuilderTest, BakesWhatALevelCarriesAndTheSameOnEveryLoad) {
    const std::string course =
        "checkpoint | coins 2 | coins 3 setup=2 | key | key | portal | hardEntry | checkpoint | line 1 setup=2 | ice 4 "
        "| fading 4";
    const Level& level = Load(course);
    ASSERT_EQ(level.spawnpoints.size(), 2U);
    EXPECT_EQ(level.spawnpoints[1]->spawnpointNumber, 2);
    EXPECT_GT(level.spawnpoints[1]->spawnPoint.position.z, 50.0f);
    EXPECT_THAT(level.spawnPointStart.position, IsNear(Vector3(0, 0.5f, -3), 1e-4f));
    EXPECT_EQ(level.collectableKeys.size(), 1U);
    EXPECT_EQ(level.setup2.size(), 4U);  // three coins and a camera path
    EXPECT_EQ(level.cameraPaths.size(), 2U);
    EXPECT_TRUE(level.hasBonusLevelPortalLocation);
    EXPECT_FALSE(level.bonusLevelPortalPlatform.empty());
    EXPECT_FALSE(level.hardcoreSectionEntry.empty());
    EXPECT_EQ(level.staticColliders.size(), level.Object().GetComponentsInChildren<Terrain>().size());
    EXPECT_TRUE(Engine::Scene::FindWithTag("Slippery"));

    EXPECT_EQ(Load(course).collectableContainers.back()->uniqueID, level.collectableContainers.back()->uniqueID);
    const Level& bonus = Load(course, "bonus_999_v01");
    EXPECT_EQ(bonus.collectableContainers.size(), 2U);
    EXPECT_NE(bonus.collectableContainers.front()->uniqueID, level.collectableContainers.front()->uniqueID);
}

TEST_F(CourseBuilderTest, ABrokenItemIsNamedAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"road 5 | put Hamer", "test.courses:1: Hamer in 999_v01: there is no item LevelHamer"},
        {"road 5 fadeTime=1", "test.courses:1: Terrain in 999_v01: "},
        {"road 5 | put Pipe backbone={xWave=CircleCos}", "test.courses:1: Pipe in 999_v01: its backbone is not valid"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Load(text); }, testing::ThrowsMessage<CourseError>(testing::HasSubstr(message)));
        EXPECT_TRUE(Engine::Scene::Roots().empty());
        EXPECT_FALSE(Engine::Scene::IsAuthoring());
    }
}

TEST_F(CourseBuilderTest, AnAddressWithoutACourseGetsAStandIn) {
    EXPECT_TRUE(Engine::Instantiate("LevelPrefabs/999_v09/999_v09").GetComponent<DrivingLine>()->isStandIn);
    EXPECT_FALSE(Engine::Instantiate("LevelPrefabs/000_NormalTiled/021_v01_Mid_0/021_v01_Mid_0")
                     .GetComponent<DrivingLine>()
                     ->isStandIn);
}

TEST_F(CourseBuilderTest, EveryShippedCourseBuilds) {
    for (const auto& [name, course] : CourseCatalogue::Shipped().Courses()) {
        EXPECT_NO_THROW(BuildCourse(PlanCourse(CourseCatalogue::Shipped(), name))) << name;
        RunFrames();
    }
}

}  // namespace
}  // namespace Vessa::Courses
