/*
 * Lends one sky to one camera at a time. A bind first releases the last one, then sets up the
 * sky's camera, and Claim marks the role, moves the sky to that role's layer and hooks the
 * pre-cull event, where Follow copies the followed camera's view. A view also hooks the events
 * around rendering, to swap this world's fog and ambient light into the shared render settings and
 * back. Unbind undoes all this, so whatever a bind borrows must be returned there.
 */
#include "gameplay/environment/SkyboxManager.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/Environment.h"

REGISTER_COMPONENT(SkyboxManager);

namespace {

/// Below the camera that it is drawn behind, and further below for a texture, which must be ready before the window
/// that shows it is drawn.
constexpr float mainDepthOffset = 1.0f;
constexpr float viewDepthOffset = 2.0f;

// Relabels the object itself and then its whole subtree, since a camera's culling mask tests each
// object's own layer.
void SetLayers(Engine::Transform& transform, int layer) {
    transform.Object().SetLayer(layer);
    for (Engine::Transform* child : transform.Children()) SetLayers(*child, layer);
}

}  // namespace

void SkyboxManager::Describe(Engine::Fields& fields) {
    fields("SkyboxCamera", SkyboxCamera)("fovOffset", fovOffset)("verticalFollow", verticalFollow);
    fields("minVerticalOffset", minVerticalOffset)("maxVerticalOffset", maxVerticalOffset)("light", light);
}

// Reads the member after the move, as the parameter has by then been emptied. An environment
// without a skybox leaves the material set before.
void SkyboxManager::SetSourceEnvironment(Engine::Asset<Vessa::Environment> environment) {
    sourceEnvironment = std::move(environment);
    // The sky's camera clears to its own world's sky, whatever the scene's is.
    if (SkyboxCamera && sourceEnvironment && sourceEnvironment->skybox)
        SkyboxCamera->Object().GetOrAddComponent<Engine::Skybox>().material = sourceEnvironment->skybox;
}

void SkyboxManager::BindAsMain(Engine::Camera& camera, const Engine::Light* sun) {
    if (role == BindRole::Main && mainCamera.Get() == &camera) return;
    // Must come before the clear mode is read: a camera still claimed would otherwise have its
    // borrowed mode saved as its own. It also means that a bind without a sky camera ends unbound.
    Unbind();
    if (!SkyboxCamera) return;
    claimedClearMode = camera.clearMode;
    // Keeps the colours that the sky has just drawn; a full clear would wipe them.
    camera.clearMode = Engine::Camera::ClearMode::Depth;
    SkyboxCamera->targetTexture = nullptr;
    // Lower depths draw first: for a camera at 0 the main sky draws at -1 and a view at -2.
    SkyboxCamera->depth = camera.depth - mainDepthOffset;
    if (light && sun) {
        light->GetTransform().SetRotation(sun->GetTransform().Rotation());
        light->color = sun->color;
        light->intensity = sun->intensity;
    }
    Claim(camera, BindRole::Main, Vessa::Layers::Skybox);
}

void SkyboxManager::BindAsView(Engine::Camera& camera, Engine::Asset<Engine::RenderTexture> output) {
    // Only the same camera with the same texture counts as bound already; a new texture goes
    // through a full rebind and takes a new follow reference.
    if (role == BindRole::View && mainCamera.Get() == &camera && SkyboxCamera && SkyboxCamera->targetTexture == output)
        return;
    Unbind();
    // An empty output therefore just releases the sky.
    if (!SkyboxCamera || !output) return;
    SkyboxCamera->targetTexture = std::move(output);
    SkyboxCamera->depth = camera.depth - viewDepthOffset;
    Claim(camera, BindRole::View, Vessa::Layers::Skybox2);
    Engine::Camera::OnPreRender.Add(*this, [this](Engine::Camera& drawing) {
        if (SkyboxCamera.Get() == &drawing) SwapInViewLook();
    });
    Engine::Camera::OnPostRender.Add(*this, [this](Engine::Camera& drawing) {
        if (SkyboxCamera.Get() == &drawing) SwapOutViewLook();
    });
}

// Expects a sky camera that exists and a sky that is unbound, which both binds see to first.
void SkyboxManager::Claim(Engine::Camera& camera, BindRole newRole, int layer) {
    role = newRole;
    mainCamera = camera;
    SetLayerSlot(layer);
    // Taken once only, because Follow moves this same transform: a second capture would add the
    // last offset to the base.
    if (!motionBaseCaptured) {
        motionBasePosition = SkyboxCamera->GetTransform().Position();
        motionBaseCaptured = true;
    }
    needsFollowReference = true;
    SkyboxCamera->SetEnabled(true);
    // The sky's camera draws first, so it takes the followed camera's view just before it culls.
    Engine::Camera::OnPreCull.Add(*this, [this](Engine::Camera& culling) {
        if (SkyboxCamera.Get() == &culling && mainCamera) Follow(*mainCamera);
    });
}

void SkyboxManager::SetLayerSlot(int layer) {
    if (layer == layerSlot) return;
    layerSlot = layer;
    SetLayers(GetTransform(), layer);
    // The camera and the light reach this one layer alone, so a main sky and a view, on different
    // layers, stay out of each other's picture.
    const Engine::LayerMask mask = Engine::LayerMask::Of(layer);
    if (SkyboxCamera) SkyboxCamera->cullingMask = mask;
    if (light) light->cullingMask = mask;
}

void SkyboxManager::Unbind() {
    if (role == BindRole::None) return;
    Engine::Camera::OnPreCull.RemoveAll(*this);
    Engine::Camera::OnPreRender.RemoveAll(*this);
    Engine::Camera::OnPostRender.RemoveAll(*this);
    // Puts the scene's colours back if the release falls between the two render events, now that
    // the handler that would do it is gone.
    SwapOutViewLook();
    // Only a main bind changed the clear mode; for a view the saved value belongs to some earlier
    // bind.
    if (role == BindRole::Main && mainCamera) mainCamera->clearMode = claimedClearMode;
    if (SkyboxCamera) {
        SkyboxCamera->SetEnabled(false);
        SkyboxCamera->targetTexture = nullptr;
    }
    mainCamera = nullptr;
    role = BindRole::None;
}

// The handlers capture this object, so they must go before it does, and a followed camera must get
// its clear mode back.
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
    // With a factor of 0.25 and a reference of 10, a height of 50 lifts the sky's camera by 10; a
    // height of 510 would give 125 and is held at 100.
    const float offset = std::clamp((height - followReferenceY) * verticalFollow, minVerticalOffset, maxVerticalOffset);
    Engine::Transform& own = SkyboxCamera->GetTransform();
    own.SetPosition(motionBasePosition + Vector3(0.0f, offset, 0.0f));
    own.SetRotation(followed.Rotation());
    SkyboxCamera->fieldOfView = camera.fieldOfView + fovOffset;
    if (role == BindRole::Main) SkyboxCamera->rect = camera.rect;
}

void SkyboxManager::SwapInViewLook() {
    // The open flag stops a second call from saving the view's own colours as the scene's.
    if (swapOpen || !sourceEnvironment) return;
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    savedFogColor = settings.fogColor;
    savedAmbient = settings.ambientLight;
    settings.fogColor = sourceEnvironment->fogColor;
    settings.ambientLight = sourceEnvironment->ambientColor;
    swapOpen = true;
}

void SkyboxManager::SwapOutViewLook() {
    if (!swapOpen) return;
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    settings.fogColor = savedFogColor;
    settings.ambientLight = savedAmbient;
    swapOpen = false;
}
