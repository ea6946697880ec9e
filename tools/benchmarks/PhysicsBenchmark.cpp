// What one physics step costs for a ball rolling over a road of separate mesh pieces, contacts sorted and filtered.

#include <benchmark/benchmark.h>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

using namespace Engine;

constexpr float step = 1.0f / 60.0f;
constexpr int pieces = 40;           // of 10 m
constexpr float stripLength = 0.5f;  // m
constexpr float halfWidth = 2.0f;    // m

// Twenty-one rows of two vertices, left then right, make a flat strip at height 0; row i holds the
// vertices 2i and 2i + 1.
Asset<Mesh> RoadPiece() {
    auto mesh = std::make_shared<Mesh>();
    auto& indices = mesh->Edit().submeshes.emplace_back();
    for (std::uint32_t i = 0; i <= 20; ++i) {
        const float z = stripLength * static_cast<float>(i);
        mesh->Edit().positions.insert(mesh->Edit().positions.end(), {{-halfWidth, 0.0f, z}, {halfWidth, 0.0f, z}});
        // Two triangles join row i to the one before: for i = 1 they are 0, 2, 3 and 0, 3, 1. Row
        // 0 has none before it, and 2 * i - 2 would wrap around there.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
    }
    mesh->Changed();
    return mesh;
}

void RollingBall(benchmark::State& state) {
    const TemporaryFolder folder;
    Runtime runtime({.dataPath = folder.Path()});
    const auto mesh = RoadPiece();
    for (int i = 0; i < pieces; ++i) {
        SceneObject& piece = SceneObject::Create("Road");
        piece.GetTransform().SetPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
        piece.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    }
    SceneObject& ball = SceneObject::Create("Ball");
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(5.0f);
    const float speed = static_cast<float>(state.range(0));
    const auto start = [&] {
        // The height equals the radius, so the ball starts out touching the road.
        body.SetPosition({0.3f, 0.5f, 1.0f});
        body.SetVelocity(Math::forward * speed);
    };
    start();
    for ([[maybe_unused]] const auto iteration : state) {
        body.AddForce(Math::down * 20.0f, ForceMode::Acceleration);
        Physics::Step(step);
        // The road ends at 400 m; past 390 the ball goes back to 1 m, or it would run off the end
        // and the contacts would drop out of the measurement. At a steady 30 m/s that takes about
        // 778 steps of 0.5 m.
        if (body.Position().z > 10.0f * (pieces - 1)) start();
    }
}

BENCHMARK(RollingBall)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
