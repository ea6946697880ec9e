/*
 * Zooms the world camera by changing its field of view and loads the component from its prefab;
 * StopWorldCameraAni or disabling the component ends a running zoom.
 */
#include "flow/worlds/ScreenWorldsCollection3D.h"

#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollection3D);

void ScreenWorldsCollection3D::Describe(Engine::Fields& fields) {
    fields("theCamera", theCamera)("worldCamera", worldCamera);
}

// Maps 0 to a field of view of 160 and 1 to 90, so 0.5 gives 125; input beyond that range is
// clamped.
void ScreenWorldsCollection3D::SetWorldCameraSize(float value) {
    if (worldCamera) worldCamera->fieldOfView = worldCameraWideFov - worldCameraFovNarrowing * Math::Clamp01(value);
}

void ScreenWorldsCollection3D::ShowWorldCameraAni() {
    // Set at once because the tween waits 0.1 s first, and the previous view would show meanwhile.
    SetWorldCameraSize(0.0f);
    constexpr float delay = 0.1f;
    constexpr float seconds = 0.5f;
    worldCameraAni.Start(*this).Wait(delay).Progress(seconds, Engine::Ease::OutSine,
                                                     [this](float v) { SetWorldCameraSize(v); });
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::ScreenWorldsCollection3D> LoadWorldsCollection3D() {
    return LoadComponent<Vessa::ScreenWorldsCollection3D>("Prefabs/_UI/WorldsCollection/ScreenWorldsCollection3D",
                                                          "ScreenWorldsCollection3D");
}

}  // namespace ResourceHandler
