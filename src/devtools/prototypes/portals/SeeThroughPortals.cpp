/*
 * Makes a pair of portals that can be looked through and walked through. At start each portal
 * camera gets a screen-sized texture, which a material then displays. In the late step a portal
 * camera copies the player camera's offset from one portal to the other, and the teleporter moves
 * the player once it has passed the portal's plane. Camera and teleporter both take the angle
 * between the portals from AngleBetween.
 */
#include "devtools/prototypes/portals/SeeThroughPortals.h"

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(PortalTextureSetup);
REGISTER_COMPONENT(PortalCamera);
REGISTER_COMPONENT(PortalTeleporter);

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(dot));
}

void PortalTextureSetup::Describe(Engine::Fields& fields) {
    fields("cameraA", cameraA)("cameraB", cameraB)("cameraMatA", cameraMatA)("cameraMatB", cameraMatB);
}

void PortalTextureSetup::Start() {
    const Vector2 screen = Engine::Screen::Size();
    const auto give = [&](const Engine::Ref<Engine::Camera>& camera, const Engine::Asset<Engine::Material>& material) {
        // Without a camera there is nothing to draw the picture, so the material is left as it is;
        // a camera without a material still gets its texture.
        if (!camera) return;
        // A texture that the camera drew into before goes with the handle.
        camera->targetTexture = std::make_shared<Engine::RenderTexture>(static_cast<int>(screen.x),
                                                                        static_cast<int>(screen.y), false, true);
        if (material) material->SetMainTexture(camera->targetTexture);
    };
    give(cameraA, cameraMatA);
    give(cameraB, cameraMatB);
}

void PortalCamera::Describe(Engine::Fields& fields) {
    fields("playerCamera", playerCamera)("portal", portal)("otherPortal", otherPortal);
}

// Runs in the late step, after PortalTeleporter::Update may have moved the player in the same
// frame.
void PortalCamera::LateUpdate() {
    if (!playerCamera || !portal || !otherPortal) return;
    const Engine::Transform& player = playerCamera->GetTransform();
    const Engine::Transform& from = otherPortal->GetTransform();
    const Engine::Transform& to = portal->GetTransform();
    GetTransform().SetPosition(player.Position() - from.Position() + to.Position());
    const float angle = AngleBetween(to.Rotation(), from.Rotation());
    const Vector3 forward = glm::angleAxis(glm::radians(angle), Math::up) * player.Forward();
    // Built from the forward direction and the world's up, so a roll of the player's camera is not
    // carried over.
    GetTransform().SetRotation(Math::LookRotation(forward, Math::up));
}

void PortalTeleporter::Describe(Engine::Fields& fields) {
    fields("player", player)("reciever", reciever);
}

void PortalTeleporter::OnTriggerEnter(Engine::Collider& other) {
    // Touching the trigger only records the overlap; Update decides on the crossing, since the
    // player may enter and leave again on the same side.
    if (other.CompareTag("Player")) playerIsOverlapping = true;
}

void PortalTeleporter::OnTriggerExit(Engine::Collider& other) {
    if (other.CompareTag("Player")) playerIsOverlapping = false;
}

void PortalTeleporter::Update() {
    if (!playerIsOverlapping || !player || !reciever) return;
    Engine::Transform& body = player->GetTransform();
    const Vector3 offset = body.Position() - GetTransform().Position();
    // The portal's up axis points to the side the player comes from. With up (0, 0, 1), an offset
    // of (0.5, 0, -0.1) gives -0.1, so the player has crossed.
    if (glm::dot(GetTransform().Up(), offset) >= 0) return;
    // Portals with equal rotations give a turn of 180, which takes the offset (0.5, 0, -0.1) to
    // (-0.5, 0, 0.1), in front of the receiver's plane.
    const float turn = 180 - AngleBetween(GetTransform().Rotation(), reciever->GetTransform().Rotation());
    body.Rotate(Vector3{0, turn, 0});
    body.SetPosition(reciever->GetTransform().Position() + glm::angleAxis(glm::radians(turn), Math::up) * offset);
    // A player with a body goes across with it, or the next physics step would put it back where its body was; its
    // speed turns with it, so that it rolls out of the other portal as it rolled into this one.
    if (const auto rigidbody = player->GetComponent<Engine::Rigidbody>()) {
        rigidbody->SetPosition(body.Position());
        rigidbody->SetRotation(body.Rotation());
        rigidbody->SetVelocity(glm::angleAxis(glm::radians(turn), Math::up) * rigidbody->Velocity());
    }
    // Cleared here because another Update may run before physics reports the exit, and it would
    // test the player's new, distant position against this plane.
    playerIsOverlapping = false;
}
