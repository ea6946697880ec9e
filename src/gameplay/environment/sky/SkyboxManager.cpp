/*
 * Ties one sky's camera to a game camera, drawing either behind it or into a portal's texture, and
 * keeps the two in step. `BindMain`, `Init` and `BindView` all go through `Bind`, which sets the
 * role, the layer and the height follow; `ReleaseBinding` gives them up. While bound, `LateUpdate`
 * raises or lowers the sky camera, and the camera hooks turn it and swap fog and ambient light
 * around its drawing. Binding and enabling may come in either order: `Bind` stops early on an
 * inactive sky, and `OnEnable` then adds the subscriptions and the claim.
 */
#include "gameplay/environment/sky/SkyboxManager.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/sky/SkyCameraClaims.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkyRenderSwap.h"

REGISTER_COMPONENT(SkyboxManager);

namespace {

/// Below the camera that it is drawn behind, and further below for a texture, which must be ready before the window
/// that shows it is drawn. The main sky keeps to the camera it follows rather than to its camera's authored depth: the
/// templates author -1 under the game camera's 0, which this gives the same, and a sky behind any other camera still
/// draws just before that camera and not before the ones under it.
constexpr float mainDepthOffset = 1.0f;
constexpr float overlayDepthOffset = 0.5f;
constexpr float viewDepthOffset = 2.0f;
/// A sky bound again this soon after it was let go, as at a portal, keeps its height.
constexpr int rebindFrames = 2;

// One reference shared by all managers, which is what keeps the view to a single sky. `BindView`
// takes it, and a manager clears it only after checking that it is the owner.
Engine::Ref<SkyboxManager>& ViewSlot() {
    return Engine::PerRun<Engine::Ref<SkyboxManager>>();
}

void SetLayers(Engine::Transform& transform, int layer) {
    transform.Object().SetLayer(layer);
    for (Engine::Transform* child : transform.Children()) SetLayers(*child, layer);
}

}  // namespace

void SkyboxManager::Describe(Engine::Fields& fields) {
    fields("SkyboxCamera", SkyboxCamera)("fovOffset", fovOffset)("verticalFollow", verticalFollow);
    fields("minVerticalOffset", minVerticalOffset)("maxVerticalOffset", maxVerticalOffset)("light", light);
    fields("enableFog", enableFog)("fogStartDistance", fogStartDistance)("fogEndDistance", fogEndDistance);
    // The order matters: the start is raised to zero first and the end is then held to it, so -5
    // and -10 become 0 and 0. The vertical limits are ordered as well because `std::clamp` in
    // `LateUpdate` needs its low bound not to exceed its high one.
    fogStartDistance = std::max(0.0f, fogStartDistance);
    fogEndDistance = std::max(fogStartDistance, fogEndDistance);
    maxVerticalOffset = std::max(minVerticalOffset, maxVerticalOffset);
}

SkyboxManager* SkyboxManager::ViewSlotOwner() {
    return ViewSlot();
}

// A null environment clears the source but leaves the fog colour and the view's sky as they were.
void SkyboxManager::SetSourceEnvironment(Engine::Asset<Vessa::Environment> environment) {
    sourceEnvironment = std::move(environment);
    if (!sourceEnvironment) return;
    // The sky's camera clears to its own world's sky and fogs in its own world's colour, whatever the scene's are.
    fogColor = sourceEnvironment->fogColor;
    SetViewSky(sourceEnvironment->skybox, sourceEnvironment->ambientColor);
}

void SkyboxManager::SetViewSky(const Engine::Asset<Engine::Material>& flatSky, Color ambient) {
    // Stored before the early return, so the ambient colour is kept even when there is no camera
    // or flat sky to set up.
    viewAmbient = ambient;
    if (!SkyboxCamera || !flatSky) return;
    Engine::Skybox& own = SkyboxCamera->Object().GetOrAddComponent<Engine::Skybox>();
    own.material = flatSky;
    // A main sky must not clear to its own flat sky, so the component stays off in that role until
    // `BindView` turns it on.
    own.SetEnabled(role != BindRole::Main);
}

// Leaves the binding alone; the next full `Bind` switches the camera on again.
void SkyboxManager::SetRendering(bool rendering) {
    if (SkyboxCamera) SkyboxCamera->SetEnabled(rendering);
}

void SkyboxManager::MatchSun(const Engine::Light& sun) {
    if (!light) return;
    light->GetTransform().SetRotation(sun.GetTransform().Rotation());
    light->color = sun.color;
    light->intensity = sun.intensity;
}

void SkyboxManager::BindMain(Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target, bool overlay) {
    BindAsMain(camera, target, overlay, true);
}

void SkyboxManager::Init(Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target) {
    BindAsMain(camera, target, false, false);
}

void SkyboxManager::BindAsMain(Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target, bool overlay,
                               bool activate) {
    if (!SkyboxCamera) return;
    // Asking again for the binding already held changes nothing, so the height follow is not
    // disturbed.
    if (role == BindRole::Main && mainCamera.Get() == &camera && vessaTarget == target) return;
    Bind(BindRole::Main, camera, target, activate);
    // A sky that was a view still points at the portal's texture and has to draw to the screen
    // again.
    SkyboxCamera->targetTexture = nullptr;
    // Behind the game camera it clears with the scene's sky, tinted as the setter tints it.
    if (const Engine::Ref<Engine::Skybox> flat = SkyboxCamera->GetComponent<Engine::Skybox>()) flat->SetEnabled(false);
    // Behind a camera of depth 0 this gives -1, or -0.5 as an overlay; a view gets -2.
    SkyboxCamera->depth = camera.depth - (overlay ? overlayDepthOffset : mainDepthOffset);
    ambientOverride = false;
    // An inactive sky makes no claim here; `OnEnable` makes it once the sky is switched on.
    if (IsActiveAndEnabled()) ClaimMainCamera();
}

bool SkyboxManager::BindView(Engine::Camera& camera, Engine::Asset<Engine::RenderTexture> output,
                             Engine::Ref<Vessa::Shared::VessaTarget> target) {
    if (!SkyboxCamera || !output) return false;
    // The refusals come before any change, so a refused call leaves this sky's present binding
    // whole.
    if (SkyboxManager* owner = ViewSlot(); owner && owner != this) return false;
    if (role == BindRole::View && mainCamera.Get() == &camera && SkyboxCamera->targetTexture == output &&
        vessaTarget == target)
        return true;
    ReleaseClaim();
    // `Bind` clears the slot only for roles other than `View`, so the ownership taken here
    // survives the call below.
    ViewSlot() = this;
    Bind(BindRole::View, camera, target);
    SkyboxCamera->targetTexture = std::move(output);
    SkyboxCamera->depth = camera.depth - viewDepthOffset;
    SkyboxCamera->clearMode = Engine::Camera::ClearMode::Skybox;
    if (const Engine::Ref<Engine::Skybox> flat = SkyboxCamera->GetComponent<Engine::Skybox>()) flat->SetEnabled(true);
    ambientOverride = true;
    return true;
}

void SkyboxManager::Bind(BindRole newRole, Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target,
                         bool activate) {
    // The claim is kept only when the sky stays main behind the same camera, as when just the
    // target changes.
    if (newRole != BindRole::Main || claimedCamera.Get() != &camera) ReleaseClaim();
    if (newRole != BindRole::View && ViewSlot().Get() == this) ViewSlot() = nullptr;
    // Read before `role` is overwritten, since the choice at the end depends on the earlier state.
    const bool wasUnbound = role == BindRole::None;
    role = newRole;
    mainCamera = camera;
    vessaTarget = target;
    SetLayerSlot(newRole == BindRole::Main ? Vessa::Layers::Skybox : Vessa::Layers::Skybox2);
    // Taken once, before any offset is applied. Capturing again later would count the present
    // offset as part of the base, and the sky would drift with each binding.
    if (!motionBaseCaptured) {
        motionBasePosition = SkyboxCamera->GetTransform().Position();
        motionBaseCaptured = true;
    }
    SkyboxCamera->fieldOfView = camera.fieldOfView + fovOffset;
    SkyboxCamera->SetEnabled(true);
    if (!Engine::Scene::IsPlaying()) return;
    if (!gameplay) gameplay = Vessa::Gameplay::Instance();
    // Activation comes before the check below, so that a sky it switches on goes on to subscribe
    // and set its height in this same call.
    if (activate) Vessa::SkyInstances::Activate(*this);
    if (!IsActiveAndEnabled()) return;
    Subscribe();
    // A sky let go in frame 100 and bound in 101 is settled and keeps its height; bound in 102 it
    // starts afresh. A change of role without an unbinding between keeps the height too.
    const bool settled = Engine::Time::FrameCount() - lastUnboundFrame < rebindFrames;
    if (!motionInitialized || (wasUnbound && !settled))
        ResetFollow();
    else
        ApplyOffset();
}

// The sky's objects, camera and light all move to one layer together, so a main sky and a view can
// be live at once without either camera drawing the other's scenery. The initial slot of -1 lets
// the first binding through.
void SkyboxManager::SetLayerSlot(int layer) {
    if (layer == layerSlot) return;
    layerSlot = layer;
    SetLayers(GetTransform(), layer);
    const Engine::LayerMask mask = Engine::LayerMask::Of(layer);
    if (SkyboxCamera) SkyboxCamera->cullingMask = mask;
    if (light) light->cullingMask = mask;
}

// Does nothing when already unbound, so a sky is not parked a second time by this call.
void SkyboxManager::Unbind() {
    if (role == BindRole::None) return;
    ReleaseBinding();
    Vessa::SkyInstances::Park(*this);
}

void SkyboxManager::ReleaseBinding() {
    if (role == BindRole::None) return;
    ReleaseClaim();
    if (SkyboxCamera) {
        // Closed before the camera is switched off, because a camera that no longer draws would
        // not reach the post-render hook that normally closes the swap.
        Vessa::SkyRenderSwap::CloseFor(*SkyboxCamera);
        SkyboxCamera->SetEnabled(false);
        SkyboxCamera->targetTexture = nullptr;
    }
    if (ViewSlot().Get() == this) ViewSlot() = nullptr;
    mainCamera = nullptr;
    role = BindRole::None;
    // `Bind` compares against this frame to decide whether the height carries over.
    lastUnboundFrame = Engine::Time::FrameCount();
}

void SkyboxManager::Discard() {
    // The role is `None` after this, so the `ReleaseBinding` in `OnDestroy` returns at once.
    ReleaseBinding();
    if (!Vessa::SkyInstances::IsTearingDown()) Object().SetActive(false);
    Engine::Destroy(Object());
}

void SkyboxManager::OnEnable() {
    Vessa::SkyRenderSwap::InstallHandler();
    AddCameraHooks();
    if (gameplay) Subscribe();
    if (role == BindRole::Main) ClaimMainCamera();
}

// The role, the followed camera and the offset are kept, so enabling the sky again resumes the
// same binding. Only the hooks, subscriptions, open swap and claim go, and the sky camera returns
// to its base position.
void SkyboxManager::OnDisable() {
    Engine::Camera::OnPreCull.RemoveAll(*this);
    Engine::Camera::OnPreRender.RemoveAll(*this);
    Engine::Camera::OnPostRender.RemoveAll(*this);
    Unsubscribe();
    if (SkyboxCamera) {
        Vessa::SkyRenderSwap::CloseFor(*SkyboxCamera);
        if (motionBaseCaptured) SkyboxCamera->GetTransform().SetPosition(motionBasePosition);
    }
    ReleaseClaim();
}

void SkyboxManager::OnDestroy() {
    ReleaseBinding();
    if (ViewSlot().Get() == this) ViewSlot() = nullptr;
}

void SkyboxManager::Subscribe() {
    // Removing first keeps one handler per event, since both `Bind` and `OnEnable` may subscribe
    // the same sky.
    Unsubscribe();
    if (!gameplay) return;
    gameplay->OnSphereRespawned.Add(*this, [this] { ResetFollow(); });
    gameplay->OnFinishReached.Add(*this, [this] { ResetFollow(); });
}

void SkyboxManager::Unsubscribe() {
    if (!gameplay) return;
    gameplay->OnSphereRespawned.RemoveAll(*this);
    gameplay->OnFinishReached.RemoveAll(*this);
}

// The sky's camera draws first, so it takes the followed camera's view just before it culls, and holds the scene's
// fog and ambient light only while it draws.
void SkyboxManager::AddCameraHooks() {
    Engine::Camera::OnPreCull.Add(*this, [this](Engine::Camera& culling) {
        // The event is raised for other cameras too, so each sky picks out its own. Turning here,
        // before culling, keeps the scenery from being culled with an older rotation.
        if (SkyboxCamera.Get() != &culling || role == BindRole::None || !mainCamera) return;
        TurnWithCamera();
        if (ambientOverride) Vessa::SkyRenderSwap::OpenAmbient(culling, viewAmbient);
    });
    Engine::Camera::OnPreRender.Add(*this, [this](Engine::Camera& drawing) {
        if (SkyboxCamera.Get() != &drawing || role == BindRole::None) return;
        Vessa::SkyRenderSwap::OpenFog(drawing, enableFog, fogColor, fogStartDistance, fogEndDistance);
    });
    Engine::Camera::OnPostRender.Add(*this, [this](Engine::Camera& drawing) {
        // The role is not checked, so a swap opened earlier is closed even if the sky was unbound
        // in between.
        if (SkyboxCamera.Get() == &drawing) Vessa::SkyRenderSwap::CloseFor(drawing);
    });
}

void SkyboxManager::ResetFollow() {
    verticalOffset = 0.0f;
    // The reference is taken in the next `LateUpdate` rather than here, so the height at that time
    // counts as zero offset and the sky does not jump.
    needsFollowReference = true;
    motionInitialized = true;
    ApplyOffset();
}

void SkyboxManager::LateUpdate() {
    if (role == BindRole::None || !mainCamera || !SkyboxCamera || !motionBaseCaptured) return;
    // Without a target, the followed camera's own height stands in for the ball's.
    const float height = vessaTarget ? vessaTarget->position.y : mainCamera->GetTransform().Position().y;
    if (needsFollowReference) {
        followReferenceY = height;
        needsFollowReference = false;
    }
    // With a follow of 0.25 and a reference of 10 m, a ball at 30 m lifts the sky camera 5 m. At
    // 510 m the sum gives 125 m, which the default limit cuts to 100.
    verticalOffset = std::clamp((height - followReferenceY) * verticalFollow, minVerticalOffset, maxVerticalOffset);
    ApplyOffset();
    SkyboxCamera->fieldOfView = mainCamera->fieldOfView + fovOffset;
}

void SkyboxManager::TurnWithCamera() {
    SkyboxCamera->GetTransform().SetRotation(mainCamera->GetTransform().Rotation());
    SkyboxCamera->fieldOfView = mainCamera->fieldOfView + fovOffset;
    // A view fills its whole texture, so only a main sky copies the viewport.
    if (role == BindRole::Main) SkyboxCamera->rect = mainCamera->rect;
}

// Works from the captured base and not from the present position, so repeated calls do not add up.
void SkyboxManager::ApplyOffset() {
    if (SkyboxCamera && motionBaseCaptured)
        SkyboxCamera->GetTransform().SetPosition(motionBasePosition + Vector3(0.0f, verticalOffset, 0.0f));
}

void SkyboxManager::ClaimMainCamera() {
    if (role != BindRole::Main || !SkyboxCamera || !mainCamera) return;
    // `claimedCamera` is kept apart from `mainCamera` so that the old camera can still be released
    // after `Bind` has switched to a new one.
    if (claimedCamera && claimedCamera != mainCamera) ReleaseClaim();
    claimedCamera = mainCamera;
    Vessa::SkyCameraClaims::Claim(claimedCamera, this);
}

void SkyboxManager::ReleaseClaim() {
    if (!claimedCamera) return;
    Vessa::SkyCameraClaims::Release(claimedCamera, this);
    claimedCamera = nullptr;
}
