#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/Space.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using enum CameraMode;

/// The nearest point of a triangle to a point, by the region of the triangle the point faces.
Vector3 NearestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Math::dot(ab, ap), d2 = Math::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Math::dot(ab, bp), d4 = Math::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const Vector3 cp = p - c;
    const float d5 = Math::dot(ab, cp), d6 = Math::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// How far a point stands from the surface of what a renderer draws.
float Clearance(const Vector3& point, const Engine::MeshRenderer& renderer) {
    const Engine::Mesh& mesh = *renderer.GetMesh();
    const Engine::Transform& place = renderer.GetTransform();
    float nearest = std::numeric_limits<float>::max();
    for (const auto& triangles : mesh.Read().submeshes) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vector3 a = place.TransformPoint(mesh.Read().positions[triangles[i]]);
            const Vector3 b = place.TransformPoint(mesh.Read().positions[triangles[i + 1]]);
            const Vector3 c = place.TransformPoint(mesh.Read().positions[triangles[i + 2]]);
            nearest = std::min(nearest, Math::length(point - NearestOnTriangle(point, a, b, c)));
        }
    }
    return nearest;
}

/// The finished first level's gate, the second level behind home with the ball at its start, and the game's camera rig.
class FinishArchTest : public EngineTest {
protected:
    FinishArchTest() {
        economy->Init(WorldsCollectionManager::Create());
        levels->Init(nullptr, *economy, nullptr, ResourceHandler::LoadLevelTheme(0));
        levels->SetCurrentLevelID(2);
        bool loaded = false;
        levels->LoadLevels({*this, [&](bool) { loaded = true; }});
        EXPECT_TRUE(RunUntil([&] { return loaded; }, 20.0f));

        start = levels->CurrentLevel()->GetStartSpawnPoint(Space::World);
        arch = levels->PreviousGate()->GetTransform().Find("Arch")->Object().GetComponent<Engine::MeshRenderer>();
        ball->heading = start.Forward();
        ball->snapLocation = start;
        rig->vessaTarget = ball;
        rig->Init();
        rig->SetActive(true);
    }

    /// The nearest the camera comes to the arch over these seconds, while the ball rolls on at that velocity.
    float NearestToArchFor(float seconds, const Vector3& velocity = Math::zero) {
        Roll(velocity);
        float nearest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) {
            ball->position += velocity / 60.0f;
            RunFrames();
            nearest = std::min(nearest, Clearance(CameraPosition(), *arch));
        }
        Roll(Math::zero);
        return nearest;
    }

    void Roll(const Vector3& velocity) {
        ball->velocity = velocity;
        ball->velocityMagnitude = Math::length(velocity);
        ball->velocityHorizontalSqrMagnitude = velocity.x * velocity.x + velocity.z * velocity.z;
    }

    [[nodiscard]] Vector3 CameraPosition() const { return rig->theCamera->GetTransform().Position(); }

    std::shared_ptr<Economy> economy = std::make_shared<Economy>();
    Engine::Ref<LevelManager> levels = ResourceHandler::LoadLevelManager();
    OrientedPoint start;
    Engine::Ref<Engine::MeshRenderer> arch;
    Engine::Ref<Shared::VessaTarget> ball = Build(R"({"VessaTarget": {}})").GetComponent<Shared::VessaTarget>();
    Engine::Ref<CameraOperator> rig = Engine::Instantiate("Prefabs/CameraRig").GetComponent<CameraOperator>();
};

// Home comes in from the finish view, which stands behind the gate that the ball has rolled through, and Play pulls
// the camera back from home's view to behind the gate again. Both cross the gate, whether the ball rests or rolls
// off at once, and the camera keeps clear of the arch all the way.
TEST_F(FinishArchTest, TheGlidesToHomeAndIntoPlayPassWellUnderTheArch) {
    constexpr float clear = 0.75f;  // m
    const float homeAt = 5.0f;      // m farther back, as home and a run begin
    ball->position = start.TransformPoint({0, 0, -12});
    rig->Reset({ball->position, start.rotation}, 0);
    RunFrames();
    rig->ChangeMode(gateFinish);
    ball->position = start.position;
    RunSeconds(8);

    // Home places the ball while the finish view still shows, and then takes it over.
    rig->Reset(start, homeAt);
    rig->ChangeMode(menu);
    EXPECT_GT(NearestToArchFor(3), clear);
    const Engine::Transform& gate = levels->PreviousGate()->GetTransform();
    EXPECT_GT(gate.InverseTransformPoint(CameraPosition()).z, 0) << "home's view stands past the gate";

    // On the first way home, from loading, the chase view is reset and home comes in from the first level's start.
    ball->position = start.position;
    rig->ChangeMode(game);
    rig->Reset(start, homeAt);
    rig->ChangeMode(menu);
    EXPECT_GT(NearestToArchFor(3), clear) << "from the first level's start";

    for (const float speed : {0.0f, 8.0f}) {
        ball->position = start.position;
        rig->ChangeMode(menu);
        RunSeconds(3);
        rig->Reset(start, homeAt);
        rig->ChangeMode(gameStart);
        EXPECT_GT(NearestToArchFor(2, start.Forward() * speed), clear) << "rolling off at " << speed << " m/s";
    }
}

}  // namespace
}  // namespace Vessa
