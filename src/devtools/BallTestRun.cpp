#include "devtools/BallTestRun.h"

#include "gameplay/ball/Gameplay.h"

namespace Vessa {
namespace {

/// The camera glides in from this much farther back, as at a level's start.
constexpr float cameraStartOffset = 5.0f;  // m

}  // namespace

REGISTER_COMPONENT(BallTestRun);

void BallTestRun::Describe(Engine::Fields& fields) {
    fields("startPush", startPush)("topSpeed", topSpeed);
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
