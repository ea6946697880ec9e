/*
 * Draws another environment's sky into a texture and puts that texture on a set of planes. Begin
 * binds a camera and makes what is missing, Tick then chooses the sky, texture and materials each
 * frame, and End undoes the binding but keeps the sky and materials for the next Begin. The
 * needsRender flag links these steps: whatever makes the picture stale sets it, and the next shown
 * tick draws for it even with no plane in view.
 */
#include "gameplay/portals/PortalSkyView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/sky/SkyRenderer.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"

namespace Vessa {
namespace {

constexpr int smallestTexture = 16;  // pixels on a side
constexpr int depthBits = 24;
// Windows draw before the course, the nearest last, so that one seen through another lies beneath it.
constexpr int farthestQueue = 1500;
constexpr float queueDistance = 500.0f;  // m
// A plane counts as on screen this much beyond its bounds, on each side.
constexpr float planeMargin = 0.5f;  // m

// At half scale 1080 pixels give 540; at the lowest scale 100 pixels give 10, which is raised to
// 16.
int TextureSide(float pixels) {
    const float scale = std::clamp(SkySettings::PortalTextureScale, 0.1f, 1.0f);
    return std::max(smallestTexture, static_cast<int>(std::nearbyint(pixels * scale)));
}

// Copied because the view sets a texture, a colour and a queue on it, which must not reach other
// users of the loaded material. A path that does not load falls back to the default unlit one.
Engine::Asset<Engine::Material> MaterialCopy(std::string_view path) {
    const Engine::Asset<Engine::Material> shared = Engine::Assets::Load<Engine::Material>(path);
    return shared ? shared->Copy() : Engine::Material::DefaultUnlit()->Copy();
}

}  // namespace

PortalSkyView::PortalSkyView(std::string viewName, Engine::Transform* parent,
                             std::vector<Engine::Ref<Engine::Renderer>> planes)
    : viewName(std::move(viewName)), parent(parent), planes(std::move(planes)) {}

// The owner ends the view while its scene is whole; by now the planes may be gone.
PortalSkyView::~PortalSkyView() = default;

void PortalSkyView::Begin(Engine::Camera& camera, const Engine::Asset<Engine::Texture>& overlay) {
    if (begun) End();
    gameCamera = camera;
    const Engine::Ref<Gameplay> gameplay = Gameplay::Instance();
    vessa = gameplay ? gameplay->GetVessaTarget() : nullptr;
    Prepare();
    // Without a picture of the owner's the overlay shows nothing.
    overlayMaterial->SetTexture("_Overlay", overlay);
    overlayMaterial->SetColor("_Color", overlay ? Color::white : Color::clear);
    sky->SetAllow3D(SkySettings::Allow3DPortals);
    sky->SetVisible(false);
    was3D = false;
    sky->SetTarget(gameCamera);
    AcquireTexture(SkySettings::Allow3DPortals && skies.AnyReady());
    boundEnvironment = nullptr;
    boundOverride = nullptr;
    needsRender = true;
    // Matches neither real state, so the next Tick lays materials on the planes whichever it
    // picks.
    materialState = -1;
    begun = true;
}

void PortalSkyView::Prepare() {
    if (!window) window = MaterialCopy("Materials/PortalWindow");
    if (!overlayMaterial) overlayMaterial = MaterialCopy("Materials/PortalOverlay");
    if (!sky) sky = SkyRenderer::Create(viewName, parent.Get(), false);
}

// The texture follows the screen's size, with depth only while a 3D sky draws into it.
void PortalSkyView::AcquireTexture(bool withDepth) {
    const Engine::Rect pixels = gameCamera->PixelRect();
    const int width = TextureSide(pixels.width);
    const int height = TextureSide(pixels.height);
    const int depth = withDepth ? depthBits : 0;
    // Tick comes here every frame, so an unchanged size and depth must not make a new texture. A
    // new one holds no picture yet, which is why a draw is forced below.
    if (texture && width == textureWidth && height == textureHeight && depth == textureDepth) return;
    texture = std::make_shared<Engine::RenderTexture>(width, height, false, withDepth);
    textureWidth = width;
    textureHeight = height;
    textureDepth = depth;
    window->SetMainTexture(texture);
    if (sky) sky->SetOutput(texture);
    needsRender = true;
}

void PortalSkyView::ReleaseTexture() {
    if (sky) sky->SetOutput(nullptr);
    if (window) window->SetMainTexture(nullptr);
    texture = nullptr;
    textureWidth = textureHeight = textureDepth = 0;
}

bool PortalSkyView::Tick(const Engine::Asset<Environment>& destination,
                         const Engine::Asset<Engine::Material>& flatOverride, bool windowShown) {
    if (!begun || !gameCamera || !sky) return false;
    // Follows the screen's size at the present depth, even while hidden; whether 3D needs depth is
    // known only once the sky instance is set.
    AcquireTexture(textureDepth > 0);
    const bool shown = windowShown && destination && !suspended;
    sky->SetAllow3D(SkySettings::Allow3DPortals);
    // Bound even while the window is hidden, so that the environment is in place when it opens. A
    // null destination keeps the last binding.
    if (destination && (destination != boundEnvironment || flatOverride != boundOverride)) {
        sky->SetEnvironment(destination, flatOverride);
        boundEnvironment = destination;
        boundOverride = flatOverride;
        needsRender = true;
    }
    bool renders = false;
    if (shown) {
        sky->SetInstance(SkySettings::Allow3DPortals ? skies.Request(destination) : nullptr, vessa);
        if (sky->Is3D() != was3D) {
            was3D = sky->Is3D();
            needsRender = true;
        }
        AcquireTexture(was3D);
        SetMaterials(1);
        // The exchange comes first: a pending draw clears the flag and happens wherever the planes
        // are, and only without one does visibility decide. While the window is hidden the flag
        // stays set, so the draw waits.
        renders = std::exchange(needsRender, false) || AnyPlaneVisible();
        UpdateRenderQueue();
    } else {
        sky->SetInstance(nullptr, vessa);
        was3D = false;
        SetMaterials(0);
    }
    sky->SetVisible(renders);
    // True also in a tick that draws no sky because no plane is in view.
    return shown;
}

bool PortalSkyView::AnyPlaneVisible() const {
    const Engine::Frustum frustum = gameCamera->GetFrustum();
    return std::ranges::any_of(planes, [&](const Engine::Ref<Engine::Renderer>& plane) {
        if (!plane || !plane->IsActiveAndEnabled()) return false;
        const Engine::Bounds bounds = plane->WorldBounds();
        // The size grows by twice the margin to add it on both sides: a plane 4 m wide is tested
        // as 5 m.
        return frustum.Intersects(Engine::Bounds::Around(bounds.Center(), bounds.Size() + 2.0f * planeMargin));
    });
}

void PortalSkyView::UpdateRenderQueue() {
    const Engine::Ref<Engine::Renderer>& first = planes.empty() ? nullptr : planes.front();
    if (!first) return;
    const float distance = Math::distance(first->GetTransform().Position(), gameCamera->GetTransform().Position());
    // The first plane's distance stands for all. At 10 m the queue is 1490, at 120.4 m it is 1380,
    // and from 500 m on it stays at 1000.
    const int queue = farthestQueue - static_cast<int>(std::clamp(std::nearbyint(distance), 0.0f, queueDistance));
    if (window->queue != queue) window->queue = queue;
}

int PortalSkyView::WindowQueue() const {
    return window ? window->queue : farthestQueue;
}

void PortalSkyView::SetMaterials(int state) {
    if (state == materialState) return;
    materialState = state;
    const Engine::Renderer::Materials materials = state == 1 ? Engine::Renderer::Materials{window, overlayMaterial}
                                                             : Engine::Renderer::Materials{overlayMaterial};
    for (const auto& plane : planes)
        if (plane) plane->SetSharedMaterials(materials);
}

bool PortalSkyView::Rendered() const {
    return sky && sky->Visible();
}

Engine::Ref<SkyboxManager> PortalSkyView::TakeSky(const Environment* environment) {
    Engine::Ref<SkyboxManager> taken = skies.Take(environment);
    // The sky must let go of the instance too, or the view would go on using one that now belongs
    // to the caller.
    if (taken && sky) sky->ReleaseInstance(taken);
    return taken;
}

void PortalSkyView::SetSuspended(bool value) {
    suspended = value;
    // Tick would hide the sky only on its next run, where a suspended view also gives up its
    // instance and shows just the overlay.
    if (suspended && sky) sky->SetVisible(false);
}

void PortalSkyView::End() {
    begun = false;
    suspended = false;
    if (sky) sky->Clear();
    ReleaseTexture();
    for (const auto& plane : planes)
        if (plane) plane->SetSharedMaterials({});
    boundEnvironment = nullptr;
    boundOverride = nullptr;
    gameCamera = nullptr;
    materialState = -1;
}

void PortalSkyView::Destroy() {
    // Comes first, while the sky and the materials it clears still exist. With the pointers null
    // afterwards, a later Prepare or Begin makes them afresh.
    End();
    if (sky) Engine::Destroy(sky->Object());
    sky = nullptr;
    window = nullptr;
    overlayMaterial = nullptr;
}

}  // namespace Vessa
