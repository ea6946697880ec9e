/*
 * Overwrites the global render settings for one camera and puts the saved values back on closing.
 * Opening first closes a swap held by a different camera, so what gets saved is the scene's own
 * state and not another sky's. The swap then stays open until it is closed explicitly or, with the
 * handler installed, until a different camera culls.
 */
#include "gameplay/environment/sky/SkyRenderSwap.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/PerRun.h"

namespace Vessa {
namespace {

struct Swap {
    bool fogOpen = false;
    bool ambientOpen = false;
    // Compared by address only and never dereferenced; null while nobody holds the settings.
    const Engine::Camera* camera = nullptr;
    bool savedFog = false;
    Color savedFogColor;
    float savedFogStart = 0.0f;
    float savedFogEnd = 0.0f;
    Color savedAmbient;
    bool handlerInstalled = false;
    // Owns the pre-cull handler for this run.
    Engine::Owner handlerOwner;
};

Swap& State() {
    return Engine::PerRun<Swap>();
}

void CloseAnother(const Engine::Camera& camera) {
    if (State().camera && State().camera != &camera) SkyRenderSwap::Close();
}

}  // namespace

void SkyRenderSwap::OpenFog(Engine::Camera& camera, bool fogOn, Color color, float start, float end) {
    CloseAnother(camera);
    Swap& swap = State();
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    // Saved only on the first opening. If the scene's fog runs from 10 to 50 and one camera opens
    // 100 to 400 and then 200 to 800, Close still restores 10 to 50.
    if (!swap.fogOpen) {
        swap.savedFog = settings.fog;
        swap.savedFogColor = settings.fogColor;
        swap.savedFogStart = settings.fogStartDistance;
        swap.savedFogEnd = settings.fogEndDistance;
        swap.fogOpen = true;
    }
    swap.camera = &camera;
    settings.fog = fogOn;
    if (!fogOn) return;
    settings.fogColor = color;
    settings.fogStartDistance = start;
    settings.fogEndDistance = end;
}

void SkyRenderSwap::OpenAmbient(Engine::Camera& camera, Color color) {
    CloseAnother(camera);
    Swap& swap = State();
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    if (!swap.ambientOpen) {
        swap.savedAmbient = settings.ambientLight;
        swap.ambientOpen = true;
    }
    swap.camera = &camera;
    settings.ambientLight = color;
}

void SkyRenderSwap::Close() {
    Swap& swap = State();
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    // Fog and ambient are lent separately, so each is restored only if it was saved; otherwise the
    // defaults in Swap would overwrite the scene's values.
    if (swap.fogOpen) {
        settings.fog = swap.savedFog;
        settings.fogColor = swap.savedFogColor;
        settings.fogStartDistance = swap.savedFogStart;
        settings.fogEndDistance = swap.savedFogEnd;
    }
    if (swap.ambientOpen) settings.ambientLight = swap.savedAmbient;
    swap.fogOpen = false;
    swap.ambientOpen = false;
    swap.camera = nullptr;
}

void SkyRenderSwap::CloseFor(const Engine::Camera& camera) {
    if (State().camera == &camera) Close();
}

void SkyRenderSwap::CloseIfNot(const Engine::Camera& camera) {
    CloseAnother(camera);
}

bool SkyRenderSwap::IsOpen() {
    return State().fogOpen || State().ambientOpen;
}

void SkyRenderSwap::InstallHandler() {
    Swap& swap = State();
    if (swap.handlerInstalled) return;
    swap.handlerInstalled = true;
    // A swap that the culling camera itself has opened is left alone, so this handler may run
    // before or after the one that opens it.
    Engine::Camera::OnPreCull.Add(swap.handlerOwner, [](Engine::Camera& camera) { CloseIfNot(camera); });
}

}  // namespace Vessa
