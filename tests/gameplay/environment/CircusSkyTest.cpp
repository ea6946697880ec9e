/*
 * Runs the circus sky's camera flashes and searchlights over time and checks their rhythm. A flash
 * can be started by hand, by its own idle timer or by a controller that picks among its child
 * flashes, and its brightness is read from the tint of its billboard's material. The searchlights
 * follow a closed loop, so their pose is compared at its start, part of the way through and at its
 * end.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/environment/scenery/circus/CameraFlashesController.h"
#include "gameplay/environment/scenery/circus/CircusRaysController.h"
#include "gameplay/environment/scenery/circus/WorldSpaceCameraFlash.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

// The placeholder stands without quotes, so the text is valid JSON only once BuildFlash has put a
// bare true or false there.
constexpr std::string_view flash =
    R"({ "WorldSpaceCameraFlash": { "flashBillboardRenderer": "Billboard", "repeat": $repeat },
  "children": [{ "name": "Billboard", "MeshRenderer": { "mesh": { "shape": "quad" }, "material": "Materials/Glow" } }] })";

class CircusSkyTest : public EngineTest {
protected:
    static SceneObject& BuildFlash(bool repeat) {
        std::string json(flash);
        json.replace(json.find("$repeat"), 7, repeat ? "true" : "false");
        return Build(json);
    }
};

// Reads the alpha of the billboard's own material, not of the shared one, so two flashes in a
// scene can be told apart.
float Strength(const SceneObject& object) {
    return object.GetTransform()
        .Find("Billboard")
        ->Object()
        .GetComponent<MeshRenderer>()
        ->OwnMaterial()
        ->GetColor("_Tint")
        .a;
}

TEST_F(CircusSkyTest, AFlashPopsHoldsAndFadesAndGoesOffByItselfWhenLeftIdle) {
    SceneObject& once = BuildFlash(false);
    SceneObject& repeating = BuildFlash(true);
    // The expected start times count from here, before any frame has run.
    const float born = Time::Now();
    const Ref<WorldSpaceCameraFlash> started = once.GetComponent<WorldSpaceCameraFlash>();
    EXPECT_NEAR(started->Seconds(), 0.227f, 1e-4f);

    started->StartFlash();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Strength(once), 1.0f);
    // A flash lasts 0.227 s, so 0.25 s more is enough to see it end.
    RunSeconds(0.25f);
    EXPECT_FALSE(started->IsFlashing());
    EXPECT_FLOAT_EQ(Strength(once), 0.0f);

    // The repeating one waits its start delay of 1 s, then goes off every 10 s; the other, without the delay, goes
    // off 10 s after its last flash, and again 10 s after that.
    std::vector<float> onceStarts;
    std::vector<float> repeatingStarts;
    bool onceWasOn = false;
    bool repeatingWasOn = false;
    for (int frame = 0; frame < 60 * 22; ++frame) {
        RunFrames(1);
        const float now = Time::Now() - born;
        const bool onceOn = started->IsFlashing();
        const bool repeatingOn = repeating.GetComponent<WorldSpaceCameraFlash>()->IsFlashing();
        // Only the change from off to on is recorded, so a flash that spans many frames counts
        // once.
        if (onceOn && !onceWasOn) onceStarts.push_back(now);
        if (repeatingOn && !repeatingWasOn) repeatingStarts.push_back(now);
        onceWasOn = onceOn;
        repeatingWasOn = repeatingOn;
    }
    // The 10 s wait begins when a flash has ended, so starts lie about 10.23 s apart plus some
    // frame rounding: 1, 11.25, 21.5. The tolerance widens because that rounding adds up.
    EXPECT_THAT(repeatingStarts, testing::ElementsAre(testing::FloatNear(1.0f, 0.05f), testing::FloatNear(11.25f, 0.1f),
                                                      testing::FloatNear(21.5f, 0.15f)));
    EXPECT_THAT(onceStarts, testing::ElementsAre(testing::FloatNear(10.3f, 0.1f), testing::FloatNear(20.5f, 0.15f)));
}

TEST_F(CircusSkyTest, TheControllerStartsOneIdleFlashAtATimeAndNoneWhenAllAreBusy) {
    // Equal ends of the range fix the interval at 0.1 s and take the chance out of the timing.
    SceneObject& flashes = Build(R"({ "CameraFlashesController": { "flashesIntervalRange": [0.1, 0.1] } })");
    for (int index = 0; index < 4; ++index) BuildFlash(false).GetTransform().SetParent(&flashes.GetTransform());
    const auto all = flashes.GetComponentsInChildren<WorldSpaceCameraFlash>();
    const auto busy = [&] { return std::ranges::count_if(all, [](const auto& one) { return one->IsFlashing(); }); };
    RunFrames(2);
    EXPECT_EQ(busy(), 1);
    // With all four lit by hand the controller has nothing idle to start. After 0.1 s they all
    // still burn, as a flash lasts 0.227 s; after 0.35 s they are out and at most one newer flash
    // is on.
    for (const auto& one : all) one->StartFlash();
    RunSeconds(0.1f);
    EXPECT_EQ(busy(), 4);
    RunSeconds(0.25f);
    EXPECT_LE(busy(), 1);
    const Vector3 spot = flashes.GetComponent<CameraFlashesController>()->CalculateLocalPosition(0.25f, 1.0f);
    EXPECT_THAT(spot, IsNear(Vector3(0, 40, 160), 1e-3f));
}

TEST_F(CircusSkyTest, TheSearchlightsSweepAndComeBackToTheirPoseAfterTwentyOneSeconds) {
    SceneObject& lights = Build(R"({ "CircusRaysController": { "rays": ["Group"] },
      "children": [{ "name": "Group", "rotation": [0, 10, 0], "CircusRays": {} }] })");
    const Transform& group = *lights.GetTransform().Find("Group");
    RunFrames(2);
    const Quaternion start = group.LocalRotation();
    RunSeconds(9.0f);
    // Shows that the lights really move; without it, lights that stood still would pass the last
    // check as well.
    EXPECT_GT(Math::Angle(group.LocalRotation(), start), 20.0f);
    // The 9 s already run are taken off, so the second reading falls one full loop after the
    // first.
    RunSeconds(CircusRaysController::loopSeconds - 9.0f);
    EXPECT_LT(Math::Angle(group.LocalRotation(), start), 1.0f);
}

}  // namespace
}  // namespace Vessa
