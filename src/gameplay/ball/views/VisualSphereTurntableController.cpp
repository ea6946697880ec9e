#include "gameplay/ball/views/VisualSphereTurntableController.h"

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {
namespace {

/// Where a render texture's camera sees its ball.
constexpr Vector3 renderTexturePlace{0.0f, 0.0f, 10.0f};

}  // namespace

REGISTER_COMPONENT(VisualSphereSpawnpointController);
REGISTER_COMPONENT(VisualSphereUIController);
REGISTER_COMPONENT(VisualSphereUIPrizeController);
REGISTER_COMPONENT(VisualSphereRTController);

Vector3 VisualSphereTurntableController::CameraLocalPoint(const Engine::Camera& camera, const Vector3& screenPos,
                                                          float distance) {
    const Vector3 world = camera.ScreenPointToRay(Vector2(screenPos)).PointAt(distance);
    return camera.GetTransform().InverseTransformPoint(world);
}

void VisualSphereTurntableController::MoveUnder(Engine::Camera& camera) {
    view->SetLayer(camera.Object().Layer());
    GetTransform().SetParent(&camera.GetTransform(), true);
}

void VisualSphereTurntableController::Update() {
    GetTransform().Rotate({0.0f, rotationSpeed * Engine::Time::DeltaTime(), 0.0f});
}

// A copy of the player's own ball on a checkpoint would read as part of the course; the glow round it marks it as a
// spare ball to pick up, and goes with it.
void VisualSphereSpawnpointController::Start() {
    // By now the view rests on its spawnpoint.
    Engine::Transform* const spawnpoint = GetTransform().Parent();
    if (!spawnpoint) return;
    glow = Engine::Instantiate("Prefabs/_Level/SpareBallGlow", spawnpoint);
    glow->SetName("[SpareBallGlow] " + spawnpoint->Object().Name());
}

void VisualSphereSpawnpointController::OnEnable() {
    if (glow) glow->SetActive(true);
}

void VisualSphereSpawnpointController::OnDisable() {
    if (glow) glow->SetActive(false);
}

void VisualSphereSpawnpointController::OnDestroy() {
    if (glow) Engine::Destroy(*glow);
}

void VisualSphereUIController::SetDetails(Engine::Ref<Engine::Camera> camera, const Vector3& screenPosition,
                                          const Vector3& scale, float camDistance) {
    cam = camera;
    screenPos = screenPosition;
    MoveUnder(*cam);
    finalPos = CameraLocalPoint(*cam, screenPos, camDistance);
    finalScale = scale;
    GetTransform().SetLocalPosition(finalPos);
    GetTransform().SetLocalScale(finalScale);
    GetTransform().SetLocalRotation(Tilt());
}

void VisualSphereRTController::SetDetails(Engine::Ref<Engine::Camera> camera) {
    cam = camera;
    view->SetLayer(cam->Object().Layer());
    GetTransform().SetParent(&cam->GetTransform(), false);
    GetTransform().SetLocalPosition(renderTexturePlace);
    GetTransform().SetLocalScale(1.0f);
    GetTransform().SetLocalRotation(Math::identity);
}

}  // namespace Vessa
