#include "gameplay/ball/labels/SphereLabel.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraOperator.h"

namespace Vessa {

void SphereLabel::OnEnable() {
    GetTransform().SetRotation(Math::identity);
    if (const auto rig = CameraOperator::Instance()) theCamera = rig->theCamera;
}

void SphereLabel::LateUpdate() {
    Refresh();
    if (!theCamera) return;
    if (canvas) canvas->SetCamera(theCamera);
    // Facing away from the camera, as a canvas is read from behind its forward.
    const Vector3 away = GetTransform().Position() - theCamera->GetTransform().Position();
    GetTransform().SetRotation(Math::LookRotation(away, Math::up));
}

}  // namespace Vessa
