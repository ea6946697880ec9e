/*
 * Runs the gate between two levels: it reports balls through static events, turns the barrier's
 * rings, dresses the floor, and can show another environment in its window. SetActivePortal closes
 * whichever window is open and then opens one of two kinds, a sky view or a camera that draws into
 * a texture; LateUpdate keeps that window current and rebuilds it when the chosen kind changes.
 * Both kinds share the portal renderer and the saved veil materials, so one must be closed before
 * the other opens. Gates come from a pool, and OnDisable undoes the pulse and the portal before
 * the next use.
 */
#include "gameplay/level/gates/FinishGate.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "foundation/pools/PooledObject.h"
#include "foundation/resources/SharedPools.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkySettings.h"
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

// The barrier blocks while its openness is under this, so an opening gate lets the ball through
// halfway and a closing one turns solid halfway.
constexpr float solidBelow = 0.5f;
constexpr float ringsShownBelow = 0.99f;
constexpr float ringTurn = -180.0f;  // °
constexpr float barrierSeconds = 0.5f;
constexpr float pulseScale = 1.02f;
constexpr float pulseSeconds = 0.5f;
constexpr std::string_view legacyShader = "Unlit/PortalShader";
constexpr float legacyNearClip = 0.01f;  // m

template <class Pieces>
void Show(const Pieces& pieces, bool isShown) {
    for (const auto& piece : pieces) piece->Object().SetActive(isShown);
}

// Visits the lists one after the other in the order given. Each entry is dereferenced, so the
// lists must not hold empty references.
template <class Visit, class... Lists>
void ForEachIn(Visit visit, const Lists&... lists) {
    (std::ranges::for_each(lists, [&](const auto& piece) { visit(*piece); }), ...);
}

}  // namespace

REGISTER_COMPONENT(FinishGate);

// Constructor and destructor are defined here because the header only declares PortalSkyView, and
// the unique_ptr that owns one needs the complete type to destroy it.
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
    fields("coinChest", coinChest)("portalCamera", portalCamera)("portalOverlay", portalOverlay);
}

// The line is a component of its own, so its contacts come in through this callback and not
// through the gate's OnTriggerEnter. A gate without a line raises no OnGateCross.
void FinishGate::Awake() {
    if (!line) return;
    line->TriggerEnter = {*this, [this](Engine::Collider& other) {
                              if (IsBall(other)) OnGateCross(*this);
                          }};
}

// The tweens stop first, so that a pulse can't change the scale after it is set back to 1. The
// barrier stays where it stood, and openedValue with it. Closing the portal here also drops a
// pending environment load.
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

// isBonusNew counts only together with isBonus: with isBonus false the floor looks normal whatever
// the other flag says. The rails have no default look, so without a theme they keep what they
// wear.
void FinishGate::SetTerrainLook(bool isBonus, bool isBonusNew, const Engine::Asset<LevelTheme>& theme) {
    using enum TerrainAppearance;
    const TerrainAppearance bonusLook = isBonusNew ? BonusNew : Bonus;
    const auto set = Terrain::GetMaterialsTerrain((theme ? theme : defaultTheme).get(), isBonus ? bonusLook : Normal);
    ForEachIn([&](Terrain& terrain) { Dress(terrain.theRenderer, set); }, terrains, terrainsLong, terrainsWorldPortal);
    if (theme) ForEachIn([&](Pipe& pipe) { pipe.OnLevelThemeChanged(*theme); }, pipes, pipesLong);
}

// isLongTerrain must be set before SetPipesActive, which uses it to choose the set of rails. A
// null level is passed on to the pieces as it is.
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

// The tween calls this at each step, so openedValue follows the barrier and a later move can start
// from it. At exactly 0.5 the collider is already off.
void FinishGate::SetOpenBarrier(float value) {
    openedValue = value;
    PoseBarrier(value);
    blockCollider->Object().SetActive(value < solidBelow);
}

// The rings turn at different paces and each stops at a half turn. At openness 0.5 they stand at
// -90°, -135° and -180°: the third is done, the second finishes at about 0.67 and the first at 1.
// From 0.99 on all three are hidden.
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
    // Starts from the present openness and not from an end, so a barrier reversed halfway doesn't
    // jump. The move takes 0.5 s however short the way is, and happens with or without a sound.
    tweenBarrier.Start(*this).Value(openedValue, to, barrierSeconds, Engine::Ease::OutSine,
                                    [this](float value) { SetOpenBarrier(value); });
}

void FinishGate::PulseGate() {
    // Jumps to the larger size at once and eases back to 1, so a pulse that comes during another
    // starts again at full size instead of adding to it.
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
    // A chest is closed each time it is shown, as a pooled gate may still hold one that was opened
    // in an earlier use.
    if (state) coinChest->Close();
}

void FinishGate::CoinChestOpen() {
    if (coinChest && coinChest->Object().IsActiveInHierarchy()) coinChest->Open();
}

void FinishGate::CoinChestClose() {
    if (coinChest && coinChest->Object().IsActiveInHierarchy()) coinChest->Close();
}

bool FinishGate::UseSkyView() {
    return Engine::Scene::IsPlaying() && !SkySettings::LegacyPortalCameras;
}

// The environment setter's camera goes before the scene's main one. The result can be null, and
// the callers check for that.
Engine::Camera* FinishGate::GameCamera() const {
    const EnvironmentSetter& setter = EnvironmentSetter::instance();
    return setter.GameCamera() ? setter.GameCamera() : Engine::Camera::Main().Get();
}

// The ID is taken by value because LateUpdate passes gateEnvironmentID itself, which is assigned
// again below. A gate without a portal body stays a plain one: isActivePortal is false and the
// arch is left alone. isActivePortal is set before the windows close, since CloseSkyView reads it.
void FinishGate::SetActivePortal(bool state, std::string environmentID) {
    isActivePortal = state && portalGate;
    if (!portalGate) return;
    portalGate->SetActive(state);
    normalGate->SetActive(!state);
    gateEnvironmentID = state ? std::move(environmentID) : std::string();
    // Both kinds are closed, whichever was open, because the legacy switch may have changed since.
    // Closing also puts the veil back; without that, the next opening would save the old window's
    // material as the veil.
    CloseSkyView();
    CloseLegacyView();
    // Outside play there is no game camera for either window to follow.
    if (!isActivePortal || !Engine::Scene::IsPlaying()) return;
    if (UseSkyView()) return OpenSkyView();
    if (Engine::Camera* camera = GameCamera()) OpenLegacyView(*camera);
}

// The window shows the other world's sky and scenery, as an environment portal's does.
void FinishGate::OpenSkyView() {
    const EnvironmentSetter& setter = EnvironmentSetter::instance();
    // The world on show is at hand; any other one loads in the background, and the window waits for it.
    if (const auto& current = setter.CurrentEnvironmentAsset(); current && current->ID() == gateEnvironmentID) {
        gateEnvironment = current;
    } else {
        // gateEnvironment stays empty until PollEnvironment sees this request done; until then the
        // view is ticked without an environment.
        gateEnvironmentRequest = ResourceHandler::LoadEnvironmentAsync(gateEnvironmentID);
    }
    if (portalCamera && portalCamera->Object().IsActiveSelf()) {
        portalCamera->Object().SetActive(false);
        portalCameraDisabled = true;
    }
    // Set before the early return below. LateUpdate compares this flag with UseSkyView, and a gate
    // without a renderer or camera would otherwise be rebuilt at every update.
    skyViewActive = true;
    Engine::Camera* camera = GameCamera();
    if (!portalRenderer || !camera) return;
    if (!skyView) skyView = std::make_unique<PortalSkyView>("Gate", &GetTransform(), std::vector{portalRenderer});
    // Saved before the view begins, so that CloseSkyView can give the window its own look back.
    veilMaterials = portalRenderer->SharedMaterials();
    skyView->Begin(*camera, portalOverlay);
    portalRenderer->Object().SetActive(true);
    // Updates the view at once, without waiting for the next late update. This can't loop back
    // into SetActivePortal, as skyViewActive already agrees with UseSkyView here.
    LateUpdate();
}

void FinishGate::PollEnvironment() {
    if (!gateEnvironmentRequest.IsValid() || !gateEnvironmentRequest.IsDone()) return;
    // The loaded asset is at hand now, and the loader names it.
    gateEnvironment = ResourceHandler::LoadEnvironment(gateEnvironmentID);
    // Dropping the request ends the polling, so the steps around it run once per load.
    gateEnvironmentRequest = {};
    // The sky of the world on show is the setter's; a window into it would show nothing new.
    const Environment* current = EnvironmentSetter::instance().CurrentEnvironment();
    if (gateEnvironment && skyView && current && current->ID() != gateEnvironmentID)
        skyView->Skies().Preload(gateEnvironment);
}

// The request goes first, so that a load still under way can't fill in the environment of a closed
// window. This is also called when no sky view was ever made, and then only clears the state.
void FinishGate::CloseSkyView() {
    gateEnvironmentRequest = {};
    skyViewActive = false;
    if (!skyView) {
        gateEnvironment = nullptr;
        return;
    }
    // Read before End. The veil is put back only after a window that had begun, because
    // veilMaterials is filled by an opening and may be empty before the first one.
    const bool wasOpen = skyView->IsBegun();
    skyView->End();
    skyView->Skies().Clear();
    gateEnvironment = nullptr;
    // Without a sky the window keeps its veil.
    if (portalRenderer && wasOpen) portalRenderer->SetSharedMaterials(veilMaterials);
    if (portalRenderer && isActivePortal) portalRenderer->Object().SetActive(true);
}

// The older window, kept for the debug menu's legacy switch: the gate's own camera stands where the game camera does
// and draws the other world, under that world's sky, into a texture that the window wears.
void FinishGate::OpenLegacyView(Engine::Camera& camera) {
    if (!portalRenderer || !portalCamera) return;
    portalCameraDisabled = false;
    // Texture and material are made at the first opening and kept for later ones, so a pooled gate
    // doesn't build them again.
    if (!portalTexture) {
        const Vector2Int screen = Engine::Screen::Size();
        portalTexture = std::make_shared<Engine::RenderTexture>(screen.x, screen.y, false, true);
    }
    if (!portalMaterial) portalMaterial = std::make_shared<Engine::Material>(std::string(legacyShader));
    if (portalOverlay) portalMaterial->SetTexture("_Overlay", portalOverlay);
    // Without an overlay the colour is clear, so that a texture left from before doesn't tint the
    // picture.
    portalMaterial->SetColor("_OverlayColor", portalOverlay ? Color::white : Color::clear);
    portalMaterial->SetMainTexture(portalTexture);
    veilMaterials = portalRenderer->SharedMaterials();
    portalRenderer->SetSharedMaterials({portalMaterial});
    portalRenderer->Object().SetActive(true);
    // On the portal windows' layer while it wears the camera's picture, so that the camera leaves it out.
    windowLayer = portalRenderer->Object().Layer();
    portalRenderer->Object().SetLayer(Layers::PortalWindow);

    portalCamera->Object().SetActive(true);
    // The copy comes before the lines that set clear mode, mask, depth, near plane and target,
    // since these are the gate's departures from the game camera's settings.
    portalCamera->CopyFrom(camera);
    portalCamera->clearMode = Engine::Camera::ClearMode::Skybox;
    // Not its own window, which shows what it draws.
    portalCamera->cullingMask = portalCamera->cullingMask & ~Engine::LayerMask::Of(Layers::PortalWindow);
    // Its picture is ready before the game camera draws the window.
    portalCamera->depth = camera.depth - 1.0f;
    portalCamera->GetTransform().SetPositionAndRotation(camera.GetTransform().Position(),
                                                        camera.GetTransform().Rotation());
    portalCamera->nearClipPlane = legacyNearClip;
    portalCamera->targetTexture = portalTexture;

    // Fetched directly and not through gateEnvironmentRequest, so PollEnvironment has no part in
    // this kind of window. Without an environment the camera's skybox gets no material.
    gateEnvironment = ResourceHandler::LoadEnvironment(gateEnvironmentID);
    if (!portalCameraSkybox) portalCameraSkybox = portalCamera->Object().GetOrAddComponent<Engine::Skybox>();
    portalCameraSkybox->material = gateEnvironment ? gateEnvironment->skybox : nullptr;
}

void FinishGate::CloseLegacyView() {
    if (!portalCamera) return;
    // A target texture marks the legacy window as open. Materials and layer are put back only in
    // that case: after a close without an opening, windowLayer could still be 0 and the window
    // would move to that layer.
    const bool wasOpen = portalCamera->targetTexture != nullptr;
    portalCamera->targetTexture = nullptr;
    if (portalCameraSkybox) portalCameraSkybox->material = nullptr;
    portalCamera->Object().SetActive(false);
    if (portalMaterial) portalMaterial->SetMainTexture(nullptr);
    if (!portalRenderer || !wasOpen) return;
    portalRenderer->SetSharedMaterials(veilMaterials);
    portalRenderer->Object().SetLayer(windowLayer);
}

// In its own world the window wears only the view's overlay, which shows nothing.
void FinishGate::LateUpdate() {
    if (!isActivePortal) return;
    // The debug menu's legacy switch rebuilds the window on the other path within the frame.
    if (Engine::Scene::IsPlaying() && UseSkyView() != skyViewActive) {
        // Closes the window of the old kind and opens the new one for the same world; the next
        // update then finds the flag in agreement.
        SetActivePortal(true, gateEnvironmentID);
        return;
    }
    if (skyViewActive) {
        PollEnvironment();
        if (!skyView || !skyView->IsBegun()) return;
        const bool windowShown = !EnvironmentSetter::instance().IsEnvironment(gateEnvironmentID);
        skyView->Tick(gateEnvironment, windowShown);
        return;
    }
    // The gate's camera takes the game camera's pose at each late update, so the picture in the
    // window keeps in step with the player's view. An empty target texture means that the window
    // isn't open.
    if (Engine::Camera* camera = GameCamera(); camera && portalCamera && portalCamera->targetTexture) {
        portalCamera->GetTransform().SetPositionAndRotation(camera->GetTransform().Position(),
                                                            camera->GetTransform().Rotation());
    }
}

// While the veil is up, the sky view is suspended and the floor hidden. With an open window and
// state false, the floor returns but the plain arch stays hidden.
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
        // The first child is taken to be the veil, so the order of the container's children
        // matters.
        if (container.ChildCount() > 0) container.Child(0).Object().SetActive(false);
    }
    for (const auto& part : {normalGate, portalGate, gateFloor})
        if (part) part->SetActive(false);
}

}  // namespace Vessa

namespace ResourceHandler {

constexpr SharedPool gates{"Prefabs/_Level/FinishGate", 4, 10, Vessa::FinishGate::PoolParentName};

// A gate from the pool may still have the last user's floor and level, so it gets the short floor
// and no level here. Barrier openness, theme and levelID are not touched, and the caller has to
// set them.
Engine::Ref<Vessa::FinishGate> GetFinishGate() {
    const auto gate = gates.Get<Vessa::FinishGate>();
    gate->SetupTerrain(nullptr, false);
    return gate;
}

// The chest is hidden before the gate goes back, so that the next user doesn't find it standing
// there. A gate without a PooledObject didn't come with a way back to the pool and is destroyed.
// Null is ignored.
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
