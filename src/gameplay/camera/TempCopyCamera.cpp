#include "gameplay/camera/TempCopyCamera.h"

#include "engine/render/Camera.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"

REGISTER_COMPONENT(TempCopyCamera);

void TempCopyCamera::Describe(Engine::Fields& fields) {
    fields("target", target);
}

void TempCopyCamera::LateUpdate() {
    if (!target) {
        const auto gameplay = Vessa::Gameplay::Instance();
        if (gameplay && gameplay->GetCameraOperator()) target = gameplay->GetCameraOperator()->theCamera;
    }
    if (!target) return;
    const Engine::Transform& from = target->GetTransform();
    GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
}
