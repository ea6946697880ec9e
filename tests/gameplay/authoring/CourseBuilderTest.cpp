/*
 * Turns short course texts into levels and checks the geometry, the lists a level carries, the
 * driving lines, the errors and the ids. One fixture loads a course and inspects it at rest. The
 * fixture derived from it enables the level's physics, pushes a ball from point to point along the
 * driving line and reports how far it left the ground. The shipped courses take a third path: each
 * is planned, its line is searched for places where the road meets itself, and then it is built.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/PointsPath.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/terrain/Terrain.h"
#include "support/CourseTest.h"

namespace Vessa::Courses {
namespace {

class CourseBuilderTest : public CourseTest {
protected:
    static Level& Load(const std::string& statements, const std::string& name = "999_v01") {
        return MakeCourse(statements, name);
    }

    /// The vertices on the road's top, in the world, with their texture coordinates.
    static std::vector<std::pair<Vector3, Vector2>> TopOf(const Terrain& terrain) {
        const Engine::Mesh& mesh = *terrain.GetComponent<Engine::MeshRenderer>()->GetMesh();
        std::vector<std::pair<Vector3, Vector2>> top;
        // Going by the indices of submesh 2 rather than by the vertices picks out the top alone. A
        // vertex used by several triangles is therefore listed several times.
        for (const auto index : mesh.Read().submeshes[2])
            top.emplace_back(terrain.GetTransform().TransformPoint(mesh.Read().positions[index]),
                             mesh.Read().uvs[index]);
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
                // Points closer than a thousandth of a unit are taken as the same point of the
                // joint. There the texture coordinates must agree as well, or the pattern would
                // jump from one piece to the next.
                if (glm::distance(position, otherPosition) > 1e-3f) continue;
                EXPECT_THAT(otherUV, IsNear(uv, 1e-3f)) << pieces[i]->Name();
                ++shared;
            }
        }
        // A joint needs at least two common points to be closed across its width, and a gap would
        // give none. Repeated indices can raise the count, so it is a lower bound and not an exact
        // number.
        EXPECT_GE(shared, 2) << pieces[i]->Name();
    }

    // The largest v on the last piece is the end of the texture. If it is a whole number, the
    // pattern stops at the end of a repeat.
    const float lastV =
        std::ranges::max(TopOf(*pieces.back()), {}, [](const auto& vertex) { return vertex.second.y; }).second.y;
    EXPECT_NEAR(lastV, std::round(lastV), 1e-3f);
    EXPECT_THAT(level.pointStart.position, IsNear(Math::zero, 1e-4f));
    EXPECT_THAT(level.pointFinish.rotation * Math::forward, IsNear(Math::forward, 1e-4f));
    // The line runs half a unit above the road, which is the height of the centre of a ball of
    // radius 0.5 resting on it.
    EXPECT_THAT(DrivingLine::Of(level).back().position,
                IsNear(level.pointFinish.position + Vector3(0, 0.5f, 0), 1e-2f));
}

TEST_F(CourseBuilderTest, BakesWhatALevelCarriesAndTheSameOnEveryLoad) {
    const std::string course =
        "checkpoint | coins 2 | coins 3 setup=2 y=3 | key | key | portal | hardEntry | checkpoint | line 1 setup=2 | "
        "ice 4 "
        "| fading 4";
    const Level& level = Load(course);
    ASSERT_EQ(level.spawnpoints.size(), 2U);
    EXPECT_EQ(level.spawnpoints[1]->spawnpointNumber, 2);
    EXPECT_GT(level.spawnpoints[1]->spawnPoint.position.z, 50.0f);
    EXPECT_THAT(level.spawnPointStart.position, IsNear(Vector3(0, 0.5f, -3), 1e-4f));
    // The course names two keys, yet the level ends up with one.
    EXPECT_EQ(level.collectableKeys.size(), 1U);
    EXPECT_EQ(level.setup2.size(), 4U);  // three coins and a camera path
    EXPECT_EQ(level.cameraPaths.size(), 2U);
    EXPECT_TRUE(level.hasBonusLevelPortalLocation);
    EXPECT_FALSE(level.bonusLevelPortalPlatform.empty());
    EXPECT_FALSE(level.hardcoreSectionEntry.empty());
    EXPECT_EQ(level.staticColliders.size(), level.Object().GetComponentsInChildren<Terrain>().size());
    EXPECT_TRUE(Engine::Scene::FindWithTag("Slippery"));

    // Baking the same text twice must give the same ids, so the last containers of two separate
    // loads are compared.
    EXPECT_EQ(Load(course).collectableContainers.back()->uniqueID, level.collectableContainers.back()->uniqueID);
    // The course text is the same and the name alone differs, so a different id shows that the
    // name enters into it.
    const Level& bonus = Load(course, "bonus_999_v01");
    EXPECT_EQ(bonus.collectableContainers.size(), 2U);
    EXPECT_NE(bonus.collectableContainers.front()->uniqueID, level.collectableContainers.front()->uniqueID);
}

TEST_F(CourseBuilderTest, TheLinesOfTheActiveSetupRunOnThroughACompositeLevel) {
    const Engine::Ref<CompositeLevel> level = CompositeLevel::Create("Joined");
    level->AddLevel(&Load("sBend | descent"));
    level->AddLevel(&Load("road 39 | line 1 at=20 setup=2"));
    // The setup is chosen before Init, so that the lines asked for afterwards are those of setup
    // 2.
    level->SetActiveLevelSetup(LevelSetup::Setup_2);
    level->Init({100, 0, 0}, Math::identity, true);
    RunFrames(10);

    const DrivingLine::Points line = DrivingLine::Of(*level);
    // Neighbouring points lie about one unit apart, also where the first level passes into the
    // second. That lets the checks below use an index as a distance.
    for (size_t i = 1; i < line.size(); ++i)
        EXPECT_NEAR(glm::distance(line[i - 1].position, line[i].position), 1.0f, 0.05f);
    // Of the 106, Init's position gives 100 and the offset of the line in setup 2 gives 1. The
    // remaining 5 is how far the first course has carried the road sideways.
    EXPECT_NEAR(line[line.size() - 21].position.x, 106.0f, 1e-2f);
    const auto paths = level->GetCameraPaths(Space::World);
    ASSERT_EQ(paths.size(), 2U);
    // The camera path of the second level has its point 20 at the same place as the driving line
    // has its point 21 from the end, so both follow the same offset.
    EXPECT_THAT(paths[1]->points[20], IsNear(line[line.size() - 21].position, 1e-2f));
}

TEST_F(CourseBuilderTest, ABrokenItemIsNamedAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"road 5 | put Hamer", "test.courses:1: Hamer in 999_v01: there is no item LevelHamer"},
        {"road 5 fadeTime=1", "test.courses:1: Terrain in 999_v01: "},
        {"road 5 | put Pipe backbone={xWave=CircleCos}", "test.courses:1: Pipe in 999_v01: its backbone is not valid"},
        // An item laid by a motif is named from the line that called the motif, too.
        {"a\nmotif a\n  road 5 | put Hamer", "test.courses:1: a: test.courses:3: Hamer in 999_v01: there is no item"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&statements = text] { Load(statements); },
                    testing::ThrowsMessage<CourseError>(testing::HasSubstr(message)));
        // Each text lays a road along with the faulty item, so whatever was already made has to be
        // gone after the throw. Otherwise it would stand in the scene of the next case.
        EXPECT_TRUE(Engine::Scene::Roots().empty());
        // The authoring mode must be left on the way out through the exception as well.
        EXPECT_FALSE(Engine::Scene::IsAuthoring());
    }
}

TEST_F(CourseBuilderTest, AnAddressWithoutACourseGetsAStandIn) {
    // An address with no course behind it still gives an object with a driving line, and isStandIn
    // is what tells it from a real course.
    EXPECT_TRUE(Engine::Instantiate("LevelPrefabs/999_v09/999_v09").GetComponent<DrivingLine>()->isStandIn);
    EXPECT_FALSE(Engine::Instantiate("LevelPrefabs/000_NormalTiled/021_v01_Mid_0/021_v01_Mid_0")
                     .GetComponent<DrivingLine>()
                     ->isStandIn);
}

/// The distance at which the road runs into a part of itself that was laid well before, or -1.
int FindCrossing(const DrivingLine::Points& line) {
    // Points are one unit apart, so the 30 latest are passed over. The road just behind a point is
    // always close to it and would count as a crossing.
    constexpr int earlier = 30;  // points
    constexpr float headroom = 4.0f;
    for (int i = earlier; i < std::ssize(line); i += 2) {
        for (int k = 0; k < i - earlier; k += 2) {
            const Vector3 apart = line[i].position - line[k].position;
            // Two stretches clash when they are too close both in height and on the ground. With a
            // room of 2 at each point the limit on the ground is 2 + 2 + 1 = 5: stretches 4.9
            // apart and 3 in height clash, while the same two with 4 or more in height pass over
            // each other.
            if (std::abs(apart.y) < headroom && std::hypot(apart.x, apart.z) < line[i].room + line[k].room + 1.0f)
                return i;
        }
    }
    return -1;
}

TEST_F(CourseBuilderTest, EveryShippedCourseBuildsAndKeepsClearOfItself) {
    for (const auto& [name, course] : CourseCatalogue::Shipped().Courses()) {
        try {
            // Planning gives the driving line before any object exists, so the search for
            // crossings works on plain points and the building comes last.
            const CoursePlan plan = PlanCourse(CourseCatalogue::Shipped(), name);
            EXPECT_EQ(FindCrossing(plan.line1), -1) << name;
            EXPECT_GT(plan.line1.back().position.z, 0.0f) << name;
            BuildCourse(plan);
        } catch (const Engine::DataError& error) {
            // A course that fails is reported with its error and the loop goes on, so one run
            // shows the faults of every course.
            ADD_FAILURE() << error.what();
        }
        RunFrames();
    }
}

class CourseRollingTest : public CourseBuilderTest {
protected:
    /// Pushes a ball with the player's mass and pull along the driving line. Gives how far it rose off
    /// the ground, or nothing if it did not arrive.
    std::optional<float> Roll(const std::string& statements) {
        constexpr float usualSpeed = 13.0f;
        constexpr float hardestPush = 14.0f;  // m/s²
        Level& level = Load(statements);
        // The physics has to be on before the ball is made, or there would be no ground under it
        // when it starts.
        level.SetEnablePhysics(true);
        const DrivingLine::Points line = DrivingLine::Of(level);
        // A radius of 0.5 at a height of 0.5 sets the ball down on the road, one unit past the
        // start.
        const auto ball = Build(R"({"layer": "VessaSphere", "position": [0, 0.5, 1], "SphereCollider": {"radius": 0.5},
            "Rigidbody": {"mass": 5, "linearDamping": 0.2, "maxAngularVelocity": 53}})")
                              .GetComponent<Engine::Rigidbody>();

        constexpr size_t lookAhead = 4;
        size_t at = 0;
        float stray = 0.0f;
        const bool arrived = RunUntil(
            [&] {
                const Vector3 position = ball->Position();
                const auto ahead = [&] { return Math::Normalized(line[at + 1].position - line[at].position); };
                // The dot product is positive once the ball has passed the next point, measured
                // along the segment leading to it. Several points can be passed in one step, hence
                // a loop. The second condition keeps at + lookAhead inside the line: with 100
                // points at stops at 95, and the ball is steered towards point 99.
                while (glm::dot(position - line[at + 1].position, ahead()) > 0.0f && at + lookAhead + 1 < line.size())
                    ++at;
                const auto ground = Engine::Physics::Raycast({position, Math::down}, 5.0f, Layers::Level);
                // The ray goes straight down, so on a slope its length is scaled by normal.y to
                // give the distance square to the surface, from which the radius is taken. With a
                // normal.y of 0.5 and a hit at 1.0 this gives 0.5 - 0.5 = 0, a ball that touches.
                // No ground within 5 units counts as a rise of 1.
                const float clearance = ground ? ground->distance * ground->normal.y - 0.5f : 1.0f;
                stray = std::max(stray, clearance);
                // The sphere is slightly larger than the ball, so a ball resting on the road is
                // found to touch it. In the air there is neither push nor pull, and the ball flies
                // freely over gaps.
                if (Engine::Physics::CheckSphere(position, 0.53f, Layers::Level)) {
                    // A speed of zero on a point means that the course asked for none there, so
                    // the usual speed applies.
                    const float speed = line[at].speed > 0.0f ? line[at].speed : usualSpeed;
                    const Vector3 wanted = Math::Normalized(line[at + lookAhead].position - position) * speed;
                    // The push grows by 8 for each unit of speed that is missing and is flattened
                    // to the horizontal, so it never lifts the ball. It reaches the limit of 14
                    // when the horizontal difference is 1.75.
                    const Vector3 push = Math::ProjectOnPlane((wanted - ball->Velocity()) * 8.0f, Math::up);
                    // The downward pull is twice the speed and stops growing at a speed of 10, so
                    // it is at most 20.
                    const float pull = 2.0f * std::min(glm::length(ball->Velocity()), 10.0f);
                    ball->AddForce(Math::ClampMagnitude(push, hardestPush) + Math::down * pull,
                                   Engine::ForceMode::Acceleration);
                }
                // This is the last point that at can reach, four before the end, so the ball need
                // not run off the road to arrive. The line needs at least five points, or the
                // unsigned subtraction wraps round.
                return glm::distance(position, line[line.size() - 1 - lookAhead].position) < 2.0f;
            },
            60.0f);
        // Both are removed at once because a test may call Roll several times, and the next course
        // is laid from the same origin.
        Engine::DestroyImmediate(ball->Object());
        Engine::DestroyImmediate(level.Object());
        return arrived ? std::optional(stray) : std::nullopt;
    }
};

TEST_F(CourseRollingTest, ABallFeelsNoJoint) {
    // An empty result does not match Optional, so the ball has to arrive as well as stay within
    // 0.03 of the ground.
    EXPECT_THAT(
        Roll("start | bend | bankedS | hill | waist | plaza | plunge | snake | spiral | fork | vanishing | finish"),
        testing::Optional(testing::Lt(0.03f)));
}

TEST_F(CourseRollingTest, ABallGetsAcrossGapsPipesAndLedges) {
    for (const std::string motif :
         {"jump", "jump 8", "stairs", "pipeRide", "rails", "rails shift=3", "halfPipe", "beam", "rollers", "dip"}) {
        // Only arriving counts here, since the ball is meant to leave the ground at a jump. The
        // optional is tested for holding a value, so a rise of 0.0 still passes.
        EXPECT_TRUE(Roll("start | " + motif + " | finish")) << motif;
    }
}

}  // namespace
}  // namespace Vessa::Courses
