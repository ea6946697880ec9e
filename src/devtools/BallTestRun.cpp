#include "devtools/BallTestRun.h"

#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"

namespace Vessa {
namespace {

/// The camera glides in from this much farther back, as at a level's start.
constexpr float cameraStartOffset = 5.0f;  // m

}  // namespace

REGISTER_COMPONENT(BallTestRun);

void BallTestRun::Describe(Engine::Fields& fields) {
    fields("startPush", startPush)("topSpeed", topSpeed)("trace", trace);
}

void BallTestRun::Start() {
    gameplay = Gameplay::Instance();
    if (!gameplay) return Engine::Log::Error("a practice course needs \"Prefabs/Game\"");
    gameplay->OnLoaded.Add(*this, &BallTestRun::Begin);
    gameplay->OnSphereDeath.Add(*this, &BallTestRun::OnDeath);
    gameplay->Init();
}

void BallTestRun::Begin() {
    gameplay->SetTopSpeed(topSpeed);
    gameplay->EnableCamera(true);
    gameplay->ActivateCamera(true);
    Spawn();
    gameplay->Activate();
    gameplay->SetInteractable(true);
    if (startPush > 0.0f) gameplay->PushSphereForward(startPush);
}

void BallTestRun::LateUpdate() {
    if (!trace || !gameplay || !gameplay->IsActivated()) return;
    const auto& drawn = gameplay->GetVessaTarget()->visualSphereTransform;
    if (!drawn) return;
    const Vector3 ball = drawn->Position();
    const Vector3 camera = gameplay->GetCameraOperator()->GetTransform().Position();
    Engine::Log::Info("trace {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f}", Engine::Time::UnscaledNow(), ball.x,
                      ball.y, ball.z, camera.x, camera.y, camera.z);
}

void BallTestRun::Spawn() {
    gameplay->SetSpawnPoint(OrientedPoint(GetTransform()));
    // In the chase view a respawn starts the camera behind the spawn point, from where it glides in.
    gameplay->SetCameraMode(CameraMode::game);
    gameplay->Respawn(cameraStartOffset);
}

void BallTestRun::OnDeath() {
    ++falls;
    Spawn();
}

}  // namespace Vessa
