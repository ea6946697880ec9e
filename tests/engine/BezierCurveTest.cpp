/*
 * Checks that a curve built from JSON is measured and walked by arc length in world space, even
 * after its transform or points change.
 */
#include "engine/scene/BezierCurve.h"
#include "support/EngineTest.h"

using BezierCurveTest = EngineTest;

TEST_F(BezierCurveTest, IsWalkedByLengthInWorldSpace) {
    // A straight metre, then a quarter circle of radius 1.
    const auto curve = Build(R"({"position": [0, 5, 0], "BezierCurve": {"points": [
        {"position": [0, 0, -1]},
        {"position": [0, 0, 0], "handleIn": 0, "handleOut": [0, 0, 0.5523]},
        {"position": [1, 0, 1], "handleOut": [0.5523, 0, 0]}]}})")
                           .GetComponent<Engine::BezierCurve>();
    const float length = 1 + Math::pi / 2;
    EXPECT_NEAR(curve->Length(), length, 0.001);
    // The argument is a fraction of the length, so 0.25 / length lies a quarter metre along the
    // straight: z = -1 + 0.25 = -0.75.
    EXPECT_THAT(curve->GetPointAt(0.25f / length), IsNear(Vector3(0, 5, -0.75f), 0.002f));
    EXPECT_THAT(curve->GetPointAt((1 + Math::pi / 4) / length), IsNear(Vector3(0.2929f, 5, 0.7071f), 0.002f));
    // A fraction past 1 stops at the last point.
    EXPECT_THAT(curve->GetPointAt(2), IsNear(Vector3(1, 5, 1), 1e-5f));

    curve->GetTransform().SetLocalScale(2);
    EXPECT_NEAR(curve->Length(), 2 * length, 0.002);

    curve->points.clear();
    curve->SetDirty();
    EXPECT_EQ(curve->Length(), 0);
    EXPECT_EQ(curve->GetPointAt(0.5f), Vector3(0, 5, 0));
}
