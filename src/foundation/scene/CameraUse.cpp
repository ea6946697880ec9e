/*
 * Counts the holds on a shared camera in a component on the camera's own object, and switches the
 * camera on with each new hold and off with the last release.
 */
#include "foundation/scene/CameraUse.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Vessa {
namespace {

/// Rides on the camera's object, so the count goes with the camera.
class CameraHolds final : public Engine::Component {
public:
    int count = 0;
};

}  // namespace

CameraUse::CameraUse(Engine::Ref<Engine::Camera> shared) : camera(shared) {
    if (!camera) return;
    camera->Object().GetOrAddComponent<CameraHolds>().count += 1;
    camera->SetEnabled(true);
}

// The hold moves over without touching the count, and the emptied source releases nothing.
CameraUse::CameraUse(CameraUse&& other) noexcept : camera(std::exchange(other.camera, nullptr)) {}

CameraUse& CameraUse::operator=(CameraUse&& other) noexcept {
    if (this != &other) {
        Release();
        camera = std::exchange(other.camera, nullptr);
    }
    return *this;
}

void CameraUse::Release() {
    const Engine::Ref<Engine::Camera> held = std::exchange(camera, nullptr);
    if (!held) return;
    // With two holds the first release leaves 1 and returns; the second reaches 0 and goes on to
    // switch off.
    if (const auto holds = held->GetComponent<CameraHolds>(); holds && --holds->count > 0) return;
    held->SetEnabled(false);
}

}  // namespace Vessa
