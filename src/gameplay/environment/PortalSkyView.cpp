/*
 * Dresses a set of planes in a copy of the window material whose main texture a 3D sky draws into.
 * Begin puts the copy on and remembers what each plane wore, Tick then picks and binds the sky
 * frame by frame, and End undoes it all. The shown sky is unbound before its texture is replaced
 * or dropped, except when TakeSky hands it over still bound.
 */
#include "gameplay/environment/PortalSkyView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/SkySettings.h"
#include "gameplay/environment/SkyboxManager.h"

namespace Vessa {
namespace {

constexpr int smallestTexture = 16;  // pixels on a side

int TextureSide(float pixels) {
    const float scale = std::clamp(SkySettings::PortalTextureScale, 0.1f, 1.0f);
    // At a scale of 0.5, 1080 pixels give 540; at 0.1, 100 pixels give 10, which is raised to 16.
    return std::max(smallestTexture, static_cast<int>(std::nearbyint(pixels * scale)));
}

}  // namespace

PortalSkyView::PortalSkyView(std::string viewName, std::vector<Engine::Ref<Engine::Renderer>> planes,
                             Engine::Asset<Engine::Material> windowMaterial)
    : viewName(std::move(viewName)), planes(std::move(planes)), windowMaterial(std::move(windowMaterial)) {}

// The owner ends the view while its scene is whole; by now the planes may be gone.
PortalSkyView::~PortalSkyView() = default;

void PortalSkyView::Begin(Engine::Camera& camera) {
    End();
    gameCamera = camera;
    // A copy, so that setting the texture leaves the shared material untouched. It must exist
    // before AcquireTexture, which writes to it.
    window = windowMaterial ? windowMaterial->Copy() : Engine::Material::DefaultUnlit()->Copy();
    AcquireTexture();
    planeMaterials.clear();
    for (const auto& plane : planes) {
        // A missing plane still gets an entry, so that both lists keep the same indices for
        // Release.
        planeMaterials.push_back(plane ? plane->SharedMaterial() : nullptr);
        if (plane) plane->SetSharedMaterial(window);
    }
    begun = true;
}

// The texture follows the screen's size.
void PortalSkyView::AcquireTexture() {
    const Engine::Rect pixels = gameCamera->PixelRect();
    const int width = TextureSide(pixels.width);
    const int height = TextureSide(pixels.height);
    if (texture && texture->Width() == width && texture->Height() == height) return;
    // The sky is bound to the old texture; Tick binds it to the new one later in the same call.
    if (shownSky) shownSky->Unbind();
    shownSky = nullptr;
    texture = std::make_shared<Engine::RenderTexture>(width, height);
    window->SetMainTexture(texture);
}

bool PortalSkyView::Tick(const Engine::Asset<Environment>& destination, bool windowShown) {
    if (!begun || !gameCamera) return false;
    AcquireTexture();
    const bool shown = windowShown && destination && !suspended;
    // Without a destination, while hidden or suspended, nothing is requested, and the null result
    // unbinds the sky shown before.
    Engine::Ref<SkyboxManager> wanted = shown && SkySettings::Allow3DPortals ? skies.Request(destination) : nullptr;
    if (shownSky && shownSky != wanted) shownSky->Unbind();
    shownSky = wanted;
    // Another window may hold the one view there is; this one waits for it.
    if (shownSky && !shownSky->BindView(*gameCamera, texture)) shownSky = nullptr;
    return shownSky != nullptr;
}

Engine::Ref<SkyboxManager> PortalSkyView::TakeSky(const Environment* environment) {
    Engine::Ref<SkyboxManager> sky = skies.Take(environment);
    // Forgotten without unbinding, so that a later Release leaves the taker's sky alone.
    if (sky && shownSky == sky) shownSky = nullptr;
    return sky;
}

void PortalSkyView::SetSuspended(bool value) {
    suspended = value;
    if (suspended && shownSky) shownSky->Unbind();
    if (suspended) shownSky = nullptr;
}

void PortalSkyView::End() {
    Release();
    begun = false;
    suspended = false;
    gameCamera = nullptr;
}

// Safe to repeat: a second call finds no sky and no remembered materials, and only switches the
// planes off again.
void PortalSkyView::Release() {
    if (shownSky) shownSky->Unbind();
    shownSky = nullptr;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Engine::Ref<Engine::Renderer>& plane = planes[i];
        if (!plane) continue;
        plane->Object().SetActive(false);
        if (i < planeMaterials.size() && planeMaterials[i]) plane->SetSharedMaterial(planeMaterials[i]);
    }
    planeMaterials.clear();
    texture = nullptr;
    window = nullptr;
}

}  // namespace Vessa
