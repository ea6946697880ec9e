#include "gameplay/environment/LevelShaderWarmup.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/pools/PoolParent.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/weather/FXBubbles.h"
#include "gameplay/environment/weather/FXSnowing.h"
#include "gameplay/environment/weather/FXSun.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/portals/EnvironmentPortal.h"

namespace Vessa::LevelShaderWarmup {

/// Watches a flight of the hidden camera: it ends once the camera has drawn, or after a few frames in any case, and
/// then the next flight takes off with what is left.
class Runner final : public Engine::Component {
public:
    int armedFrame = 0;
    bool rendered = false;

private:
    void LateUpdate() override;
};
REGISTER_COMPONENT(Runner);

namespace {

constexpr int textureSide = 16;  // pixels
/// For a side of the screen that is not a power of two: a driver reads such pictures with code of their own, and the
/// smoothing of edges reads a copy of the picture.
constexpr int otherTextureSide = 12;     // pixels
constexpr float aboveCourse = 10000.0f;  // m, where nothing else is
constexpr float aheadOfCamera = 5.0f;    // m, where the draws stand
constexpr float depthBelowGame = 50.0f;
constexpr int maxWaitFrames = 3;
/// The driver takes from a few milliseconds to a few frames over each new draw, so a long list is drawn over several
/// frames: one draw in the first flight, twice as many in the next while the frames keep time, one again after a
/// frame that did not.
constexpr std::size_t mostDrawsPerFlight = 4;
constexpr float frameThatKeptTime = 1.5f / Engine::Time::stepsPerSecond;  // s
constexpr int layerCount = 32;
/// How many frames the flights of a list wait in all for the threads to make the draws handed to them, before they fly
/// regardless. On a first start the threads take about as long over home's list; the flights then find their code
/// prepared and end in the last closing pause or soon after, while the splash still shows. Flying sooner, they would
/// prepare the rest here, a frame of up to a quarter of a second for each.
constexpr int mostHeldFrames = 30;
/// Of a frame, for the rehearsal of flights; the frame keeps time.
constexpr auto rehearsalShare = std::chrono::milliseconds(30);

struct Key {
    const Engine::Material* material = nullptr;
    bool castShadows = true;
    bool receiveShadows = true;
    bool litByMainLight = true;

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm of the check
};

struct Entry {
    /// Besides the materials, what the game camera's screen takes: the camera below it, and the smoothing of edges.
    enum class Kind { Draw, Below, Smoothing };
    Kind kind = Kind::Draw;
    /// For `Below`, the camera whose draws a stand-in takes.
    Engine::Ref<Engine::Camera> below;
    Engine::Asset<Engine::Material> material;
    /// Null for what draws no mesh of its own (particles, sprites, lines), which is drawn on a quad.
    Engine::Asset<Engine::Mesh> mesh;
    int submesh = 0;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
};

struct State {
    int enabled = -1;
    std::set<Key> warmedKeys;
    std::vector<Entry> pending;
    Engine::Ref<Engine::Camera> warmCamera;
    /// Stands in for the camera below the game camera, drawing what it draws as it draws it.
    Engine::Ref<Engine::Camera> belowCamera;
    Engine::Ref<Runner> runner;
    /// The skies under which the camera below has been drawn, and whether the edges have been smoothed once.
    std::set<const Engine::Material*> warmedSkies;
    bool smoothingWarmed = false;
    /// Draws only into the shadow map, so that the shadow pass and the shadowed shaders are prepared too.
    Engine::Asset<Engine::Material> casterMaterial;
    /// The lowest layer that both the game camera and its light reach; none when they share none.
    std::optional<int> casterLayer;
    bool inFlight = false;
    std::size_t drawsPerFlight = 1;
    /// The flights are a rehearsal: their draws are handed to other threads, and not made.
    bool rehearsing = false;
    /// The flight due waits for the threads to make the draws handed to them, and how many frames the list has
    /// waited so far.
    bool held = false;
    int heldFrames = 0;
    /// The camera and its runner were made; they go with the scene that they stand in.
    bool madeObjects = false;
};

State& Current() {
    State& state = Engine::PerRun<State>();
    // A game that starts over in a new scene warms up afresh, as its objects went with the old one.
    if (state.madeObjects && !state.runner) {
        const int enabled = state.enabled;
        state = State{};
        state.enabled = enabled;
    }
    return state;
}

/// What the camera draws in this flight: the first of those pending.
std::span<const Entry> Flight() {
    const std::vector<Entry>& pending = Current().pending;
    return {pending.data(), std::min(pending.size(), Current().drawsPerFlight)};
}

void EndFlight() {
    State& state = Current();
    state.inFlight = false;
    state.pending.clear();
    state.held = false;
    state.rehearsing = false;
    if (state.warmCamera) {
        state.warmCamera->SetEnabled(false);
        state.warmCamera->targetTexture = nullptr;
    }
    if (state.belowCamera) state.belowCamera->SetEnabled(false);
    if (state.runner) {
        state.runner->rendered = false;
        state.runner->SetEnabled(false);
    }
}

/// The hidden cameras' pictures: their sides are powers of two where the screen's are.
Vector2Int TextureSize() {
    const auto sideLike = [](int side) {
        return std::has_single_bit(static_cast<unsigned>(side)) ? textureSide : otherTextureSide;
    };
    const Vector2Int screen = Engine::Screen::Size();
    return {sideLike(screen.x), sideLike(screen.y)};
}

Engine::DrawItem ItemOf(const Entry& entry, const Matrix4& matrix) {
    const bool ownMesh = entry.mesh && entry.mesh->SubmeshCount() > 0;
    Engine::DrawItem item;
    item.mesh = ownMesh ? entry.mesh.get() : Engine::Mesh::Quad().get();
    item.submesh = ownMesh ? entry.submesh : 0;
    item.material = entry.material.get();
    item.matrix = matrix;
    item.receiveShadows = entry.receiveShadows;
    return item;
}

Matrix4 DrawMatrix(const Engine::View& view) {
    return glm::translate(Matrix4(1.0f), view.position + view.forward * aheadOfCamera);
}

// Every draw of the engine is instanced, so one draw prepares a material for single and repeated copies alike.
void CollectPending(Engine::DrawList& list) {
    const Matrix4 matrix = DrawMatrix(list.GetView());
    for (const Entry& entry : Flight())
        if (entry.material) list.Add(ItemOf(entry, matrix));
}

void CollectCasters(Engine::DrawList& list) {
    State& state = Current();
    const Matrix4 matrix = DrawMatrix(list.GetView());
    bool anyReceives = false;
    for (const Entry& entry : Flight()) {
        if (!entry.material) continue;
        anyReceives = anyReceives || entry.receiveShadows;
        if (entry.castShadows) list.Add(ItemOf(entry, matrix));
    }
    if (!anyReceives || !state.casterLayer) return;
    if (!state.casterMaterial) state.casterMaterial = std::make_shared<Engine::Material>("Standard");
    Engine::DrawItem caster;
    caster.mesh = Engine::Mesh::Quad().get();
    caster.material = state.casterMaterial.get();
    caster.matrix = matrix;
    caster.receiveShadows = false;
    list.Add(caster);
}

Engine::Camera& WarmCamera() {
    State& state = Current();
    if (state.warmCamera && state.runner) return *state.warmCamera;
    Engine::SceneObject& object = Engine::SceneObject::Create("ShaderWarmup.Cam");
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    camera.OnCollect.Add(camera, CollectPending);
    camera.OnCollectCasters.Add(camera, CollectCasters);
    Engine::Camera::OnPostRender.Add(camera, [&camera](Engine::Camera& drawn) {
        const State& current = Current();
        if (&drawn == &camera && current.inFlight && current.runner) current.runner->rendered = true;
    });
    state.warmCamera = camera;
    state.runner = object.AddComponent<Runner>();
    state.runner->SetEnabled(false);
    state.madeObjects = true;
    return camera;
}

Engine::Camera& BelowCamera() {
    State& state = Current();
    if (state.belowCamera) return *state.belowCamera;
    Engine::Camera& camera = Engine::SceneObject::Create("ShaderWarmup.Below").AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    state.belowCamera = camera;
    return camera;
}

// In the camera's place and with its settings, so that it draws what that one sees, its sky included.
void StandIn(Engine::Camera& standIn, const Engine::Camera& below) {
    Engine::Asset<Engine::RenderTexture> texture = std::move(standIn.targetTexture);
    standIn.CopyFrom(below);
    // Drawn the way up that the game camera, whose place the hidden camera takes, is drawn.
    standIn.antiAliasing = Current().warmCamera->antiAliasing;
    const Vector2Int size = TextureSize();
    standIn.targetTexture = texture ? texture : std::make_shared<Engine::RenderTexture>(size.x, size.y, false);
    standIn.stacking = Engine::Camera::Stacking::Below;
    standIn.depth = Current().warmCamera->depth - 1.0f;
    standIn.GetTransform().SetPosition(below.GetTransform().Position());
    standIn.GetTransform().SetRotation(below.GetTransform().Rotation());
}

void Arm() {
    State& state = Current();
    state.inFlight = true;
    state.runner->rendered = false;
    state.runner->armedFrame = Engine::Time::FrameCount();
    state.runner->SetEnabled(true);
    const std::span<const Entry> flight = Flight();
    const auto find = [&](Entry::Kind kind) { return std::ranges::find(flight, kind, &Entry::kind); };
    Engine::Camera& camera = *state.warmCamera;
    // Smoothed in this flight alone. Whether it smooths at all, and so which way up it draws, stays the game camera's,
    // copied with its settings.
    camera.smoothedAsMain = find(Entry::Kind::Smoothing) != flight.end();
    camera.rehearsed = state.rehearsing;
    camera.SetEnabled(true);
    const auto below = find(Entry::Kind::Below);
    if (below != flight.end() && below->below) StandIn(BelowCamera(), *below->below);
    if (state.belowCamera) {
        state.belowCamera->rehearsed = state.rehearsing;
        state.belowCamera->SetEnabled(below != flight.end() && below->below);
    }
}

/// Whether the threads have made or given up every draw handed to them, or the list has waited for them long enough.
/// Which of them a flight will make is only known once it draws, so it waits for them all.
bool MayFly() {
    return Engine::Graphics::RehearsedDrawsDone() >= Engine::Graphics::RehearsedDraws() ||
           Current().heldFrames >= mostHeldFrames;
}

// While the threads prepare draws, a flight waits a little for them, so as to load their code instead of preparing it
// here. The frames go on meanwhile.
void TakeOff() {
    State& state = Current();
    state.held = !MayFly();
    if (!state.held) return Arm();
    // The cameras of the flight before would otherwise draw the held one's list in the meantime, and the driver would
    // prepare its code here after all.
    state.warmCamera->SetEnabled(false);
    if (state.belowCamera) state.belowCamera->SetEnabled(false);
    state.inFlight = true;
    state.runner->SetEnabled(true);
}

/// Readies the hidden camera for a new list.
void Prepare(const Engine::Camera& gameCamera) {
    State& state = Current();
    Engine::Camera& camera = WarmCamera();
    {
        state.drawsPerFlight = 1;
        // The game camera's layers, so that the same light and shadows fall on the draws as in the game.
        camera.CopyFrom(gameCamera);
        // Drawn over the far scenery, the game camera's solid things mark the pixels that they cover.
        camera.stacking = Engine::Graphics::CameraBelow(gameCamera) ? Engine::Camera::Stacking::OverOneBelow
                                                                    : Engine::Camera::Stacking::Alone;
        const Vector2Int size = TextureSize();
        camera.targetTexture = std::make_shared<Engine::RenderTexture>(size.x, size.y, false);
        camera.clearMode = Engine::Camera::ClearMode::SolidColor;
        camera.backgroundColor = Color::Hex(0x000000);
        camera.depth = gameCamera.depth - depthBelowGame;
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 20.0f;
        camera.rect = {0.0f, 0.0f, 1.0f, 1.0f};
        camera.GetTransform().SetPosition({0.0f, aboveCourse, 0.0f});
        camera.GetTransform().SetRotation(Math::identity);
        state.heldFrames = 0;
    }
}

void DrawPending(const Engine::Camera& gameCamera) {
    State& state = Current();
    if (!state.inFlight) Prepare(gameCamera);
    TakeOff();
}

// The flights as they will fly while the frames keep time, each drawn by its cameras straight away, as many as a
// share of the frame allows; the rest in the frames that follow.
void RehearseSome() {
    State& state = Current();
    const auto start = std::chrono::steady_clock::now();
    while (!state.pending.empty() && std::chrono::steady_clock::now() - start < rehearsalShare) {
        Arm();
        if (state.belowCamera && state.belowCamera->IsActiveAndEnabled()) state.belowCamera->Render();
        state.warmCamera->Render();
        const std::size_t flown = std::min(state.drawsPerFlight, state.pending.size());
        state.pending.erase(state.pending.begin(), state.pending.begin() + static_cast<std::ptrdiff_t>(flown));
        state.drawsPerFlight = std::min(state.drawsPerFlight * 2, mostDrawsPerFlight);
    }
    if (state.pending.empty()) return EndFlight();
    // Drawn here, not by the frame.
    state.warmCamera->SetEnabled(false);
    if (state.belowCamera) state.belowCamera->SetEnabled(false);
}

// From the next frame on, which the work that found the list has not already made long.
void Rehearse(const Engine::Camera& gameCamera) {
    State& state = Current();
    Prepare(gameCamera);
    state.rehearsing = true;
    state.inFlight = true;
    state.runner->armedFrame = Engine::Time::FrameCount();
    state.runner->SetEnabled(true);
}

bool HasShader(const Engine::Material& material) {
    return !material.shader.empty() && Engine::Assets::FileExists(fmt::format("Shaders/{}.glsl", material.shader));
}

std::optional<int> LowestCommonLayer(Engine::LayerMask a, Engine::LayerMask b) {
    for (int layer = 0; layer < layerCount; ++layer)
        if (a.Contains(layer) && b.Contains(layer)) return layer;
    return std::nullopt;
}

// The game camera's screen: the camera drawn in the gaps that it leaves, under each sky once, and its edges smoothed.
void ScanScreen(const Engine::Camera& gameCamera) {
    State& state = Current();
    if (const Engine::Ref<Engine::Camera> below = Engine::Graphics::CameraBelow(gameCamera);
        below && state.warmedSkies.insert(Engine::RenderSettings::Current().skybox.get()).second) {
        state.pending.push_back({.kind = Entry::Kind::Below, .below = below});
    }
    if (gameCamera.antiAliasing && !std::exchange(state.smoothingWarmed, true))
        state.pending.push_back({.kind = Entry::Kind::Smoothing});
}

void Scan(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera) {
    State& state = Current();
    ScanScreen(gameCamera);
    const Engine::LayerMask cameraMask = gameCamera.cullingMask;
    const Engine::LayerMask lightMask = EnvironmentSetter::Exists()
                                            ? EnvironmentSetter::instance().mainLight().cullingMask
                                            : Engine::LayerMask::Everything();
    state.casterLayer = LowestCommonLayer(cameraMask, lightMask);
    std::set<Key> scanKeys;
    for (const auto& root : roots) {
        if (!root) continue;
        for (const auto& renderer : root->Object().GetComponentsInChildren<Engine::Renderer>(true)) {
            const int layer = renderer->Object().Layer();
            if (!cameraMask.Contains(layer)) continue;
            const auto* meshRenderer = dynamic_cast<const Engine::MeshRenderer*>(renderer.Get());
            const Engine::Asset<Engine::Mesh> mesh = meshRenderer ? meshRenderer->GetMesh() : nullptr;
            const int submeshes = mesh ? mesh->SubmeshCount() : 0;
            const Engine::Renderer::Materials& materials = renderer->SharedMaterials();
            for (int slot = 0; slot < std::ssize(materials); ++slot) {
                const auto& material = materials[static_cast<std::size_t>(slot)];
                if (!material || !HasShader(*material)) continue;
                const Key key{material.get(), renderer->castShadows, renderer->receiveShadows,
                              lightMask.Contains(layer)};
                if (state.warmedKeys.contains(key) || !scanKeys.insert(key).second) continue;
                state.pending.push_back({.material = material,
                                         .mesh = mesh,
                                         .submesh = std::clamp(slot, 0, std::max(submeshes - 1, 0)),
                                         .layer = layer,
                                         .castShadows = renderer->castShadows,
                                         .receiveShadows = renderer->receiveShadows});
            }
        }
    }
    state.warmedKeys.insert(scanKeys.begin(), scanKeys.end());
}

}  // namespace

void Runner::LateUpdate() {
    State& state = Current();
    if (state.rehearsing) {
        if (Engine::Time::FrameCount() > armedFrame) RehearseSome();
        return;
    }
    if (state.held) {
        ++state.heldFrames;
        if (!MayFly()) return;
        state.held = false;
        return Arm();
    }
    const int waited = Engine::Time::FrameCount() - armedFrame;
    if (!((waited >= 1 && rendered) || waited >= maxWaitFrames)) return;
    if (state.pending.size() <= state.drawsPerFlight) return EndFlight();
    state.pending.erase(state.pending.begin(),
                        state.pending.begin() + static_cast<std::ptrdiff_t>(state.drawsPerFlight));
    const bool keptTime = Engine::Time::UnscaledDeltaTime() <= frameThatKeptTime;
    state.drawsPerFlight = keptTime ? std::min(state.drawsPerFlight * 2, mostDrawsPerFlight) : 1;
    TakeOff();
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

// A warm-up only spares hitches: the game goes on without it.
template <class Work>
void Safely(const Work& work) {
    try {
        work();
    } catch (...) {
        Engine::Log::CurrentException();
        EndFlight();
    }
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

std::vector<Engine::Ref<Engine::Transform>> MenuRoots(const LevelManager& levelManager, const Gameplay& gameplay) {
    std::vector<Engine::Ref<Engine::Transform>> roots;
    levelManager.CollectWarmupRoots(roots);
    AddPoolRoots(roots);
    AddExtraRoots(gameplay, roots);
    return roots;
}

}  // namespace

void WarmMenu(const LevelManager& levelManager, const Gameplay& gameplay) {
    if (!Enabled()) return;
    Safely([&] {
        if (const Engine::Camera* gameCamera = GameCameraOf(gameplay))
            ScanAndDraw(MenuRoots(levelManager, gameplay), *gameCamera);
    });
}

void RehearseMenu(const LevelManager& levelManager, const Gameplay& gameplay) {
    if (!Enabled()) return;
    Safely([&] {
        if (const Engine::Camera* gameCamera = GameCameraOf(gameplay))
            RehearseScanAndDraw(MenuRoots(levelManager, gameplay), *gameCamera);
    });
}

void WarmPortalRun(const CompositeLevel& level, const Gameplay& gameplay) {
    if (!Enabled()) return;
    Safely([&] {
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
    });
}

void ScanAndDraw(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera) {
    if (!Enabled()) return;
    Safely([&] {
        // What a rehearsal has not gone through yet is drawn as usual.
        if (Current().rehearsing) EndFlight();
        Scan(roots, gameCamera);
        if (!Current().pending.empty()) DrawPending(gameCamera);
    });
}

void RehearseScanAndDraw(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera) {
    State& state = Current();
    if (!Enabled() || state.inFlight || !Engine::Graphics::CanRehearse()) return;
    Safely([&] {
        // Only looked at: the warm-up that follows finds the same still to be drawn.
        const auto keys = state.warmedKeys;
        const auto skies = state.warmedSkies;
        const bool smoothing = state.smoothingWarmed;
        Scan(roots, gameCamera);
        state.warmedKeys = keys;
        state.warmedSkies = skies;
        state.smoothingWarmed = smoothing;
        if (!state.pending.empty()) Rehearse(gameCamera);
    });
}

int WarmedCount() {
    return static_cast<int>(Current().warmedKeys.size());
}

bool InFlight() {
    return Current().inFlight;
}

}  // namespace Vessa::LevelShaderWarmup
