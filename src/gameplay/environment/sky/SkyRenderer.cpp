/*
 * Chooses between a bound 3D sky, a flat clearing camera and drawing nothing. The setters store
 * their input and call Apply, which works the choice out again from the whole state, so they can
 * come in any order. Bind3D remembers what it last bound with and skips work that would repeat it.
 * When the flat sky goes to the screen, a claim on the target makes that camera clear only depth,
 * so it does not wipe the sky drawn before it.
 */
#include "gameplay/environment/sky/SkyRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/sky/SkyCameraClaims.h"
#include "gameplay/environment/sky/SkyboxManager.h"

namespace Vessa {

REGISTER_COMPONENT(SkyRenderer);

SkyRenderer& SkyRenderer::Create(const std::string& viewName, Engine::Transform* parent, bool useRenderSettingsSkybox) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Sky." + viewName, parent);
    Engine::SceneObject& flat = Engine::SceneObject::Create("Sky." + viewName + ".Flat", &object.GetTransform());
    Engine::Camera& camera = flat.AddComponent<Engine::Camera>();
    // It draws nothing but its clearing.
    camera.cullingMask = Engine::LayerMask{};
    camera.clearMode = Engine::Camera::ClearMode::Skybox;
    camera.shadows = false;
    camera.antiAliasing = false;
    camera.SetEnabled(false);
    Engine::Skybox& skybox = flat.AddComponent<Engine::Skybox>();
    // With this component off, the flat camera falls back to the sky in the render settings.
    skybox.SetEnabled(!useRenderSettingsSkybox);

    SkyRenderer& renderer = object.AddComponent<SkyRenderer>();
    renderer.skyCamera = camera;
    renderer.skyboxComponent = skybox;
    renderer.useRenderSettingsSkybox = useRenderSettingsSkybox;
    // Apply returns at once while `skyCamera` is unset, so this is the first call that has an
    // effect.
    renderer.Apply();
    return renderer;
}

void SkyRenderer::Describe(Engine::Fields& fields) {
    fields("skyCamera", skyCamera)("skyboxComponent", skyboxComponent);
    fields("useRenderSettingsSkybox", useRenderSettingsSkybox)("visible", visible)("allowFlat", allowFlat);
    fields("externalSky", externalSky)("allow3D", allow3D);
}

void SkyRenderer::SetAllow3D(bool value) {
    if (std::exchange(allow3D, value) != value) Apply();
}

void SkyRenderer::SetAllowFlat(bool value) {
    if (std::exchange(allowFlat, value) != value) Apply();
}

void SkyRenderer::SetExternalSky(bool value) {
    if (std::exchange(externalSky, value) != value) Apply();
}

void SkyRenderer::SetTarget(Engine::Ref<Engine::Camera> newTarget) {
    if (target == newTarget) return;
    target = newTarget;
    Apply();
}

void SkyRenderer::SetTarget3D(Engine::Ref<Engine::Camera> camera, bool overlay) {
    if (target3D == camera && target3DOverlay == overlay) return;
    target3D = camera;
    target3DOverlay = overlay;
    Apply();
}

void SkyRenderer::SetOutput(Engine::Asset<Engine::RenderTexture> texture) {
    if (output == texture) return;
    output = std::move(texture);
    Apply();
}

void SkyRenderer::SetVisible(bool value) {
    if (std::exchange(visible, value) != value) Apply();
}

void SkyRenderer::SetEnvironment(Engine::Asset<Environment> env, Engine::Asset<Engine::Material> flat) {
    environment = std::move(env);
    flatOverride = std::move(flat);
    // The material is set before Apply, so the flat camera is not switched on with the previous
    // world's sky.
    ShowFlatSky();
    Apply();
}

void SkyRenderer::ShowFlatSky() {
    if (useRenderSettingsSkybox || !skyboxComponent) return;
    // The override comes first, then the world's own skybox, and none without a world.
    skyboxComponent->material = flatOverride ? flatOverride : environment ? environment->skybox : nullptr;
}

void SkyRenderer::SetInstance(Engine::Ref<SkyboxManager> sky, Engine::Ref<Shared::VessaTarget> vessaTarget) {
    const bool unchanged = instance == sky && vessa == vessaTarget;
    // A binding refused before, as while another window held the view, is tried again.
    const bool waiting = instance && boundInstance != instance && allow3D;
    if (unchanged && !waiting) return;
    instance = sky;
    vessa = vessaTarget;
    Apply();
}

// Makes the renderer forget a sky that is being taken away. `instance` is cleared before Apply,
// which would otherwise bind the same sky again; Apply then falls back to the flat sky if that is
// allowed. Null is turned away first because it would match an empty `instance`.
void SkyRenderer::ReleaseInstance(const SkyboxManager* sky) {
    if (!sky) return;
    if (instance.Get() == sky) instance = nullptr;
    if (boundInstance.Get() == sky) Unbind3D();
    Apply();
}

// A bound sky counts even while it is hidden.
bool SkyRenderer::Is3D() const {
    return externalSky || boundInstance;
}

bool SkyRenderer::IsFlat() const {
    return skyCamera && skyCamera->IsEnabled();
}

// Drops the world, the views and the offered sky, and Apply then unbinds and switches the flat
// camera off. The visible, allow and external switches and the `target3D` settings stay as they
// were.
void SkyRenderer::Clear() {
    instance = nullptr;
    vessa = nullptr;
    target = nullptr;
    output = nullptr;
    environment = nullptr;
    flatOverride = nullptr;
    if (!useRenderSettingsSkybox && skyboxComponent) skyboxComponent->material = nullptr;
    Apply();
}

void SkyRenderer::OnEnable() {
    // The flat camera sees what its target sees, from where it sees it.
    Engine::Camera::OnPreCull.Add(*this, [this](Engine::Camera& culling) {
        // The event comes for each camera that culls; only the flat one is moved, just before it
        // draws, so it uses the target's latest pose.
        if (skyCamera.Get() != &culling || !target) return;
        Engine::Transform& own = skyCamera->GetTransform();
        own.SetPosition(target->GetTransform().Position());
        own.SetRotation(target->GetTransform().Rotation());
        skyCamera->fieldOfView = target->fieldOfView;
    });
    Apply();
}

void SkyRenderer::OnDisable() {
    Engine::Camera::OnPreCull.RemoveAll(*this);
    Apply();
    // Comes after Apply, so that no 3D sky stays bound whatever Apply decided.
    Unbind3D();
}

void SkyRenderer::OnDestroy() {
    Unbind3D();
    // Without this the target would go on clearing only its depth with no sky behind it.
    GiveUpClaim();
}

void SkyRenderer::Apply() {
    if (!skyCamera) return;
    const bool live = IsActiveAndEnabled();
    // `target3D` takes precedence, and the overlay flag counts only together with it.
    Engine::Camera* follow = target3D ? target3D.Get() : target.Get();
    const bool overlay = target3D && target3DOverlay;

    const bool wants3D = allow3D && !externalSky && live && instance && environment &&
                         instance->SourceEnvironment() == environment.get() && environment->skyboxManagerTemplate &&
                         follow;
    // Binding comes before the flat decision because it can be refused, and the flat sky then
    // stands in within the same call.
    const bool drawing3D = wants3D && Bind3D(*follow, overlay);
    if (!drawing3D) Unbind3D();

    // Visibility counts here but not in `wants3D`: a hidden 3D sky stays bound with its rendering
    // off, so showing it again needs no new binding.
    const bool drawingFlat = allowFlat && visible && !externalSky && !drawing3D && environment && target && live;
    skyCamera->targetTexture = output;
    if (drawingFlat) {
        // Lower depths draw first. For a target at depth 0 the flat camera sits at -0.5 on the
        // screen and at -2 for a texture.
        skyCamera->depth = target->depth - (output ? TextureDepthOffset : ScreenDepthOffset);
        skyCamera->backgroundColor = target->backgroundColor;
        skyCamera->rect = output ? Engine::Rect{0.0f, 0.0f, 1.0f, 1.0f} : target->rect;
    }
    skyCamera->SetEnabled(drawingFlat);
    // Only a sky on the screen shares its surface with the target; one drawn into a texture leaves
    // the target's clearing alone.
    if (drawingFlat && !output)
        Claim(target);
    else
        GiveUpClaim();
}

bool SkyRenderer::Bind3D(Engine::Camera& follow, bool overlay) {
    // The former sky is told to unbind before its reference is overwritten below.
    if (boundInstance && boundInstance != instance) Unbind3D();
    if (boundInstance != instance || boundTarget.Get() != &follow || boundOutput != output || boundVessa != vessa ||
        boundOverlay != overlay) {
        if (!output) {
            instance->BindMain(follow, vessa, overlay);
        } else if (!instance->BindView(follow, output, vessa)) {
            // The bound fields are left untouched on a refusal. Apply then unbinds whatever was
            // held, so `boundInstance` differs from `instance` and a later SetInstance tries
            // again.
            return false;
        }
        boundInstance = instance;
        boundTarget = follow;
        boundOutput = output;
        boundVessa = vessa;
        boundOverlay = overlay;
        // Forgetting these makes the block below send the view's sky again after each new binding
        // to a texture.
        boundEnvironment = nullptr;
        boundFlat = nullptr;
    }
    // Kept apart from the binding, so that a changed flat override updates the view without
    // binding again.
    if (output && (boundEnvironment != environment || boundFlat != flatOverride)) {
        instance->SetViewSky(flatOverride ? flatOverride : environment->skybox, environment->ambientColor);
        boundEnvironment = environment;
        boundFlat = flatOverride;
    }
    instance->SetRendering(visible);
    return true;
}

// Does no harm when repeated: with nothing bound it only clears fields that are already empty.
void SkyRenderer::Unbind3D() {
    if (boundInstance) boundInstance->Unbind();
    boundInstance = nullptr;
    boundTarget = nullptr;
    boundOutput = nullptr;
    boundVessa = nullptr;
    boundEnvironment = nullptr;
    boundFlat = nullptr;
    boundOverlay = false;
}

void SkyRenderer::Claim(Engine::Camera* camera) {
    // Apply runs often, so an unchanged camera keeps its claim. For a new one the old claim goes
    // first, and a renderer thus holds at most one.
    if (claimedCamera.Get() == camera) return;
    GiveUpClaim();
    claimedCamera = camera;
    SkyCameraClaims::Claim(camera, this);
}

void SkyRenderer::GiveUpClaim() {
    // A destroyed camera also ends here; SkyCameraClaims prunes its entry by itself.
    if (!claimedCamera) return;
    SkyCameraClaims::Release(claimedCamera, this);
    claimedCamera = nullptr;
}

}  // namespace Vessa
