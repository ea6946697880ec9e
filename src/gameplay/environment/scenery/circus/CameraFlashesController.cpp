/*
 * Runs a timer that, at each beat, draws the next interval and starts the first child flash that
 * is idle. The interval begins at 0, so the first update already fires.
 */
#include "gameplay/environment/scenery/circus/CameraFlashesController.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/environment/scenery/circus/WorldSpaceCameraFlash.h"

namespace Vessa {

REGISTER_COMPONENT(CameraFlashesController);

void CameraFlashesController::Describe(Engine::Fields& fields) {
    fields("yMin", yMin)("yMax", yMax)("radiusMin", radiusMin)("radiusMax", radiusMax);
    fields("flashesIntervalRange", flashesIntervalRange);
}

// One value sets both radius and height, which ties them together: with the default ranges, u =
// 0.25 and v = 0.5 give a radius of 120 and the point (0, 25, 120).
Vector3 CameraFlashesController::CalculateLocalPosition(float u, float v) const {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float angle = u * 2.0f * Math::pi;
    const float radius = radiusMin + v * (radiusMax - radiusMin);
    return {std::cos(angle) * radius, yMin + v * (yMax - yMin), std::sin(angle) * radius};
}

void CameraFlashesController::Start() {
    cameraFlashes = Object().GetComponentsInChildren<WorldSpaceCameraFlash>();
}

void CameraFlashesController::Update() {
    elapsed += Engine::Time::DeltaTime();
    if (elapsed < interval) return;
    elapsed = 0.0f;
    interval = random.Range(flashesIntervalRange.x, flashesIntervalRange.y);
    // One flash a beat; if all are busy, the beat passes without one.
    for (const auto& flash : cameraFlashes) {
        if (!flash || flash->IsFlashing()) continue;
        flash->GetTransform().SetLocalPosition(CalculateLocalPosition(random.Value(), random.Value()));
        flash->StartFlash();
        return;
    }
}

}  // namespace Vessa
