#include "gameplay/level/gates/FinishGate.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Tags.h"
#include "foundation/pools/PooledObject.h"
#include "foundation/resources/SharedPools.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/BallTriggers.h"
#include "gameplay/level/gates/FinishGateLine.h"
#include "gameplay/pickups/CoinChest.h"
#include "gameplay/portals/PortalSkyView.h"
#include "gameplay/terrain/Pipe.h"
#include "gameplay/terrain/Terrain.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa {
namespace {

constexpr float solidBelow = 0.5f;
constexpr float ringsShownBelow = 0.99f;
constexpr float ringTurn = -180.0f;  // °
constexpr float barrierSeconds = 0.5f;
constexpr float pulseScale = 1.02f;
constexpr float pulseSeconds = 0.5f;

template <class Pieces>
void Show(const Pieces& pieces, bool isShown) {
    for (const auto& piece : pieces) piece->Object().SetActive(isShown);
}

template <class Visit, class... Lists>
void ForEachIn(Visit visit, const Lists&... lists) {
    (std::ranges::for_each(lists, [&](const auto& piece) { visit(*piece); }), ...);
}

}  // namespace

REGISTER_COMPONENT(FinishGate);

FinishGate::FinishGate() = default;
FinishGate::~FinishGate() = default;

void FinishGate::Describe(Engine::Fields& fields) {
    fields("blockCollider", blockCollider)("triggerCollider", triggerCollider)("line", line)("finishParticles",
                                                                                             finishParticles);
    fields("normalGate", normalGate)("portalGate", portalGate)("portalRenderer", portalRenderer)("gateFloor",
                                                                                                 gateFloor);
    fields("containerWorldPortal", containerWorldPortal)("rendererWorldPortal", rendererWorldPortal);
    fields("ring1", ring1)("ring2", ring2)("ring3", ring3);
    fields("audioSource", audioSource)("soundOpen", soundOpen)("soundClose", soundClose);
    fields("terrains", terrains)("terrainsLong", terrainsLong)("terrainsWorldPortal", terrainsWorldPortal);
    fields("pipes", pipes)("pipesLong", pipesLong)("defaultTheme", defaultTheme);
    fields("coinChest", coinChest);
}

void FinishGate::Awake() {
    if (!line) return;
    line->TriggerEnter = {*this, [this](Engine::Collider& other) {
                              if (IsBall(other)) OnGateCross(*this);
                          }};
}

void FinishGate::OnDisable() {
    aniScaleGate.Kill();
    tweenBarrier.Kill();
    if (!normalGate) return;
    normalGate->GetTransform().SetLocalScale(1.0f);
    SetActivePortal(false, {});
}

void FinishGate::OnTriggerEnter(Engine::Collider& other) {
    if (IsBall(other) && other.CompareTag(Tags::PLAYER)) OnGateEnter(*this);
}

void FinishGate::OnTriggerExit(Engine::Collider& other) {
    if (IsBall(other)) OnGateExit(*this);
}

void FinishGate::SetActivated(bool state) {
    triggerCollider->SetEnabled(state);
}

void FinishGate::SetTerrainLook(bool isBonus, bool isBonusNew, const Engine::Asset<LevelTheme>& theme) {
    using enum TerrainAppearance;
    const TerrainAppearance bonusLook = isBonusNew ? BonusNew : Bonus;
    const auto set = Terrain::GetMaterialsTerrain((theme ? theme : defaultTheme).get(), isBonus ? bonusLook : Normal);
    ForEachIn([&](Terrain& terrain) { Dress(terrain.theRenderer, set); }, terrains, terrainsLong, terrainsWorldPortal);
    if (theme) ForEachIn([&](Pipe& pipe) { pipe.OnLevelThemeChanged(*theme); }, pipes, pipesLong);
}

void FinishGate::SetupTerrain(Level* linkedLevel, bool isLong) {
    isLongTerrain = isLong;
    Show(terrains, !isLong);
    Show(terrainsLong, isLong);
    SetPipesActive(false);
    ForEachIn([&](LevelPart& piece) { piece.SetLevel(linkedLevel); }, terrains, terrainsLong, pipes, pipesLong);
}

void FinishGate::SetPipesActive(bool state) {
    Show(pipes, state && !isLongTerrain);
    Show(pipesLong, state && isLongTerrain);
}

void FinishGate::SetOpenBarrier(float value) {
    openedValue = value;
    PoseBarrier(value);
    blockCollider->Object().SetActive(value < solidBelow);
}

void FinishGate::PoseBarrier(float openness) {
    for (const auto& [ring, pace] : {std::pair{ring1, 1.0f}, {ring2, 1.5f}, {ring3, 2.0f}}) {
        ring->Object().SetActive(openness < ringsShownBelow);
        ring->SetLocalEulerAngles({0.0f, 0.0f, ringTurn * Math::Clamp01(pace * openness)});
    }
}

void FinishGate::MoveBarrier(float to, const Engine::Asset<Engine::AudioClip>& sound) {
    if (sound) {
        audioSource->clip = sound;
        audioSource->Play();
    }
    tweenBarrier.Start(*this).Value(openedValue, to, barrierSeconds, Engine::Ease::OutSine,
                                    [this](float value) { SetOpenBarrier(value); });
}

void FinishGate::PulseGate() {
    normalGate->GetTransform().SetLocalScale(pulseScale);
    aniScaleGate.Start(*this).Scale(normalGate->GetTransform(), 1.0f, pulseSeconds, Engine::Ease::OutSine);
}

// At Halloween a cloud of bats flies up from the line as well.
void FinishGate::PlayFinishParticles() {
    finishParticles->Restart();
    if (!SeasonDetails::IsHalloween()) return;
    const Engine::Ref<Engine::SceneObject> bats = ResourceHandler::LoadParticleBatsCloud();
    if (bats && triggerCollider) bats->GetTransform().SetPosition(triggerCollider->GetTransform().Position());
}

void FinishGate::CoinChestSetActive(bool state) {
    if (!coinChest) return;
    coinChest->Object().SetActive(state);
    if (state) coinChest->Close();
}

void FinishGate::CoinChestOpen() {
    if (coinChest && coinChest->Object().IsActiveInHierarchy()) coinChest->Open();
}

void FinishGate::CoinChestClose() {
    if (coinChest && coinChest->Object().IsActiveInHierarchy()) coinChest->Close();
}

void FinishGate::SetActivePortal(bool state, std::string environmentID) {
    isActivePortal = state && portalGate;
    if (!portalGate) return;
    portalGate->SetActive(state);
    normalGate->SetActive(!state);
    gateEnvironmentID = state ? std::move(environmentID) : std::string();
    if (isActivePortal && Engine::Scene::IsPlaying())
        OpenSkyView();
    else
        CloseSkyView();
}

// The window shows the other world's sky and scenery, as an environment portal's does.
void FinishGate::OpenSkyView() {
    CloseSkyView();
    const EnvironmentSetter& setter = EnvironmentSetter::instance();
    const Environment* current = setter.CurrentEnvironment();
    gateEnvironment = ResourceHandler::LoadEnvironment(gateEnvironmentID);
    Engine::Camera* camera = setter.GameCamera() ? setter.GameCamera() : Engine::Camera::Main().Get();
    if (!portalRenderer || !camera || !gateEnvironment) return;
    if (!skyView) skyView = std::make_unique<PortalSkyView>("Gate", &GetTransform(), std::vector{portalRenderer});
    // The sky of the world on show is the setter's; a window into it would show nothing new.
    if (current && current->ID() != gateEnvironmentID) skyView->Skies().Preload(gateEnvironment);
    veilMaterials = portalRenderer->SharedMaterials();
    skyView->Begin(*camera);
    portalRenderer->Object().SetActive(true);
    LateUpdate();
}

void FinishGate::CloseSkyView() {
    if (!skyView) return;
    const bool wasOpen = skyView->IsBegun();
    skyView->End();
    skyView->Skies().Clear();
    gateEnvironment = nullptr;
    // Without a sky the window keeps its veil.
    if (portalRenderer && wasOpen) portalRenderer->SetSharedMaterials(veilMaterials);
    if (portalRenderer && isActivePortal) portalRenderer->Object().SetActive(true);
}

// In its own world the window wears only the view's overlay, which shows nothing.
void FinishGate::LateUpdate() {
    if (!isActivePortal || !skyView || !skyView->IsBegun()) return;
    const bool windowShown = !EnvironmentSetter::instance().IsEnvironment(gateEnvironmentID);
    skyView->Tick(gateEnvironment, windowShown);
}

void FinishGate::SetActiveWorldsPortal(bool state, Color portalColor) {
    containerWorldPortal->SetActive(state);
    if (skyView) skyView->SetSuspended(state);
    rendererWorldPortal->OwnMaterial()->SetColor("_Color", portalColor);
    gateFloor->SetActive(!state);
    // A gate whose window is open keeps its portal body when the overlay goes: the plain body would stand in it.
    normalGate->SetActive(!state && !isActivePortal);
}

void FinishGate::ShowPortalFrameOnly() {
    if (containerWorldPortal) {
        containerWorldPortal->SetActive(true);
        Engine::Transform& container = containerWorldPortal->GetTransform();
        if (container.ChildCount() > 0) container.Child(0).Object().SetActive(false);
    }
    for (const auto& part : {normalGate, portalGate, gateFloor})
        if (part) part->SetActive(false);
}

}  // namespace Vessa

namespace ResourceHandler {

constexpr SharedPool gates{"Prefabs/_Level/FinishGate", 4, 10, Vessa::FinishGate::PoolParentName};

Engine::Ref<Vessa::FinishGate> GetFinishGate() {
    const auto gate = gates.Get<Vessa::FinishGate>();
    gate->SetupTerrain(nullptr, false);
    return gate;
}

void ReleaseFinishGate(Vessa::FinishGate* gate) {
    if (!gate) return;
    gate->CoinChestSetActive(false);
    const auto pooled = gate->GetComponent<PooledObject>();
    pooled ? pooled->Despawn() : Engine::Destroy(gate->Object());
}

void ReleaseAllFinishGates() {
    gates.Pool().Clear();
}

}  // namespace ResourceHandler
