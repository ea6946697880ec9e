/*
 * Checks the debugging displays for forces, speed and curves by reading the widths, colours, texts
 * and points they produce. The force and speed displays are fed through static calls that reach
 * the instance in the scene, so each test builds its panel, wires the images by hand and lets a
 * frame run before sending values. The curve test needs no input and reads the finished line.
 */
#include "devtools/prototypes/bars/PhysicsVisualizers.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineTest.h"

namespace {

using PhysicsVisualizersTest = EngineTest;

// The displays show an amount as the horizontal size of an image, so this is the number a bar
// stands for.
float Width(const Engine::Ref<Engine::Image>& image) {
    return image->GetRectTransform().SizeDelta().x;
}

TEST_F(PhysicsVisualizersTest, TheNewestForceShowsOnTheLastBarAgainstItsMaximum) {
    Engine::SceneObject& panel = Build(R"({"ForceVisualizer": {}, "children": [{"name": "Bars", "children": [
        {"VisualForce": {}, "children": [{"name": "F", "Image": {}}, {"name": "M", "Image": {}}]},
        {"VisualForce": {}, "children": [{"name": "F", "Image": {}}, {"name": "M", "Image": {}}]}]}]})");
    auto& visualizer = *panel.GetComponent<ForceVisualizer>();
    visualizer.visualForcesParent = panel.GetTransform().Find("Bars")->Object();
    for (Engine::Transform* bar : visualizer.visualForcesParent->GetTransform().Children()) {
        auto& force = *bar->Object().GetComponent<VisualForce>();
        force.imageForce = bar->Find("F")->Object().GetComponent<Engine::Image>();
        force.imageMaxForce = bar->Find("M")->Object().GetComponent<Engine::Image>();
    }
    RunFrames(1);
    // After its first frame the visualizer keeps one force for each bar under the parent, here
    // two.
    ASSERT_EQ(visualizer.forces.size(), 2u);
    ForceVisualizer::Add({0, 30, 0}, 50, ForceVisualizer::ForceType::ground);
    ForceVisualizer::Add({0, 0, 4}, 8, ForceVisualizer::ForceType::air);
    // Two forces fill both bars: the newer one, of length 4, is at index 1 and has pushed the
    // older one, of length 30, to index 0.
    const auto& last = *visualizer.visualForces[1];
    const auto& first = *visualizer.visualForces[0];
    EXPECT_FLOAT_EQ(Width(first.imageForce), 30);
    EXPECT_FLOAT_EQ(Width(first.imageMaxForce), 50);
    // The maximum is drawn half transparent.
    EXPECT_EQ(first.imageMaxForce->color.a, 0.5f);
    EXPECT_EQ(first.imageForce->color.b, 4.0f / 255);  // ground's yellow
    EXPECT_FLOAT_EQ(Width(last.imageForce), 4);
    EXPECT_EQ(last.imageForce->color, (Color{0, 1, 1, 1}));
    // The list keeps its length, so each added force has displaced an old one.
    EXPECT_EQ(visualizer.forces.size(), 2u);
}

TEST_F(PhysicsVisualizersTest, TheSpeedBarScalesByTheLimitAndTakesTheColourOfItsRange) {
    Engine::SceneObject& panel = Build(R"({"SpeedVisualizer": {}, "children": [
        {"name": "S", "Image": {}}, {"name": "M", "Image": {}}, {"name": "V", "Text": {}}, {"name": "L", "Text": {}}]})");
    auto& speed = *panel.GetComponent<SpeedVisualizer>();
    speed.imageSpeed = panel.GetTransform().Find("S")->Object().GetComponent<Engine::Image>();
    speed.imageSpeedMax = panel.GetTransform().Find("M")->Object().GetComponent<Engine::Image>();
    speed.labelSpeed = panel.GetTransform().Find("V")->Object().GetComponent<Engine::Text>();
    speed.labelSpeedLimit = panel.GetTransform().Find("L")->Object().GetComponent<Engine::Text>();
    RunFrames(1);
    // Before any value is set, the bars are ten times the numbers in the label: speed 1 is 10 wide
    // and the maximum 10 is 100 wide.
    EXPECT_FLOAT_EQ(Width(speed.imageSpeed), 10);
    EXPECT_FLOAT_EQ(Width(speed.imageSpeedMax), 100);
    EXPECT_NEAR(speed.imageSpeed->color.g, 0.9f, 1e-5f);
    EXPECT_EQ(speed.labelSpeed->text, "1.00 / 10.00");
    EXPECT_EQ(speed.labelSpeedLimit->text, "limit: 30.00");
    // A speed exactly at a bound already takes that bound's colour: 10 of 10 shows the maximum's,
    // 30 of 30 the limit's.
    SpeedVisualizer::Set(10, 10, 30);
    EXPECT_EQ(speed.imageSpeed->color, speed.colorSpeedMax);
    SpeedVisualizer::Set(30, 10, 30);
    EXPECT_EQ(speed.imageSpeed->color, speed.colorSpeedLimit);
}

TEST_F(PhysicsVisualizersTest, TheArcRunsFromTheOriginToItsFarCornerAndTheEasesMeetInTheMiddle) {
    Engine::SceneObject& arc = Build(R"({"Draw3DParametricEquations": {}})");
    RunFrames(1);
    // The JSON names no LineRenderer, so it comes with the component that draws the curve.
    const auto& points = arc.GetComponent<Engine::LineRenderer>()->points;
    // The fifty points include both ends, which is why the first and the last can be compared with
    // exact corners.
    ASSERT_EQ(points.size(), 50u);
    EXPECT_NEAR(glm::length(points.front()), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(points.back(), Vector3{5, 10, 10}), 0, 1e-4f);
    // At one half both curves must give one half. An ease made of two pieces would otherwise jump
    // where they join.
    EXPECT_FLOAT_EQ(Draw3DParametricEquations::Ease1(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Draw3DParametricEquations::Ease2(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Draw3DParametricEquations::Ease2(1), 1);
}

}  // namespace
