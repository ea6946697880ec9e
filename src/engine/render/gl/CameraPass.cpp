#include "engine/render/gl/CameraPass.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/Target.h"

namespace Engine::gl {
namespace {

// A smaller map over less ground keeps the nearest shadows nearly as clean.
constexpr float sparingShadowReach = 0.7f;

const Material* SkyOf(const Camera& camera) {
    const Ref<Skybox> own = camera.GetComponent<Skybox>();
    return (own && own->IsEnabled() && own->material ? own->material : RenderSettings::Current().skybox).get();
}

Vector4 NearestContactSphere(const Camera& camera, const View& view) {
    Vector4 nearest(0.0f);
    for (const ContactShadow* shadow : ContactShadow::All()) {
        if (!camera.cullingMask.Contains(shadow->Object().Layer())) continue;
        const Vector3 centre = shadow->GetTransform().Position();
        if (nearest.w == 0.0f ||
            Math::distance(centre, view.position) < Math::distance(Vector3(nearest), view.position)) {
            nearest = {centre, shadow->radius * shadow->GetTransform().LossyScale().x};
        }
    }
    return nearest;
}

Lighting LightingFor(const Camera& camera, const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    Lighting lighting{.toSun = StudioSun(view.right, view.up, view.forward),
                      .contactSphere = NearestContactSphere(camera, view),
                      .fogColor = settings.fogColor,
                      .sky = SkyOf(camera)};
    if (settings.fog && camera.fog) {
        const float span = std::max(settings.fogEndDistance - settings.fogStartDistance, 0.01f);
        lighting.fogRamp = Vector2(1.0f, -settings.fogStartDistance) / span;
    }
    if (const Light* light = Light::For(camera.cullingMask)) {
        lighting.toSun = -light->GetTransform().Forward();
        lighting.sunColor = light->color * light->intensity;
        lighting.ambientColor = settings.ambientLight;
        lighting.shadowStrength = light->shadows && camera.shadows ? light->shadowStrength : 0.0f;
        const float radius = settings.shadowDistance * (IsSparing() ? sparingShadowReach : 1.0f) * 0.5f;
        lighting.shadowSphere = {view.position + view.forward * radius, radius};
    }
    return lighting;
}

void Grade(const ColorGrading& grading, const View& view, Target& target) {
    Material material("ColorGrading");
    material.SetTexture("_Lookup", grading.lookupTexture);
    material.SetFloat("_Amount", 1.0f - grading.blendAmount);
    ScenePass::Shared().Filter(target, view, material);
}

/// Whether the camera's picture is smoothed along its edges once it is drawn.
bool IsSmoothed(const Camera& camera) {
    // Only the main camera, as this blurs whatever is drawn so far, and later ones draw over the interface.
    return IsSparing() && camera.antiAliasing && (Camera::Main() == &camera || camera.smoothedAsMain);
}

/// Whether the shot being drawn is drawn upside down, which a camera below it follows.
bool drawingUpsideDown = false;

/// Whether the camera draws its picture upside down, for the smoothing to turn upright as it reads it (see
/// `FlipUpsideDown`): the main camera, when it is smoothed and drawn over a camera below, which paint the whole picture
/// between them, and that camera below with it.
bool IsDrawnUpsideDown(const Camera& camera, const View& view, const Target& target, bool drawsBelow, bool isBelow) {
    // A hidden camera that readies the driver for one on the screen goes the way up that one goes, whether or not it
    // smooths: its picture is never shown.
    if (camera.targetTexture && camera.stacking != Camera::Stacking::Alone) return IsSparing() && camera.antiAliasing;
    if (isBelow) return drawingUpsideDown;
    return IsSmoothed(camera) && drawsBelow && view.viewport == glm::ivec4(0, 0, target.Size());
}

/// Whether all that the renderer draws lies beyond this distance and shows the fog's colour alone there: a mesh whose
/// materials all take the fog and leave no marks but their colours. What else a renderer may draw, such as a canvas's
/// text, might not take the fog; and a mark in the stencil may let something else show.
bool IsHiddenInFog(const Renderer& renderer, const DrawList& list, float beyond) {
    if (!(list.NearestDistance(renderer.WorldBounds()) >= beyond)) return false;
    if (dynamic_cast<const MeshRenderer*>(&renderer) == nullptr) return false;
    return std::ranges::all_of(renderer.SharedMaterials(), [](const auto& material) {
        return material && TakesFog(*material) && material->stencil == Material::Stencil::Off &&
               material->blend != Material::Blend::Invisible;
    });
}

bool IsGraded(const Camera& camera) {
    const Ref<ColorGrading> grading = camera.GetComponent<ColorGrading>();
    return grading && grading->IsEnabled() && grading->lookupTexture && grading->blendAmount < 1.0f;
}

void DrawShot(Camera& camera, Target& target, const std::function<void()>& drawBelow, const Camera* below,
              bool isBelow) {
    const Ref<Camera> alive = camera;
    Camera::OnPreCull(camera);
    if (alive) Camera::OnPreRender(camera);
    if (!alive) {
        if (drawBelow) drawBelow();
        return;
    }

    const View upright = camera.GetView();
    View view = upright;
    if (IsDrawnUpsideDown(camera, view, target, bool(drawBelow), isBelow)) FlipUpsideDown(view);
    Shot shot{.view = view, .lighting = LightingFor(camera, upright)};
    shot.collect = [&](DrawList& list, bool castersOnly) {
        const Frustum frustum(list.GetView().viewProjection);
        // The sky behind what it draws: the camera's own, or the one's below.
        const Material* skyBehind = below ? SkyOf(*below) : (shot.showsSky ? shot.lighting.sky : nullptr);
        const float hiddenBeyond =
            castersOnly ? std::numeric_limits<float>::infinity() : HiddenInFogBeyond(shot.lighting, skyBehind);
        // By index, as collecting may enable further renderers.
        for (size_t i = 0; i < Renderer::All().size(); ++i) {
            if (!camera.cullingMask.Contains(Renderer::Layers()[i])) continue;
            Renderer& renderer = *Renderer::All()[i];
            if ((!renderer.castShadows && castersOnly) || !frustum.Intersects(renderer.WorldBounds())) continue;
            if (IsHiddenInFog(renderer, list, hiddenBeyond)) continue;
            Guarded([&] { renderer.Collect(list); });
        }
        if (castersOnly) {
            camera.OnCollectCasters(list);
        } else {
            camera.OnCollect(list);
        }
    };
    using Mode = Camera::ClearMode;
    shot.clearsDepth = camera.clearMode != Mode::Nothing;
    shot.showsSky = camera.clearMode == Mode::Skybox && shot.lighting.sky != nullptr && !camera.orthographic;
    if (camera.clearMode == Mode::SolidColor || (camera.clearMode == Mode::Skybox && !shot.showsSky)) {
        shot.background = camera.backgroundColor;
    }
    shot.drawBelow = drawBelow;
    shot.isBelow = isBelow;
    const bool outerUpsideDown = std::exchange(drawingUpsideDown, view.upsideDown);
    ScenePass::Shared().Draw(target, shot);
    drawingUpsideDown = outerUpsideDown;
    if (!isBelow && IsSmoothed(camera)) ScenePass::Shared().Filter(target, view, Material("EdgeSmoothing"));

    if (IsGraded(camera)) Grade(*camera.GetComponent<ColorGrading>(), upright, target);
    Camera::OnPostRender(camera);
}

}  // namespace

void DrawCamera(Camera& camera, Target& target, const std::function<void()>& drawBelow, const Camera* below) {
    DrawShot(camera, target, drawBelow, drawBelow ? below : nullptr, false);
}

void DrawCameraBelow(Camera& camera, Target& target) {
    DrawShot(camera, target, {}, nullptr, true);
}

bool CanGoBelow(const Camera& camera) {
    return camera.clearMode == Camera::ClearMode::Skybox && SkyOf(camera) && !camera.orthographic && !camera.shadows &&
           !IsGraded(camera) && Camera::Main() != &camera;
}

}  // namespace Engine::gl
