#include "gameplay/portals/BonusLevelPortal.h"

#include "engine/animation/Ease.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "foundation/resources/SharedPools.h"
#include "gameplay/portals/PortalTokenAnimation.h"

namespace Vessa {

REGISTER_COMPONENT(BonusLevelPortal);

namespace {

using Engine::Ease;
using Engine::Eased;

constexpr float sightAhead = 5.0f;         // m ahead of the camera: the point whose side of the window counts
constexpr float fullSizeDistance = 15.0f;  // m along z from which the picture has its whole size
constexpr float nearestScale = 0.4f;       // of the picture, with the camera at the window
constexpr float riseDistance = 20.0f;      // m along z within which the picture rises towards the camera
constexpr float riseHeight = 2.0f;         // m, at the window, for a whole-size picture
constexpr float sideReach = 11.0f;         // m to either side, for a whole-size picture
constexpr float sideNudge = 0.1f;          // m: the picture stays behind the window on whichever side the camera is

// The same for the technique that shifts the texture in place of the plane.
constexpr float maskLowest = -0.3f;
constexpr float maskHighest = 0.1f;
constexpr float maskFarZoom = 2.7f;
constexpr float maskSideShift = 0.5f;
constexpr float maskSideReach = 22.0f;

constexpr int ringTokens = 10;
constexpr int entryTokens = 20;

}  // namespace

void BonusLevelPortal::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("colliders", colliders)("portalTexture", portalTexture)("usesTextureMask", usesTextureMask);
    fields("gameCamera", gameCamera)("SkyboxPlaneTransform", SkyboxPlaneTransform);
    fields("PortalmeshTransform", PortalmeshTransform)("maskCenterTransform", maskCenterTransform);
    fields("debugArrows", debugArrows)("tokens", tokens);
}

void BonusLevelPortal::OnEnable() {
    if (tokens) tokens->StartEffectWithTokens(ringTokens);
}

void BonusLevelPortal::PlayEntry(const Vector3& ballPosition) {
    if (tokens) tokens->OpenPortalAnimation(entryTokens, ballPosition);
}

void BonusLevelPortal::SetPortalTexture(Engine::Asset<Engine::Texture> texture) {
    portalTexture = std::move(texture);
    ApplyTexture();
}

void BonusLevelPortal::SetActiveCollider(bool state) {
    for (const auto& collider : colliders) {
        if (collider) collider->Object().SetActive(state);
    }
}

void BonusLevelPortal::ApplyTexture() {
    if (!portalTexture) return ClearBlock();
    if (!skyboxPlaneRenderer && SkyboxPlaneTransform)
        skyboxPlaneRenderer = SkyboxPlaneTransform->Object().GetComponent<Engine::Renderer>();
    if (skyboxPlaneRenderer) skyboxPlaneRenderer->Overrides().SetTexture("_MainTex", portalTexture);
}

void BonusLevelPortal::ClearBlock() {
    if (skyboxPlaneRenderer) skyboxPlaneRenderer->Overrides().Clear();
}

void BonusLevelPortal::Initialize() {
    if (SkyboxPlaneTransform) {
        initialLocalPos = SkyboxPlaneTransform->LocalPosition();
        initialLocalScale = SkyboxPlaneTransform->LocalScale();
        skyboxPlaneRenderer = SkyboxPlaneTransform->Object().GetComponent<Engine::Renderer>();
        SkyboxPlaneTransform->Object().SetActive(true);
    }
    ApplyTexture();
    initialized = true;
}

std::pair<float, float> BonusLevelPortal::SightOf(const Engine::Transform& camera) const {
    const Vector3 ahead = camera.Position() + camera.Forward() * sightAhead;
    const Vector3 planePosition = SkyboxPlaneTransform->Position();
    const Vector3 onPlane = planePosition + Math::ProjectOnPlane(ahead - planePosition, SkyboxPlaneTransform->Up());
    const float side = GetTransform().InverseTransformPoint(onPlane).x;
    const float along = std::abs(planePosition.z - camera.Position().z);
    return {side, along};
}

BonusLevelPortal::Window BonusLevelPortal::WindowFor(const Engine::Transform& camera) const {
    Window window{initialLocalPos, initialLocalScale};
    if (!SkyboxPlaneTransform) return window;
    const auto [side, along] = SightOf(camera);
    if (usesTextureMask) {
        const float size = nearestScale + (1.0f - nearestScale) * std::min(along, fullSizeDistance) / fullSizeDistance;
        window.verticalOffset =
            Eased(maskLowest * size, maskHighest, std::min(along / riseDistance, 1.0f), Ease::InOutSine);
        window.zoom = Eased(1.0f, maskFarZoom, std::min(along / fullSizeDistance, 1.0f), Ease::InOutSine);
        window.horizontalOffset = Eased(maskSideShift * size, -maskSideShift * size,
                                        Math::Clamp01((side / maskSideReach + 1.0f) / 2.0f), Ease::InOutSine);
        return window;
    }
    const float size = nearestScale + (1.0f - nearestScale) * std::min(along, fullSizeDistance) / fullSizeDistance;
    const float rise = Eased(-riseHeight * size, 0.0f, std::min(along, riseDistance) / riseDistance, Ease::InOutSine);
    const float reach = sideReach * size;
    const float shift =
        Eased(-reach, reach, (reach + std::clamp(side, -reach, reach)) / (2.0f * reach), Ease::InOutSine);
    float facing = 1.0f;
    if (PortalmeshTransform) {
        // The mesh's front is a direction, so it is turned into the portal's frame as one; the camera's side of the
        // window is then the sign of its offset from the mesh along that front.
        const Vector3 front = GetTransform().InverseTransformDirection(PortalmeshTransform->Up());
        const Vector3 eye =
            GetTransform().InverseTransformPoint(camera.Position()) - PortalmeshTransform->LocalPosition();
        facing = glm::dot(front, eye);
    }
    const float nudge = facing >= 0.0f ? -sideNudge : sideNudge;
    window.planeLocalPosition = initialLocalPos - Vector3(shift, rise, nudge);
    window.planeLocalScale = initialLocalScale * size;
    return window;
}

void BonusLevelPortal::LateUpdate() {
    if (!initialized) return Initialize();
    if (!gameCamera || !SkyboxPlaneTransform) return;
    const Window window = WindowFor(gameCamera->GetTransform());
    if (!skyboxPlaneRenderer) return;
    Engine::MaterialProperties& block = skyboxPlaneRenderer->Overrides();
    if (usesTextureMask) {
        zoomFactor = window.zoom;
        verticalOffset = window.verticalOffset;
        horizontalOffset = window.horizontalOffset;
    } else {
        SkyboxPlaneTransform->SetLocalPosition(window.planeLocalPosition);
        SkyboxPlaneTransform->SetLocalScale(window.planeLocalScale);
        const Vector3 center = maskCenterTransform ? maskCenterTransform->Position() : GetTransform().Position();
        block.SetVector("_CenterPosition", {center, 0.0f});
    }
    block.SetFloat("_XOffset", usesTextureMask ? horizontalOffset : 0.0f);
    block.SetFloat("_ZOffset", usesTextureMask ? verticalOffset : 0.0f);
    block.SetFloat("_Zoom", usesTextureMask ? zoomFactor : 1.0f);
}

void BonusLevelPortal::OnDisable() {
    if (tokens) tokens->StopAndClear();
    ClearBlock();
    portalTexture = nullptr;
}

void BonusLevelPortal::OnDestroy() {
    ClearBlock();
    SetLevel(nullptr);
    LevelPart::OnDestroy();
}

}  // namespace Vessa

namespace ResourceHandler {

constexpr SharedPool bonusLevelPortals{"Prefabs/_Level/BonusLevelPortal", 2, 8};

Engine::Ref<Vessa::BonusLevelPortal> GetBonusLevelPortal() {
    // A template that can't be had is said once, as the pool is made; the pool itself fails when it is first used.
    struct Checked {
        bool done = false;
    };
    if (!std::exchange(Engine::PerRun<Checked>().done, true) &&
        !Engine::Assets::TryLoad<Engine::Template>(bonusLevelPortals.path))
        Engine::Log::Error("BonusLevelPortal NOT FOUND in Resources/Prefabs/_Level/   !!!!");
    const auto portal = bonusLevelPortals.Get<Vessa::BonusLevelPortal>();
    portal->Object().SetName("BonusLevelPortal");
    return portal;
}

}  // namespace ResourceHandler
