/*
 * Checks a component that samples a Bezier curve and puts a camera on the sample nearest to a
 * ball. The first test runs frames, so the component takes its samples and moves the camera by
 * itself, and then reads the results. The second calls the parameter search and the tangent
 * directly, and ends with the text form of vectors.
 */
#include "devtools/prototypes/curve/TestBezier.h"
#include "support/EngineTest.h"

namespace {

using TestBezierTest = EngineTest;

TEST_F(TestBezierTest, TheCameraStandsOnTheFirstNearestSampleAndLooksAlongTheCurve) {
    Engine::SceneObject& ball = Build(R"({"name": "Ball", "position": [0.35, 1, 0.049]})");
    Engine::SceneObject& camera = Build(R"({"name": "Eye"})");
    Engine::SceneObject& rail = Build(R"({"BezierCurve": {"points": [
        {"position": [0, 0, 0], "handleOut": [0.3, 0, 0]}, {"position": [1, 0, 0], "handleIn": [-0.3, 0, 0]}]},
        "TestBezier": {}})");
    auto& test = *rail.GetComponent<TestBezier>();
    test.curve = rail.GetComponent<Engine::BezierCurve>();
    test.ball = ball;
    test.camera = camera;
    RunFrames(1);
    ASSERT_TRUE(test.points);
    EXPECT_EQ(test.points->size(), 10u);  // 0, 0.1 .. 0.8 (the float sum passes 0.9) and the end
    // The ball is as far from the samples at 0.3 and 0.4: the camera takes the earlier.
    EXPECT_NEAR(camera.GetTransform().Position().x, 0.3f, 1e-3f);
    EXPECT_NEAR(glm::dot(camera.GetTransform().Forward(), Vector3{1, 0, 0}), 1, 1e-4f);

    // A curve shorter than 0.2 has its two ends only.
    test.curve->points[0].handleOut = {0.05f, 0, 0};
    test.curve->points[1] = {.position = {0.15f, 0, 0}, .handleIn = Vector3{-0.05f, 0, 0}};
    // The curve changed after its samples were taken, so the component has to be told to take them
    // again.
    test.refreshPoints = true;
    RunFrames(1);
    EXPECT_EQ(test.points->size(), 2u);
    // The ball at x = 0.35 is nearer to the end at 0.15 than to the start at 0.
    EXPECT_NEAR(camera.GetTransform().Position().x, 0.15f, 1e-3f);
}

TEST_F(TestBezierTest, TheNearestParameterStopsForEveryStepAndVectorsReadAsText) {
    Engine::SceneObject& rail = Build(R"({"BezierCurve": {"points": [
        {"position": [0, 0, 0], "handleOut": [1, 0, 0]}, {"position": [3, 0, 0], "handleIn": [-1, 0, 0]}]},
        "TestBezier": {}})");
    auto& test = *rail.GetComponent<TestBezier>();
    const auto& curve = *rail.GetComponent<Engine::BezierCurve>();
    // The control points lie at x = 0, 1, 2 and 3, so x = 3t and 2.1 gives 0.7.
    EXPECT_NEAR(test.GetClosestT(curve, {2.1f, 1, 0}), 0.7f, 1e-4f);
    // Steps of 0 or less would never walk from 0 to 1.
    for (const float step : {0.0f, -0.1f, 1.5f}) {
        test.cStep = step;
        EXPECT_EQ(test.GetClosestT(curve, {2.1f, 1, 0}), 0) << step;
    }
    EXPECT_NEAR(test.GetCurveDirection(curve, 1).x, 1, 1e-4f);
    EXPECT_EQ(Utils::ToString({1, 2.5f, -3}, 2), "(1.00, 2.50, -3.00)");
    EXPECT_EQ(Utils::ToString({0.125f, 0, 7}, 0), "(0, 0, 7)");
}

}  // namespace
