#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "flow/home/UIHomeCTARenderer.h"
#include "foundation/ball/VessaTarget.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class HomeCTATest : public EngineTest {};

}  // namespace

// The words rise one after another and each falls at once, so the swell travels from word to word.
TEST_F(HomeCTATest, TheWaveTravelsFromWordToWordAndRepeats) {
    SceneObject& root = Build(R"({"children": [
      {"name": "Eye", "Camera": {}}, {"name": "Ball", "VessaTarget": {}},
      {"name": "Call", "active": false, "UIHomeCTARenderer": {"canvas": "Call/Canvas", "text0": "Call/Canvas/A",
        "text1": "Call/Canvas/B", "text2": "Call/Canvas/C"},
       "children": [{"name": "Canvas", "Canvas": {"mode": "World"}, "children": [
         {"name": "A", "Text": {}}, {"name": "B", "Text": {}}, {"name": "C", "Text": {}}]}]}]})");
    auto& call = *root.GetComponentInChildren<UIHomeCTARenderer>(true);
    auto& ball = *root.GetComponentInChildren<Shared::VessaTarget>();
    ball.position = {3.0f, 1.0f, 2.0f};
    const auto text = [&](std::string_view name) -> const Text& {
        return *root.GetTransform().Find(fmt::format("Call/Canvas/{}", name))->Object().GetComponent<Text>();
    };
    const auto swell = [&](std::string_view name) { return text(name).GetTransform().LocalScale().x; };

    call.Show(*root.GetComponentInChildren<Camera>(), ball, 0.0f);
    EXPECT_EQ(text("A").color.a, 0.0f);
    EXPECT_EQ(root.GetTransform().Find("Call/Canvas")->Position(), Vector3(3.0f, 1.0f, 2.0f));
    // Without a pause the last word rises at once, the middle one 0.2 s and the first 0.4 s later.
    RunSeconds(0.31f);
    EXPECT_NEAR(swell("B"), 1.15f, 0.01f);
    EXPECT_GT(text("B").color.a, 0.99f);
    EXPECT_LT(swell("A"), 1.001f);
    // Halfway through its 1.4 s fall the middle word has shrunk most of the way back.
    RunSeconds(0.7f);
    EXPECT_NEAR(swell("B"), 1.0f + 0.15f * (1.0f - std::sin(0.25f * std::numbers::pi_v<float>)), 0.01f);
    // The wave lasts 0.4 + 0.1 + 1.4 s and rests 0.8 s, so the middle word crests again at 2.7 + 0.3 s.
    RunSeconds(1.6f);
    EXPECT_LT(swell("B"), 1.001f);
    RunSeconds(0.4f);
    EXPECT_NEAR(swell("B"), 1.15f, 0.01f);

    // A second call starts again from the beginning, and the first wave does not go on beneath it.
    call.Show(*root.GetComponentInChildren<Camera>(), ball, 0.0f);
    RunSeconds(1.0f);
    call.Show(*root.GetComponentInChildren<Camera>(), ball, 0.0f);
    RunSeconds(2.02f);
    EXPECT_LT(swell("B"), 1.001f);

    call.Hide();
    EXPECT_FALSE(call.Object().IsActiveSelf());
}
