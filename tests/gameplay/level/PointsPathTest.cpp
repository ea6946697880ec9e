#include "gameplay/level/PointsPath.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

/// Points every `step` metres along z, the fourth of them in the air.
PointsPath Straight(int count, float step, float radius) {
    PointsPath path{.pointsStep = step, .calculationRadius = radius};
    for (int i = 0; i < count; ++i) {
        path.points.emplace_back(0.0f, 0.0f, static_cast<float>(i) * step);
        path.isOnGround.push_back(i != 3);
    }
    return path;
}

TEST(PointsPathTest, SearchesFindTheNearestPointWithinTheRadiusWhateverTheStep) {
    const struct {
        float step;
        float radius;
        float z;
        int closest;
        int grounded;
    } cases[] = {
        {1.0f, 50.0f, 5.2f, 5, 5},   {1.0f, 50.0f, 3.1f, 3, 4},  // the airborne point is passed over
        {2.0f, 1.0f, 8.9f, -1, 4},    // a step longer than the radius; only one point in reach
        {3.0f, 3.0f, 14.0f, 4, 5},    // a step as long as the radius; the last of the range is left out
        {0.0f, 50.0f, 2.0f, 0, 0},    // no step at all
        {1.0f, 2.0f, 40.0f, -1, -1},  // nothing in reach
        {1.0f, 8.0f, 11.5f, 10, 11},  // the last point counts though the stride skips it
    };
    for (const auto& [step, radius, z, closest, grounded] : cases) {
        const PointsPath path = Straight(12, step, radius);
        const Vector3 position(0.3f, 0.0f, z);
        EXPECT_EQ(path.GetClosestPointIndex(position), closest) << step << " " << radius << " " << z;
        EXPECT_EQ(path.GetClosestGroundedPointIndex(position), grounded) << step << " " << radius << " " << z;
    }
}

TEST(PointsPathTest, TheDirectionTurnsSmoothlyAsAPointIsPassed) {
    PointsPath path;
    path.points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 4}, {2, 0, 5}, {3, 0, 6}};
    EXPECT_THAT(path.GetDirection(0, {5, 0, 0}), IsNear(Math::forward, 1e-5f));
    // Before the corner it leans towards the straight behind, past it towards the diagonal ahead.
    EXPECT_THAT(path.GetDirection(3, {0, 0, 2.5f}), IsNear(Math::Normalized(Vector3(1, 0, 2)), 1e-5f));
    EXPECT_THAT(path.GetDirection(3, {0.5f, 0, 3.5f}), IsNear(Math::Normalized(Vector3(1, 0, 1)), 1e-5f));
    EXPECT_THAT(path.GetDirection(3, {0, 0, 3}, 10), IsNear(Math::Normalized(Vector3(1, 0, 1)), 1e-5f));
}

}  // namespace
}  // namespace Vessa
