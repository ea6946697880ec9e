/*
 * Slides, lifts and scales a picture plane as the main camera moves, and ties it to its window by
 * one stencil number set on both materials. Awake records the plane's starting place and size,
 * takes the number and leaves the portal hidden until SetActive shows it. Update then sets each
 * pose as an offset from that recorded start.
 */
#include "gameplay/portals/BonusLevelPortalController.h"

#include "engine/animation/Ease.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(BonusLevelPortalController);

namespace {

using Engine::Ease;
using Engine::Eased;

constexpr float sightAhead = 5.0f;  // m
constexpr float fullSizeDistance = 15.0f;
constexpr float nearestScale = 0.3f;
constexpr float riseDistance = 20.0f;
constexpr float riseHeight = 2.0f;
constexpr float sideReach = 11.0f;
constexpr float sideNudge = 0.1f;

/// Shared by every controller: each takes the next value, and after the last one the count starts again.
struct StencilCount {
    int last = 0;
};

int& LastStencilId() {
    return Engine::PerRun<StencilCount>().last;
}

// Gives null for an unset transform or an object without a renderer, so callers test the result
// before using it.
Engine::Asset<Engine::Material> OwnMaterialOf(const Engine::Ref<Engine::Transform>& transform) {
    if (!transform) return nullptr;
    const auto renderer = transform->Object().GetComponent<Engine::Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace

void BonusLevelPortalController::Describe(Engine::Fields& fields) {
    fields("WriteStencilTransform", WriteStencilTransform)("ReadStencilTransform", ReadStencilTransform);
    fields("DebugCube", DebugCube)("portalParticles", portalParticles)("offset", offset);
}

void BonusLevelPortalController::Awake() {
    if (ReadStencilTransform) {
        initialLocalPos = ReadStencilTransform->LocalPosition();
        initialLocalScale = ReadStencilTransform->LocalScale();
    }
    int& last = LastStencilId();
    // Raised before it is read, so the first controller gets 1 and none gets 0.
    stencilId = ++last;
    if (last > lastStencilId) last = 0;
    Engine::Log::Info("stencilID:{}", stencilId);
    ReadStencilMat = OwnMaterialOf(ReadStencilTransform);
    for (const auto& material : {ReadStencilMat, OwnMaterialOf(WriteStencilTransform)}) {
        if (material) material->SetInt("_StencilRef", stencilId);
    }
    // Comes last because it clears the picture through ReadStencilMat, which must be found first.
    SetActive(false, nullptr);
}

void BonusLevelPortalController::SetActive(bool active, Engine::Asset<Engine::Texture> portalTexture) {
    isActive = active;
    // Switching off drops the picture whatever was passed in, so switching on again needs the
    // texture anew.
    if (ReadStencilMat) ReadStencilMat->SetTexture("_MainTex", active ? std::move(portalTexture) : nullptr);
    for (const auto& part : {WriteStencilTransform, ReadStencilTransform}) {
        if (part) part->Object().SetActive(active);
    }
    if (!portalParticles) return;
    if (active) {
        portalParticles->Play();
    } else {
        portalParticles->Stop();
        portalParticles->Clear();
    }
}

// The window's up axis is turned into this portal's space as a direction: taken as a point, it would bring the portal's
// place in the world into the test of which side the camera is on.
float BonusLevelPortalController::SideOf(const Engine::Transform& camera) const {
    const Engine::Transform& self = GetTransform();
    const Vector3 front = self.InverseTransformDirection(WriteStencilTransform->Up());
    // Callers check WriteStencilTransform first. Its local position is compared with a point in
    // this object's space, which fits a window that is a direct child.
    return glm::dot(front, self.InverseTransformPoint(camera.Position()) - WriteStencilTransform->LocalPosition());
}

void BonusLevelPortalController::DebugPortal() {
    if (DebugCube && ReadStencilTransform) DebugCube->SetLocalPosition(ReadStencilTransform->LocalPosition());
    if (const Engine::Camera* camera = Engine::Camera::Main(); camera && WriteStencilTransform)
        dotProduct = SideOf(camera->GetTransform());
}

void BonusLevelPortalController::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (isActive && camera && ReadStencilTransform && WriteStencilTransform) {
        const Engine::Transform& eye = camera->GetTransform();
        Engine::Transform& plane = *ReadStencilTransform;
        const Vector3 ahead = eye.Position() + eye.Forward() * sightAhead;
        // The point ahead of the camera is dropped straight onto the picture plane, so both where
        // the camera stands and where it looks move the picture.
        const Vector3 onPlane = plane.Position() + Math::ProjectOnPlane(ahead - plane.Position(), plane.Up());
        if (DebugCube) DebugCube->SetPosition(onPlane);
        const float side = GetTransform().InverseTransformPoint(onPlane).x;
        const float along = std::abs(plane.Position().z - eye.Position().z);
        // Grows from 0.3 at no distance to 1 at 15 and beyond; at 7.5 it is 0.3 + 0.7 * 0.5 =
        // 0.65.
        const float size = nearestScale + (1.0f - nearestScale) * std::min(along, fullSizeDistance) / fullSizeDistance;
        // Negative and subtracted below, so it lifts the plane: by 2 * 0.3 = 0.6 at no distance,
        // by nothing from 20 on.
        const float rise =
            Eased(-riseHeight * size, 0.0f, std::min(along, riseDistance) / riseDistance, Ease::InOutSine);
        const float reach = sideReach * size;
        // Maps -reach..reach to 0..1 and eases it back to the same range. At full size, reach 11
        // and side 5.5 give 0.75, eased to about 0.85, so a shift near 7.8. Size never falls below
        // 0.3, so the divisor is not zero.
        const float shift =
            Eased(-reach, reach, (reach + std::clamp(side, -reach, reach)) / (2.0f * reach), Ease::InOutSine);
        const float nudge = SideOf(eye) >= 0.0f ? -sideNudge : sideNudge;
        plane.SetLocalPosition(initialLocalPos - Vector3(shift, rise, nudge));
        plane.SetLocalScale(initialLocalScale * size);
    }
    // Stands outside the test above, so the material follows the window even while the portal is
    // off.
    if (ReadStencilMat && WriteStencilTransform)
        ReadStencilMat->SetVector("_CenterPosition", {WriteStencilTransform->Position(), 0.0f});
}
