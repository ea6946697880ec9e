// What a world costs to put on: made from nothing, and handed over by a portal that the camera rolls through.

#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TemporaryFolder.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/portals/EnvironmentPortal.h"

namespace {

using namespace Vessa;

// The members are built in the order of their declaration: the runtime needs the folder's path,
// and the constructor's body creates the camera once the runtime is there. They are destroyed the
// other way round, so the runtime is gone before its folder.
struct Stage {
    Stage() {
        camera = Engine::SceneObject::Create("GameCamera").AddComponent<Engine::Camera>();
        setter.SetGameDetails(camera, nullptr);
        setter.SetUpEnvironment("Default");
        setter.RefreshEnvironmentFX(nullptr, camera);
    }

    Engine::TemporaryFolder folder;
    Engine::Runtime runtime{{.dataPath = folder.Path()}};
    EnvironmentSetter& setter = EnvironmentSetter::instance();
    Engine::Ref<Engine::Camera> camera;
};

void PutOnAWorld(benchmark::State& state) {
    Stage stage;
    bool space = false;
    for ([[maybe_unused]] const auto iteration : state) {
        // The assignment flips the flag first, giving Space, Default, Space and so on, so that
        // each round changes the world.
        stage.setter.SetUpEnvironment((space = !space) ? "Space" : "Default");
        stage.setter.RefreshEnvironmentFX();
        stage.runtime.Step();
    }
}

void CrossAPortal(benchmark::State& state) {
    Stage stage;
    const auto portal = ResourceHandler::GetEnvironmentPortal();
    portal->GetTransform().SetPosition({0, 0, 10});
    portal->Activate("Default", "Space");
    stage.runtime.Step();
    bool beyond = false;
    for ([[maybe_unused]] const auto iteration : state) {
        // The portal stands at z 10; the camera goes to 11, then back to 9, and so changes sides
        // from round to round.
        stage.camera->GetTransform().SetPosition({0, 1, (beyond = !beyond) ? 11.0f : 9.0f});
        stage.runtime.Step();
    }
}

BENCHMARK(PutOnAWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(CrossAPortal)->Unit(benchmark::kMillisecond);

}  // namespace
