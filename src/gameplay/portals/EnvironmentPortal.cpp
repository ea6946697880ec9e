#include "gameplay/portals/EnvironmentPortal.h"

#include "engine/assets/Template.h"
#include "engine/device/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/portals/PortalSkyView.h"

namespace Vessa {

REGISTER_COMPONENT(EnvironmentPortal);

namespace {

constexpr std::string_view legacyShader = "Unlit/PortalShader";
constexpr float legacyNearClip = 0.01f;  // m

float SideOf(const Vector3& point, const Vector3& onPlane, const Vector3& normal) {
    return glm::dot(point - onPlane, normal);
}

}  // namespace

EnvironmentPortal::EnvironmentPortal() = default;
EnvironmentPortal::~EnvironmentPortal() = default;

// Made once the planes are known.
PortalSkyView& EnvironmentPortal::View() {
    if (!view)
        view = std::make_unique<PortalSkyView>("Portal", &GetTransform(),
                                               std::vector{portalRendererFront, portalRendererBack});
    return *view;
}

void EnvironmentPortal::Describe(Engine::Fields& fields) {
    fields("portalRendererFront", portalRendererFront)("portalRendererBack", portalRendererBack);
    fields("cameraParent", cameraParent)("camera0", camera0)("camera1", camera1);
    fields("portalOverlay", portalOverlay)("environmentID0", environmentID0)("environmentID1", environmentID1);
    fields("debug_PortalNumber", debug_PortalNumber);
}

Engine::Camera* EnvironmentPortal::GameCamera() const {
    if (Engine::Camera* camera = EnvironmentSetter::instance().GameCamera()) return camera;
    return Engine::Camera::Main();
}

void EnvironmentPortal::Start() {
    ShowPlanes(false);
    ShowLegacyCameras(false, false);
}

Engine::Asset<Environment> EnvironmentPortal::Resolve(const std::string& id, EnvironmentRequest& request) const {
    request = {};
    if (preloadedEnvironment && preloadedEnvironment->ID() == id) return preloadedEnvironment;
    if (const auto& current = EnvironmentSetter::instance().CurrentEnvironmentAsset(); current && current->ID() == id)
        return current;
    // The legacy window binds both skies at once; after a preload the level's load has paid for loading already.
    if (SkySettings::LegacyPortalCameras || preloaded) return ResourceHandler::LoadEnvironment(id);
    request = ResourceHandler::LoadEnvironmentAsync(id);
    return nullptr;
}

auto EnvironmentPortal::Sides() -> std::array<Side, 2> {
    return {Side{request0, environment0, environmentID0}, Side{request1, environment1, environmentID1}};
}

void EnvironmentPortal::PollLoads() {
    for (auto& [request, environment, id] : Sides()) {
        if (!request.IsValid() || !request.IsDone()) continue;
        // The loaded asset is at hand now, and the loader names it.
        environment = ResourceHandler::LoadEnvironment(id);
        request = {};
    }
}

void EnvironmentPortal::Activate(std::string_view id0, std::string_view id1) {
    environmentID0 = std::string(id0);
    environmentID1 = std::string(id1);
    environment0 = Resolve(environmentID0, request0);
    environment1 = Resolve(environmentID1, request1);
    View().Skies().Retain(environmentID0, environmentID1);
    if (SkySettings::LegacyPortalCameras) BindLegacySkyboxes();

    normal = Math::Normalized(GetTransform().Forward());
    center = GetTransform().Position();
    isActive = true;
    Object().SetName(Object().Name() + " (" + environmentID0 + " -> " + environmentID1 + ")");
}

void EnvironmentPortal::PreloadSky(std::string_view destinationID) {
    preloaded = true;
    preloadedEnvironment = ResourceHandler::LoadEnvironment(destinationID);
    if (preloadedEnvironment && SkySettings::Allow3DMain && preloadedEnvironment->skyboxManagerTemplate)
        View().Skies().Preload(preloadedEnvironment);
    View().Prepare();
}

bool EnvironmentPortal::Adopt(const Engine::Ref<SkyboxManager>& sky) {
    const Environment* source = sky->SourceEnvironment();
    if (!source || (source != environment0.get() && source != environment1.get())) return false;
    return View().Skies().Adopt(source == environment0.get() ? environment0 : environment1, sky);
}

void EnvironmentPortal::ReleaseSkies() {
    if (view) view->Skies().Clear();
    preloaded = false;
    preloadedEnvironment = nullptr;
    request0 = {};
    request1 = {};
}

void EnvironmentPortal::Deactivate() {
    if (view) view->End();
    ReleaseSkies();
    if (isActive || initialized) ReleaseResources();
    isActive = false;
    initialized = false;
    environment0 = nullptr;
    environment1 = nullptr;
}

void EnvironmentPortal::OnDisable() {
    if (view) view->End();
    ReleaseSkies();
    ReleaseResources();
    isActive = false;
}

void EnvironmentPortal::OnDestroy() {
    if (view) view->Destroy();
    ReleaseSkies();
    ReleaseResources();
    portalMaterial = nullptr;
    environment0 = nullptr;
    environment1 = nullptr;
}

void EnvironmentPortal::Initialize(Engine::Camera& camera) {
    if (SkySettings::LegacyPortalCameras)
        InitializeLegacy(camera);
    else
        InitializeSkyView(camera);
}

void EnvironmentPortal::InitializeSkyView(Engine::Camera& camera) {
    ShowLegacyCameras(false, false);
    View().Begin(camera, portalOverlay);
    UpdateSides(camera);
    UpdateWindow(camera);
    ShowPlanes(true);
    initialized = true;
    legacyActive = false;
}

void EnvironmentPortal::InitializeLegacy(Engine::Camera& camera) {
    legacyActive = true;
    for (auto& [request, environment, id] : Sides()) {
        if (!environment) environment = ResourceHandler::LoadEnvironment(id);
        request = {};
    }
    BindLegacySkyboxes();
    if (!portalTexture) {
        const Vector2Int screen = Engine::Screen::Size();
        portalTexture = std::make_shared<Engine::RenderTexture>(screen.x, screen.y, false, true);
    }
    if (!portalMaterial) portalMaterial = std::make_shared<Engine::Material>(std::string(legacyShader));
    // Without a picture of the owner's the overlay shows nothing.
    portalMaterial->SetTexture("_Overlay", portalOverlay);
    portalMaterial->SetColor("_OverlayColor", portalOverlay ? Color::white : Color::clear);
    portalMaterial->SetMainTexture(portalTexture);
    for (const auto& plane : {portalRendererFront, portalRendererBack})
        if (plane) plane->SetSharedMaterials({portalMaterial});
    for (const auto& legacy : {camera0, camera1}) {
        if (!legacy) continue;
        legacy->CopyFrom(camera);
        legacy->clearMode = Engine::Camera::ClearMode::Skybox;
        // Not its own window, which shows what it draws.
        legacy->cullingMask = legacy->cullingMask & ~Engine::LayerMask::Of(Layers::PortalWindow);
        // Its picture is ready before the game camera draws the window.
        legacy->depth = camera.depth - 1.0f;
        Engine::Transform& placed = legacy->GetTransform();
        placed.SetLocalPosition(Math::zero);
        placed.SetLocalRotation(Math::identity);
        placed.SetLocalScale(Math::one);
        legacy->nearClipPlane = legacyNearClip;
        legacy->targetTexture = portalTexture;
    }
    // So that the window's first frame already has a picture, as the sky view's has.
    UpdateSides(camera);
    UpdateLegacyWindow();
    initialized = true;
}

// Each legacy camera shows its own world's flat sky, once both worlds are there.
void EnvironmentPortal::BindLegacySkyboxes() {
    if (!environment0 || !environment1) return;
    const std::array sides{std::tuple{camera0, &cameraSkybox0, &environment0},
                           std::tuple{camera1, &cameraSkybox1, &environment1}};
    for (const auto& [legacy, skybox, environment] : sides) {
        if (!legacy) continue;
        if (!*skybox) *skybox = legacy->Object().GetOrAddComponent<Engine::Skybox>();
        (*skybox)->material = (*environment)->skybox;
    }
}

void EnvironmentPortal::ShowLegacyCameras(bool show0, bool show1) {
    if (camera0) camera0->Object().SetActive(show0);
    if (camera1) camera1->Object().SetActive(show1);
}

void EnvironmentPortal::ReleaseResources() {
    for (const auto& plane : {portalRendererFront, portalRendererBack}) {
        if (!plane) continue;
        plane->SetSharedMaterials({});
        plane->Object().SetActive(false);
    }
    ShowLegacyCameras(false, false);
    for (const auto& legacy : {camera0, camera1})
        if (legacy) legacy->targetTexture = nullptr;
    for (const auto& skybox : {cameraSkybox0, cameraSkybox1})
        if (skybox) skybox->material = nullptr;
    portalTexture = nullptr;
    if (portalMaterial) portalMaterial->SetMainTexture(nullptr);
    initialized = false;
}

void EnvironmentPortal::LateUpdate() {
    if (!isActive) return;
    PollLoads();
    // The switch of the window's kind, which the debug menu turns, takes hold within the frame.
    if (initialized && legacyActive != SkySettings::LegacyPortalCameras) {
        if (view) view->End();
        ReleaseResources();
    }
    Engine::Camera* camera = GameCamera();
    if (!camera) return;
    if (!initialized) return Initialize(*camera);
    UpdateSides(*camera);
    if (legacyActive) UpdateLegacyWindow();
    if (!showOffMode && environmentID0 != environmentID1) DecideCrossing();
    // A listener of the crossing may have ended the portal.
    if (isActive && initialized && !legacyActive) UpdateWindow(*camera);
}

void EnvironmentPortal::UpdateSides(const Engine::Camera& camera) {
    const Engine::Transform& pose = camera.GetTransform();
    if (cameraParent) cameraParent->SetPositionAndRotation(pose.Position(), pose.Rotation());
    const Vector3 cameraPosition = pose.Position();
    isOnSide = SideOf(cameraPosition, center, normal) > 0.0f ? 1 : 0;
    isOnSide0 = SideOf(cameraPosition, center - normal * SkySettings::PortalSwitchDistance, normal) <= 0.0f;
    isOnSide1 = SideOf(cameraPosition, center + normal * SkySettings::PortalSwitchDistance, normal) > 0.0f;
    if (isOnSide0) commingFrom = 0;
    if (isOnSide1) commingFrom = 1;
}

// From beyond the portal one looks back into environment 0, from before it into environment 1.
void EnvironmentPortal::UpdateLegacyWindow() {
    ShowLegacyCameras(isOnSide == 1, isOnSide == 0);
    for (const auto& plane : {portalRendererFront, portalRendererBack}) {
        if (!plane) continue;
        plane->Object().SetActive(true);
        plane->SetEnabled(true);
        if (plane->SharedMaterials().size() != 1 || plane->SharedMaterials()[0] != portalMaterial)
            plane->SetSharedMaterials({portalMaterial});
    }
}

// Between the two switch planes the world stays the one that the last crossing chose.
void EnvironmentPortal::DecideCrossing() {
    const EnvironmentSetter& setter = EnvironmentSetter::instance();
    if (commingFrom == 0) {
        if (setter.IsEnvironment(environmentID0) && !isOnSide0) return Cross(environmentID1, true);
        if (setter.IsEnvironment(environmentID1) && isOnSide0) return Cross(environmentID0, false);
    } else {
        if (setter.IsEnvironment(environmentID1) && !isOnSide1) return Cross(environmentID0, false);
        if (setter.IsEnvironment(environmentID0) && isOnSide1) return Cross(environmentID1, true);
    }
}

// Only instances move: the incoming sky from the portal to the setter, the outgoing one into the portal's set. The
// weather is left to the next refresh of the effects.
void EnvironmentPortal::Cross(const std::string& id, bool forward) {
    EnvironmentSetter& setter = EnvironmentSetter::instance();
    const Engine::Asset<Environment>& environment = id == environmentID1 ? environment1 : environment0;
    if (environment) {
        Engine::Ref<SkyboxManager> returned;
        const Engine::Ref<SkyboxManager> sky = SkySettings::Allow3DMain ? View().TakeSky(environment.get()) : nullptr;
        setter.SetUpEnvironment(environment, sky, returned);
        if (returned && !Adopt(returned)) SkyInstances::DiscardLater(*returned);
    } else {
        setter.SetUpEnvironment(id);
    }
    (forward ? OnEnvironmentChanged : OnEnvironmentChangedBack)(*this);
}

void EnvironmentPortal::UpdateWindow(Engine::Camera& camera) {
    // From before the portal one looks into environment 1, and from beyond it back into environment 0.
    const bool beyond = isOnSide == 1;
    const Engine::Asset<Environment>& shown = beyond ? environment0 : environment1;
    View().Tick(shown, !EnvironmentSetter::instance().IsEnvironment(beyond ? environmentID0 : environmentID1));
    EnablePlanes(camera.GetTransform().Position());
}

// A plane draws while the camera is not more than a little behind it; the view chooses what it wears.
void EnvironmentPortal::EnablePlanes(const Vector3& cameraPosition) {
    const float ahead = SideOf(cameraPosition, center, normal);
    if (portalRendererFront) portalRendererFront->SetEnabled(ahead <= BothPlanesDistance);
    if (portalRendererBack) portalRendererBack->SetEnabled(ahead >= -BothPlanesDistance);
}

void EnvironmentPortal::ShowPlanes(bool shown) {
    for (const auto& plane : {portalRendererFront, portalRendererBack})
        if (plane) plane->Object().SetActive(shown);
}

}  // namespace Vessa

// A new portal for each composite level, which destroys it on cleaning up: a portal hides its planes and cameras only
// when it starts and keeps the skies it preloaded, so a parked one would come back showing the level before's.
Engine::Ref<Vessa::EnvironmentPortal> ResourceHandler::GetEnvironmentPortal() {
    return Engine::Instantiate("Prefabs/_Level/EnvironmentPortal").GetComponent<Vessa::EnvironmentPortal>();
}
