/*
 * Applies an environment to the scene. The SetUpEnvironment overloads lead to the one that takes
 * just an asset, which sets the sky material, ambient light, fog and sun and then updates the sky
 * renderer. The 3D sky sits in `skyboxManager`, and `skyboxEnvironment` remembers the world it was
 * made for. A portal's crossing passes its skies through `pendingSky` and `returnedSky`, which are
 * filled only during that call. Weather is separate: RefreshEnvironmentFX makes it from the stored
 * id.
 */
#include "gameplay/environment/EnvironmentSetter.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/PerRun.h"
#include "engine/runtime/Profiler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkyRenderSwap.h"
#include "gameplay/environment/sky/SkyRenderer.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/environment/weather/FXBubbles.h"
#include "gameplay/environment/weather/FXSnowing.h"
#include "gameplay/environment/weather/FXSun.h"

namespace Vessa {

REGISTER_COMPONENT(EnvironmentSetter);

namespace {

constexpr std::string_view mainLightName = "MainLight";
constexpr std::string_view tintProperty = "_Tint";

// The one reference per run that instance(), Exists() and OnDestroy() share.
Engine::Ref<EnvironmentSetter>& Known() {
    return Engine::PerRun<Engine::Ref<EnvironmentSetter>>();
}

void SetUpSun(Engine::Light& sun) {
    sun.shadows = true;
    sun.shadowStrength = Environment::shadowStrength;
    sun.cullingMask = Layers::LightCullingMask;
}

// Destroy is called on every refresh that doesn't want the effect, so also when none was made.
template <class Effect>
void Weather(bool wanted, const Engine::Ref<Shared::VessaTarget>& target, const Engine::Ref<Engine::Camera>& camera) {
    if (wanted)
        Effect::Create(target, camera);
    else
        Effect::Destroy();
}

}  // namespace

EnvironmentSetter& EnvironmentSetter::instance() {
    Engine::Ref<EnvironmentSetter>& known = Known();
    // The scene is searched before a setter is made, so one placed there, with its own light, is
    // the one used.
    if (!known) known = Engine::Scene::FindComponent<EnvironmentSetter>(true);
    if (!known) known = Engine::SceneObject::Create("EnvironmentSetter").AddComponent<EnvironmentSetter>();
    return *known;
}

// Neither searches nor creates, so it stays false until instance() has found or made the setter.
bool EnvironmentSetter::Exists() {
    return Known().Get() != nullptr;
}

void EnvironmentSetter::Describe(Engine::Fields& fields) {
    fields("mainLight", light);
}

void EnvironmentSetter::OnDestroy() {
    if (skyboxManager) skyboxManager->ReleaseBinding();
    // Only the known setter clears the reference; another one going away leaves it in place.
    if (Known().Get() == this) Known() = nullptr;
}

// Takes the light that is already set, else a child named "MainLight", else makes one under this
// transform, and keeps the result.
Engine::Light& EnvironmentSetter::mainLight() {
    if (light) return *light;
    Engine::Transform& own = GetTransform();
    if (const Engine::Ref<Engine::Transform> child = own.Find(mainLightName))
        light = child->Object().GetComponent<Engine::Light>();
    if (!light) light = Engine::SceneObject::Create(std::string(mainLightName), &own).AddComponent<Engine::Light>();
    SetUpSun(*light);
    return *light;
}

void EnvironmentSetter::SetGameDetails(Engine::Ref<Engine::Camera> camera,
                                       Engine::Ref<Shared::VessaTarget> vessaTarget) {
    gameCamera = camera;
    mainVessaTarget = vessaTarget;
}

void EnvironmentSetter::SetUpEnvironment(std::string_view id) {
    // Compared before the id is overwritten. Listeners are told last, so they find the new look
    // already applied.
    const bool same = environmentID == id;
    environmentID = std::string(id);
    SetUpEnvironment();
    if (!same) OnEnvironmentChanged(environmentID);
}

void EnvironmentSetter::SetUpEnvironment(int id) {
    SetUpEnvironment(std::to_string(id));
}

void EnvironmentSetter::SetUpEnvironment() {
    const Engine::Asset<Environment> environment = ResourceHandler::LoadEnvironment(environmentID);
    if (!environment) {
        Engine::Log::Info("Environment not found in Resources");
        return;
    }
    SetUpEnvironment(environment);
}

void EnvironmentSetter::SetUpEnvironment(const Engine::Asset<Environment>& applied, Engine::Ref<SkyboxManager> sky,
                                         Engine::Ref<SkyboxManager>& returned) {
    // Taken now, because applying the environment overwrites `environmentID`.
    const bool same = applied->ID() == environmentID;
    pendingSky = sky;
    returnedSky = nullptr;
    crossing = true;
    // Keeps a refresh later in this same frame from resetting the follow of the sky that was just
    // put in place.
    lastCrossingFrame = Engine::Time::FrameCount();
    SetUpEnvironment(applied);
    crossing = false;
    // ChooseMainSky empties `pendingSky` when it uses that sky, and fills `returnedSky` when it
    // lets one go. If both are left, the replaced sky is handed back and the unused one discarded;
    // if neither is, the caller gets null.
    returned = returnedSky ? returnedSky : pendingSky;
    if (returnedSky && pendingSky) pendingSky->Discard();
    pendingSky = nullptr;
    returnedSky = nullptr;
    if (!same) OnEnvironmentChanged(environmentID);
}

void EnvironmentSetter::SetUpEnvironment(const Engine::Asset<Environment>& applied) {
    Engine::Profiler::Sample("Env.SetUp");
    SkyRenderSwap::Close();
    currentEnvironment = applied;
    const Environment& environment = *applied;
    ChooseMainSky(applied);
    if (environment.skybox) ReplaceSkybox(environment.skybox);
    // SkyboxTint() falls back on this colour when a later sky material has no tint.
    if (skyboxCopy && skyboxCopy->HasProperty(tintProperty)) skyboxDefaultColor = skyboxCopy->GetColor(tintProperty);

    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    settings.ambientLight = environment.ambientColor;
    settings.fog = true;
    settings.fogColor = environment.fogColor;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;

    Engine::Light& sun = mainLight();
    sun.Object().SetActive(true);
    sun.color = environment.lightColor;
    sun.intensity = environment.lightIntensity;
    sun.GetTransform().SetEulerAngles(environment.lightEulerAngles);
    // mainLight() skips this for a light that was already set, so it is done here for every light.
    SetUpSun(sun);

    // An asset without an id leaves the stored one as it was.
    if (!environment.ID().empty()) environmentID = environment.ID();
    UpdateMainSky();
}

void EnvironmentSetter::ReplaceSkybox(const Engine::Asset<Engine::Material>& material) {
    // Tints are written to a copy, so the shared material keeps its own colour.
    skyboxCopy = material->Copy();
    Engine::RenderSettings::Current().skybox = skyboxCopy;
}

void EnvironmentSetter::RefreshEnvironmentFX(Engine::Ref<Shared::VessaTarget> vessaTarget,
                                             Engine::Ref<Engine::Camera> camera) {
    fxVessaTarget = vessaTarget;
    gameCamera = camera;
    RefreshEnvironmentFX();
}

void EnvironmentSetter::RefreshEnvironmentFX() {
    // The three ids differ, so at most one effect is made and the others are removed.
    Weather<FXSnowing>(IsXmassEnvironment(), fxVessaTarget, gameCamera);
    Weather<FXSun>(IsSunEnvironment(), fxVessaTarget, gameCamera);
    Weather<FXBubbles>(IsUnderwaterEnvironment(), fxVessaTarget, gameCamera);
    RefreshSkies();
}

void EnvironmentSetter::RefreshSkies() {
    // Without a camera the 3D sky is left as it is, though the renderer is still refreshed.
    if (Engine::Scene::IsPlaying() && gameCamera) RefreshSkyboxManager();
    RefreshMainSky();
}

void EnvironmentSetter::SetMainSkyTargetOverride(Engine::Ref<Engine::Camera> camera) {
    mainSkyTargetOverride = camera;
    UpdateMainSky();
}

void EnvironmentSetter::ClearMainSkyTargetOverride() {
    mainSkyTargetOverride = nullptr;
    UpdateMainSky();
}

void EnvironmentSetter::LateUpdate() {
    if (Engine::Scene::IsPlaying()) SkyInstances::FlushDeferred();
    if (tintAnimation) SetSkyboxTransition((Engine::Time::Now() - tintAnimationStart) / tintSeconds);
}

void EnvironmentSetter::UpdateSkyboxColor(int levelID, bool animated, float delay) {
    // Level 47 gives 47 / 10 = 4, the last of the five colours; level 50 gives 5 % 5 = 0, the
    // first again.
    const Color tint = skyboxColors[static_cast<std::size_t>(levelID / 10) % skyboxColors.size()];
    tintAnimation = false;
    if (!animated) {
        if (skyboxCopy) skyboxCopy->SetColor(tintProperty, tint);
        return;
    }
    // Starts from the tint now on the sky, so a blend that is cut short goes on from where it was.
    tintAnimationFrom = SkyboxTint();
    tintAnimationTo = tint;
    // The start may lie ahead: with a delay of 2 s, LateUpdate first passes about -2, which is
    // clamped to 0 and holds the old tint until the delay is over.
    tintAnimationStart = Engine::Time::Now() + delay;
    tintAnimation = true;
}

void EnvironmentSetter::SetSkyboxTransition(float value) {
    const float step = std::clamp(value, 0.0f, 1.0f);
    // At the end the target colour is taken as it is, so rounding can't leave the tint slightly
    // off.
    const Color tint =
        step >= 1.0f ? tintAnimationTo : tintAnimationFrom + (tintAnimationTo - tintAnimationFrom) * step;
    if (skyboxCopy) skyboxCopy->SetColor(tintProperty, tint);
    if (value >= 1.0f) tintAnimation = false;
}

Color EnvironmentSetter::SkyboxTint() const {
    return skyboxCopy && skyboxCopy->HasProperty(tintProperty) ? skyboxCopy->GetColor(tintProperty)
                                                               : skyboxDefaultColor;
}

// Settles `skyboxManager` in order of preference: a sky brought by a crossing, then the present
// one if it was made for this same asset. Otherwise the present one goes, handed back in a
// crossing and discarded outside it.
void EnvironmentSetter::ChooseMainSky(const Engine::Asset<Environment>& environment) {
    const bool wanted = SkySettings::Allow3DMain && environment->skyboxManagerTemplate != nullptr;
    if (pendingSky && wanted) {
        // Must come first: it moves the outgoing sky to `returnedSky` before the next line
        // overwrites `skyboxManager`.
        DetachMainSky();
        skyboxManager = std::exchange(pendingSky, nullptr);
        skyboxEnvironment = environment.get();
        return;
    }
    if (skyboxManager && wanted && skyboxEnvironment == environment.get()) {
        if (!crossing) skyboxManager->ResetFollow();
        return;
    }
    if (crossing && skyboxManager) return DetachMainSky();
    DiscardMainSky();
    // Outside a crossing the new world's sky is made at once; a crossing that brought none leaves it to the next
    // refresh of the effects.
    if (!wanted || crossing || !Engine::Scene::IsPlaying()) return;
    skyboxManager = SkyInstances::InstantiateSync(environment);
    if (skyboxManager) skyboxEnvironment = environment.get();
}

// The outgoing sky goes back to the portal that is crossed, which keeps it for the way back.
void EnvironmentSetter::DetachMainSky() {
    if (!skyboxManager) return;
    // The renderer gives the sky up before it is unbound; UpdateMainSky hands it the new one
    // later.
    if (mainSky) mainSky->ReleaseInstance(skyboxManager);
    skyboxManager->Unbind();
    returnedSky = std::exchange(skyboxManager, nullptr);
    skyboxEnvironment = nullptr;
}

void EnvironmentSetter::DiscardMainSky() {
    if (mainSky && skyboxManager) mainSky->ReleaseInstance(skyboxManager);
    // Nobody gets this sky back, so it is discarded, where DetachMainSky would keep it.
    if (skyboxManager) skyboxManager->Discard();
    skyboxManager = nullptr;
    skyboxEnvironment = nullptr;
}

void EnvironmentSetter::RefreshSkyboxManager() {
    // The switch can change between refreshes, so a sky made while it was on is dropped here.
    if (skyboxManager && !SkySettings::Allow3DMain) DiscardMainSky();
    if (skyboxManager && Engine::Time::FrameCount() != lastCrossingFrame) skyboxManager->ResetFollow();
    if (!SkySettings::Allow3DMain || !currentEnvironment || !currentEnvironment->skyboxManagerTemplate || skyboxManager)
        return;
    skyboxManager = SkyInstances::InstantiateSync(currentEnvironment);
    if (skyboxManager) skyboxEnvironment = currentEnvironment.get();
}

void EnvironmentSetter::RefreshMainSky() {
    if (!Engine::Scene::IsPlaying()) return;
    MakeMainSkyRenderer();
    UpdateMainSky();
}

void EnvironmentSetter::MakeMainSkyRenderer() {
    if (!mainSky) mainSky = SkyRenderer::Create("Main", &GetTransform(), true);
}

// Behind the game camera, or behind the camera that borrows the main sky for a while: the world's 3D sky when there
// is one, else its flat sky.
void EnvironmentSetter::UpdateMainSky() {
    if (!Engine::Scene::IsPlaying()) return;
    // A scene that sets a world up without refreshing its effects still gets its sky.
    if (!mainSky && gameCamera) MakeMainSkyRenderer();
    if (!mainSky) return;
    mainSky->SetAllow3D(SkySettings::Allow3DMain);
    mainSky->SetExternalSky(false);
    mainSky->SetAllowFlat(!SkySettings::LegacyPortalCameras);
    // Clearing the override is enough to return to the game camera, as the target is chosen anew
    // on each update.
    const Engine::Ref<Engine::Camera> target = mainSkyTargetOverride ? mainSkyTargetOverride : gameCamera;
    mainSky->SetTarget(target);
    mainSky->SetTarget3D(target, mainSkyTargetOverride != nullptr);
    mainSky->SetEnvironment(currentEnvironment);
    // Several worlds share one sky template: its sun stands and shines as this world's does.
    if (skyboxManager && light) skyboxManager->MatchSun(*light);
    // A null sky is passed on too, so the renderer doesn't keep an earlier one. The target given
    // for the effects wins over the one from SetGameDetails.
    mainSky->SetInstance(skyboxManager, fxVessaTarget ? fxVessaTarget : mainVessaTarget);
}

}  // namespace Vessa
