#include "gameplay/portals/EnvironmentPortal.h"

#include "engine/assets/Template.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/portals/PortalSkyView.h"

namespace Vessa {

REGISTER_COMPONENT(EnvironmentPortal);

namespace {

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
    fields("portalOverlay", portalOverlay)("environmentID0", environmentID0)("environmentID1", environmentID1);
    fields("debug_PortalNumber", debug_PortalNumber);
}

Engine::Camera* EnvironmentPortal::GameCamera() const {
    if (Engine::Camera* camera = EnvironmentSetter::instance().GameCamera()) return camera;
    return Engine::Camera::Main();
}

Engine::Asset<Environment> EnvironmentPortal::Resolve(const std::string& id) const {
    if (preloadedEnvironment && preloadedEnvironment->ID() == id) return preloadedEnvironment;
    return ResourceHandler::LoadEnvironment(id);
}

void EnvironmentPortal::Activate(std::string_view id0, std::string_view id1) {
    environmentID0 = std::string(id0);
    environmentID1 = std::string(id1);
    environment0 = Resolve(environmentID0);
    environment1 = Resolve(environmentID1);
    View().Skies().Retain(environmentID0, environmentID1);
    // Both skies are made now, so that a crossing makes nothing. The one that is shown at the start is the main sky.
    const EnvironmentSetter& setter = EnvironmentSetter::instance();
    for (const auto& environment : {environment0, environment1})
        if (environment && !setter.IsEnvironment(environment->ID())) View().Skies().Preload(environment);

    normal = Math::Normalized(GetTransform().Forward());
    center = GetTransform().Position();
    isActive = true;
    Object().SetName(Object().Name() + " (" + environmentID0 + " -> " + environmentID1 + ")");
}

void EnvironmentPortal::PreloadSky(std::string_view destinationID) {
    preloadedEnvironment = ResourceHandler::LoadEnvironment(destinationID);
    if (preloadedEnvironment) View().Skies().Preload(preloadedEnvironment);
    View().Prepare();
}

bool EnvironmentPortal::Adopt(const Engine::Ref<SkyboxManager>& sky) {
    const Environment* source = sky->SourceEnvironment();
    if (source != environment0.get() && source != environment1.get()) return false;
    return View().Skies().Adopt(source == environment0.get() ? environment0 : environment1, sky);
}

void EnvironmentPortal::ReleaseSkies() {
    if (view) view->Skies().Clear();
    preloadedEnvironment = nullptr;
}

void EnvironmentPortal::Deactivate() {
    ReleaseWindow();
    ReleaseSkies();
    isActive = false;
    environment0 = nullptr;
    environment1 = nullptr;
}

void EnvironmentPortal::OnDisable() {
    ReleaseWindow();
    ReleaseSkies();
    isActive = false;
}

void EnvironmentPortal::OnDestroy() {
    OnDisable();
    if (view) view->Destroy();
}

void EnvironmentPortal::Initialize(Engine::Camera& camera) {
    View().Begin(camera, portalOverlay);
    initialized = true;
}

void EnvironmentPortal::ReleaseWindow() {
    if (view) view->End();
    for (const auto& plane : {portalRendererFront, portalRendererBack})
        if (plane) plane->Object().SetActive(false);
    initialized = false;
}

void EnvironmentPortal::LateUpdate() {
    if (!isActive) return;
    Engine::Camera* camera = GameCamera();
    if (!camera) return;
    if (!initialized) return Initialize(*camera);
    UpdateSides(camera->GetTransform().Position());
    if (!showOffMode && environmentID0 != environmentID1) DecideCrossing();
    UpdateWindow(*camera);
}

void EnvironmentPortal::UpdateSides(const Vector3& cameraPosition) {
    isOnSide = SideOf(cameraPosition, center, normal) > 0.0f ? 1 : 0;
    isOnSide0 = SideOf(cameraPosition, center - normal * SkySettings::PortalSwitchDistance, normal) <= 0.0f;
    isOnSide1 = SideOf(cameraPosition, center + normal * SkySettings::PortalSwitchDistance, normal) > 0.0f;
    if (isOnSide0) commingFrom = 0;
    if (isOnSide1) commingFrom = 1;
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

void EnvironmentPortal::Cross(const std::string& id, bool forward) {
    EnvironmentSetter& setter = EnvironmentSetter::instance();
    const Engine::Asset<Environment>& environment = id == environmentID1 ? environment1 : environment0;
    if (environment) {
        Engine::Ref<SkyboxManager> returned;
        const Engine::Ref<SkyboxManager> sky = View().TakeSky(environment.get());
        setter.SetUpEnvironment(environment, sky, returned);
        if (returned && !Adopt(returned)) SkyInstances::DiscardLater(*returned);
    } else {
        setter.SetUpEnvironment(id);
    }
    setter.RefreshEnvironmentFX();
    (forward ? OnEnvironmentChanged : OnEnvironmentChangedBack)(*this);
}

void EnvironmentPortal::UpdateWindow(Engine::Camera& camera) {
    // From before the portal one looks into environment 1, and from beyond it back into environment 0.
    const Engine::Asset<Environment>& shown = isOnSide == 1 ? environment0 : environment1;
    const bool windowShown = shown && !EnvironmentSetter::instance().IsEnvironment(shown->ID());
    View().Tick(shown, windowShown);
    ShowPlanes(camera.GetTransform().Position());
}

// A plane shows while the camera is not more than a little behind it; the view chooses what it wears.
void EnvironmentPortal::ShowPlanes(const Vector3& cameraPosition) {
    const float ahead = SideOf(cameraPosition, center, normal);
    if (portalRendererFront) portalRendererFront->Object().SetActive(ahead <= BothPlanesDistance);
    if (portalRendererBack) portalRendererBack->Object().SetActive(ahead >= -BothPlanesDistance);
}

}  // namespace Vessa

Engine::Ref<Vessa::EnvironmentPortal> ResourceHandler::GetEnvironmentPortal() {
    return Engine::Instantiate("Prefabs/_Level/EnvironmentPortal").GetComponent<Vessa::EnvironmentPortal>();
}
