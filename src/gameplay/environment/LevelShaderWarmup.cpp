#include "gameplay/environment/LevelShaderWarmup.h"

#include <set>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/pools/PoolParent.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentPortal.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/FXBubbles.h"
#include "gameplay/environment/FXSnowing.h"
#include "gameplay/environment/FXSun.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/FinishGate.h"
#include "gameplay/level/LevelManager.h"

namespace Vessa::LevelShaderWarmup {

/// Watches a flight of the hidden camera: it ends once the camera has drawn, or after a few frames in any case.
class Runner final : public Engine::Component {
public:
    int armedFrame = 0;
    bool rendered = false;

private:
    void LateUpdate() override;
};
REGISTER_COMPONENT(Runner);

namespace {

constexpr int textureSide = 16;          // pixels
constexpr float aboveCourse = 10000.0f;  // m, where nothing else is
constexpr float depthBelowGame = 50.0f;
constexpr int maxWaitFrames = 3;

struct Key {
    const Engine::Material* material = nullptr;
    bool castShadows = true;
    bool receiveShadows = true;
    bool litByMainLight = true;

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm of the check
};

struct Entry {
    Engine::Asset<Engine::Material> material;
    Engine::Asset<Engine::Mesh> mesh;
    int submesh = 0;
    bool receiveShadows = true;
};

struct State {
    int enabled = -1;
    std::set<Key> warmedKeys;
    std::vector<Entry> pending;
    Engine::Ref<Engine::Camera> warmCamera;
    Engine::Ref<Runner> runner;
    bool inFlight = false;
};

State& Current() {
    return Engine::PerRun<State>();
}

void EndFlight() {
    State& state = Current();
    state.inFlight = false;
    state.pending.clear();
    if (state.warmCamera) {
        state.warmCamera->SetEnabled(false);
        state.warmCamera->targetTexture = nullptr;
    }
    if (state.runner) state.runner->SetEnabled(false);
}

Engine::Camera& WarmCamera() {
    State& state = Current();
    if (state.warmCamera && state.runner) return *state.warmCamera;
    Engine::SceneObject& object = Engine::SceneObject::Create("ShaderWarmup.Cam");
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    camera.cullingMask = {};
    camera.OnCollect.Add(camera, [](Engine::DrawList& list) {
        const Engine::View& view = list.GetView();
        const Vector3 centre = view.position + view.forward * 5.0f;
        for (const Entry& entry : Current().pending) {
            Engine::DrawItem item;
            item.mesh = entry.mesh.get();
            item.submesh = entry.submesh;
            item.material = entry.material.get();
            item.matrix = glm::translate(Matrix4(1.0f), centre);
            item.receiveShadows = entry.receiveShadows;
            list.Add(item);
        }
    });
    Engine::Camera::OnPostRender.Add(camera, [&camera](Engine::Camera& drawn) {
        if (&drawn == &camera && Current().runner) Current().runner->rendered = true;
    });
    state.warmCamera = camera;
    state.runner = object.AddComponent<Runner>();
    state.runner->SetEnabled(false);
    return camera;
}

void DrawPending(const Engine::Camera& gameCamera) {
    State& state = Current();
    Engine::Camera& camera = WarmCamera();
    if (!state.inFlight) {
        camera.CopyFrom(gameCamera);
        camera.cullingMask = {};
        camera.targetTexture = std::make_shared<Engine::RenderTexture>(textureSide, textureSide);
        camera.clearMode = Engine::Camera::ClearMode::SolidColor;
        camera.backgroundColor = Color::Hex(0x000000);
        camera.depth = gameCamera.depth - depthBelowGame;
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 20.0f;
        camera.rect = {0.0f, 0.0f, 1.0f, 1.0f};
        camera.GetTransform().SetPosition({0.0f, aboveCourse, 0.0f});
        camera.GetTransform().SetRotation(Math::identity);
    }
    state.inFlight = true;
    state.runner->rendered = false;
    state.runner->armedFrame = Engine::Time::FrameCount();
    state.runner->SetEnabled(true);
    camera.SetEnabled(true);
}

void Scan(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera) {
    State& state = Current();
    const Engine::LayerMask cameraMask = gameCamera.cullingMask;
    const Engine::LayerMask lightMask = EnvironmentSetter::Exists()
                                            ? EnvironmentSetter::instance().mainLight().cullingMask
                                            : Engine::LayerMask::Everything();
    std::set<Key> scanKeys;
    for (const auto& root : roots) {
        if (!root) continue;
        for (const auto& renderer : root->Object().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            const int layer = renderer->Object().Layer();
            if (!cameraMask.Contains(layer)) continue;
            const Engine::Asset<Engine::Mesh>& mesh = renderer->GetMesh();
            if (!mesh) continue;
            const int submeshes = static_cast<int>(mesh->submeshes.size());
            const Engine::Renderer::Materials& materials = renderer->SharedMaterials();
            for (int slot = 0; slot < std::ssize(materials); ++slot) {
                const auto& material = materials[static_cast<std::size_t>(slot)];
                if (!material) continue;
                const Key key{material.get(), renderer->castShadows, renderer->receiveShadows,
                              lightMask.Contains(layer)};
                if (state.warmedKeys.contains(key) || !scanKeys.insert(key).second) continue;
                state.pending.push_back(
                    {material, mesh, std::clamp(slot, 0, std::max(submeshes - 1, 0)), renderer->receiveShadows});
            }
        }
    }
    state.warmedKeys.insert(scanKeys.begin(), scanKeys.end());
}

}  // namespace

void Runner::LateUpdate() {
    const int waited = Engine::Time::FrameCount() - armedFrame;
    if ((waited >= 1 && rendered) || waited >= maxWaitFrames) EndFlight();
}

bool Enabled() {
    State& state = Current();
    if (state.enabled < 0) state.enabled = GetEnabledPref() ? 1 : 0;
    return state.enabled == 1;
}

bool GetEnabledPref() {
    return UserPrefs::GetInt(EnabledPrefKey, 1) != 0;
}

void SetEnabledPref(bool enabled) {
    UserPrefs::SetInt(EnabledPrefKey, enabled ? 1 : 0);
    Engine::SettingsStore::Flush();
}

namespace {

const Engine::Camera* GameCameraOf(const Gameplay& gameplay) {
    const auto operatorOfCamera = gameplay.GetCameraOperator();
    return operatorOfCamera ? operatorOfCamera->theCamera.Get() : nullptr;
}

// What waits in the pools, to be taken out during the run: pieces, effects and finish gates.
void AddPoolRoots(std::vector<Engine::Ref<Engine::Transform>>& roots) {
    if (const Engine::Ref<Engine::Transform> pool = ResourceHandler::PoolRoot()) roots.push_back(pool);
    if (const Engine::Ref<Engine::SceneObject> gates = Engine::Scene::Find(FinishGate::PoolParentName))
        roots.emplace_back(gates->GetTransform());
}

// The ball and the weather, which every warm-up draws after its course.
void AddExtraRoots(const Gameplay& gameplay, std::vector<Engine::Ref<Engine::Transform>>& roots) {
    if (const auto target = gameplay.GetVessaTarget()) {
        roots.emplace_back(target->GetTransform());
        if (target->visualSphereTransform) roots.push_back(target->visualSphereTransform);
    }
    for (Engine::Transform* weather : {FXSnowing::Root(), FXSun::Root(), FXBubbles::Root()})
        if (weather) roots.emplace_back(*weather);
}

}  // namespace

void WarmMenu(const LevelManager& levelManager, const Gameplay& gameplay) {
    if (!Enabled()) return;
    const Engine::Camera* gameCamera = GameCameraOf(gameplay);
    if (!gameCamera) return;
    std::vector<Engine::Ref<Engine::Transform>> roots;
    levelManager.CollectWarmupRoots(roots);
    AddPoolRoots(roots);
    AddExtraRoots(gameplay, roots);
    ScanAndDraw(roots, *gameCamera);
}

void WarmPortalRun(const CompositeLevel& level, const Gameplay& gameplay) {
    if (!Enabled()) return;
    const Engine::Camera* gameCamera = GameCameraOf(gameplay);
    if (!gameCamera) return;
    std::vector<Engine::Ref<Engine::Transform>> roots{level.GetTransform()};
    for (const Engine::Component* part : {static_cast<const Engine::Component*>(level.gateStart.Get()),
                                          static_cast<const Engine::Component*>(level.gateFinish.Get())})
        if (part) roots.emplace_back(part->GetTransform());
    for (const auto& portal : level.portals)
        if (portal) roots.emplace_back(portal->GetTransform());
    AddPoolRoots(roots);
    AddExtraRoots(gameplay, roots);
    ScanAndDraw(roots, *gameCamera);
}

void ScanAndDraw(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera) {
    if (!Enabled()) return;
    Scan(roots, gameCamera);
    if (!Current().pending.empty()) DrawPending(gameCamera);
}

int WarmedCount() {
    return static_cast<int>(Current().warmedKeys.size());
}

bool InFlight() {
    return Current().inFlight;
}

}  // namespace Vessa::LevelShaderWarmup
