/*
 * Each frame slides the picture away from the local position recorded at the start. It takes a
 * point 5 m in front of the main camera, drops it onto the picture's plane and turns its sideways
 * place into an opposite shift. The camera's distance along world z adds a lift. Without a main
 * camera the picture stays where it is.
 */
#include "gameplay/portals/RotatePortalImage.h"

#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(RotatePortalImage);

namespace {

using Engine::Ease;
using Engine::Eased;

constexpr float sightAhead = 5.0f;  // m
constexpr float sideReach = 11.0f;
constexpr float riseHeight = 2.0f;
constexpr float riseDistance = 20.0f;
constexpr float sideNudge = 0.1f;

}  // namespace

void RotatePortalImage::Describe(Engine::Fields& fields) {
    fields("WriteStencilTransform", WriteStencilTransform)("DebugCube", DebugCube)("offset", offset);
}

void RotatePortalImage::Start() {
    initialRotation = GetTransform().Rotation();
    initialLocalPos = GetTransform().LocalPosition();
}

void RotatePortalImage::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform& self = GetTransform();
    const Engine::Transform& eye = camera->GetTransform();
    const Vector3 ahead = eye.Position() + eye.Forward() * sightAhead;
    const Vector3 onPlane = self.Position() + Math::ProjectOnPlane(ahead - self.Position(), self.Up());
    const Engine::Transform* parent = self.Parent();
    const float side = parent ? parent->InverseTransformPoint(onPlane).x : onPlane.x;
    // The clamp keeps the eased fraction within 0..1. A side of 0 gives 0.5 and no shift, while 11
    // or more gives the full 11, which the subtraction below turns towards negative x.
    const float shift =
        Eased(-sideReach, sideReach, (std::clamp(side, -sideReach, sideReach) + sideReach) / (2.0f * sideReach),
              Ease::InOutSine);
    const float along = std::abs(self.Position().z - eye.Position().z);
    // Being negative, it lifts the picture once subtracted: by 2 at no distance, by 1 at 10 m, by
    // nothing from 20 m on.
    const float rise = Eased(-riseHeight, 0.0f, std::min(along, riseDistance) / riseDistance, Ease::InOutSine);
    const Quaternion parentTurn = parent ? parent->Rotation() : Math::identity;
    const float facing = glm::dot(parentTurn * self.LocalRotation() * Math::up, eye.Position() - self.Position());
    const float nudge = facing > 0.0f ? -sideNudge : sideNudge;
    if (DebugCube) DebugCube->SetPosition(onPlane);
    self.SetLocalPosition(initialLocalPos - Vector3(shift, rise, nudge));
    if (DebugCube) DebugCube->SetLocalPosition(self.LocalPosition());
}
