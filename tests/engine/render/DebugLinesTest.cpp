#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class DebugLinesTest : public EngineTest {};

// A ray lasts the frame it was drawn in; one drawn every frame keeps showing, and its renderer is used again.
TEST_F(DebugLinesTest, ALineShowsOnlyInTheFramesThatDrawIt) {
    const auto drawn = [] {
        int enabled = 0;
        for (const auto& line : Scene::FindComponents<LineRenderer>()) enabled += line->IsEnabled() ? 1 : 0;
        return enabled;
    };
    DebugLines::DrawRay({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, Color::white);
    DebugLines::DrawLine(Math::zero, {1.0f, 0.0f, 0.0f}, Color::white);
    EXPECT_EQ(DebugLines::CountShown(), 2);
    const auto line = Scene::FindComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->points, (std::vector<Vector3>{{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 3.0f}}));
    RunFrames(1);
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(DebugLines::CountShown(), 0);
    DebugLines::DrawRay(Math::zero, Math::up, Color::white);
    EXPECT_EQ(DebugLines::CountShown(), 1);
    EXPECT_EQ(Scene::FindComponents<LineRenderer>().size(), 2u);
}

}  // namespace
}  // namespace Engine
