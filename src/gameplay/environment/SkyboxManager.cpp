#include "gameplay/environment/SkyboxManager.h"

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(SkyboxManager);

void SkyboxManager::Describe(Engine::Fields& fields) {
    fields("SkyboxCamera", SkyboxCamera)("fovOffset", fovOffset)("verticalFollow", verticalFollow);
    fields("minVerticalOffset", minVerticalOffset)("maxVerticalOffset", maxVerticalOffset)("light", light);
}

void SkyboxManager::BindAsMain(Engine::Camera& camera, const Engine::Light* sun) {
    if (role == BindRole::Main && mainCamera.Get() == &camera) return;
    Unbind();
    if (!SkyboxCamera) return;
    role = BindRole::Main;
    mainCamera = camera;
    claimedClearMode = camera.clearMode;
    camera.clearMode = Engine::Camera::ClearMode::Depth;
    if (light && sun) {
        light->GetTransform().SetRotation(sun->GetTransform().Rotation());
        light->color = sun->color;
        light->intensity = sun->intensity;
    }
    if (!motionBaseCaptured) {
        motionBasePosition = SkyboxCamera->GetTransform().Position();
        motionBaseCaptured = true;
    }
    needsFollowReference = true;
    SkyboxCamera->SetEnabled(true);
    // The sky's camera draws first, so it takes the game camera's view just before it culls.
    Engine::Camera::OnPreCull.Add(*this, [this](Engine::Camera& culling) {
        if (SkyboxCamera.Get() == &culling && mainCamera) Follow(*mainCamera);
    });
}

void SkyboxManager::Unbind() {
    if (role == BindRole::None) return;
    Engine::Camera::OnPreCull.RemoveAll(*this);
    if (mainCamera) mainCamera->clearMode = claimedClearMode;
    if (SkyboxCamera) SkyboxCamera->SetEnabled(false);
    mainCamera = nullptr;
    role = BindRole::None;
}

void SkyboxManager::OnDestroy() {
    Unbind();
}

void SkyboxManager::Follow(Engine::Camera& camera) {
    const Engine::Transform& followed = camera.GetTransform();
    const float height = followed.Position().y;
    if (needsFollowReference) {
        followReferenceY = height;
        needsFollowReference = false;
    }
    const float offset = std::clamp((height - followReferenceY) * verticalFollow, minVerticalOffset, maxVerticalOffset);
    Engine::Transform& own = SkyboxCamera->GetTransform();
    own.SetPosition(motionBasePosition + Vector3(0.0f, offset, 0.0f));
    own.SetRotation(followed.Rotation());
    SkyboxCamera->fieldOfView = camera.fieldOfView + fovOffset;
    SkyboxCamera->rect = camera.rect;
}
