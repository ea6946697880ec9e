/*
 * Builds what a playtest needs through a list of steps, starting at most one per Update and moving
 * on only when the step before has reported back through OnResourceLoaded. Most steps report
 * before they return; loading the gameplay and warming up the particles report from a callback,
 * and Update idles until then. Each step leaves its result in the shared data, where later steps
 * and the game state pick it up. When the list runs out, FinishLoading hands over to the game.
 */
#include "devtools/playtest/StateDebugLoading.h"

#include "devtools/debug/DebugRespawner.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/sound/SoundController.h"
#include "ui/text/Localization.h"

namespace Vessa {

StateDebugLoading::StateDebugLoading(TelvaneX::StateMachine& stateMachine, SharedData& shared,
                                     VessaSphereModels debugModel, Engine::Ref<VisualSphereView> customSphereView)
    : BaseState(stateMachine, shared),
      debugModel(PlayableModel(debugModel)),
      customSphereView(std::move(customSphereView)) {}

// The order matters: LoadSounds and LoadGameRecording dereference shared.gameplay, so LoadGameplay
// has to come before them.
std::vector<StateDebugLoading::Loader> StateDebugLoading::Steps() const {
    return {&StateDebugLoading::LoadGenerics,      &StateDebugLoading::LoadVisualSphere,
            &StateDebugLoading::LoadGameplay,      &StateDebugLoading::PrewarmParticles,
            &StateDebugLoading::LoadSounds,        &StateDebugLoading::LoadUI,
            &StateDebugLoading::LoadManagers,      &StateDebugLoading::LoadDebugRespawner,
            &StateDebugLoading::LoadGameRecording, &StateDebugLoading::LoadLevelsCommon};
}

void StateDebugLoading::Enter() {
    loaders = Steps();
}

void StateDebugLoading::Update() {
    if (!currentLoaded) return;
    if (currentIndex >= static_cast<int>(loaders.size())) return FinishLoading();
    // Cleared before the step runs. Many steps call OnResourceLoaded before returning, and
    // clearing it afterwards would wipe that out and stall the loading for good.
    currentLoaded = false;
    const Loader step = loaders[static_cast<std::size_t>(currentIndex++)];
    (this->*step)();
}

// Every step has to end here exactly once, directly or by callback, or Update never starts the
// next one. The resource and listener are set only by LoadGameplay; for the other steps there is
// nothing to drop.
void StateDebugLoading::OnResourceLoaded() {
    currentLoaded = true;
    currentResource = nullptr;
    resourceListener.reset();
}

void StateDebugLoading::FinishLoading() {
    stateMachine.ChangeState<StateDebugGame>();
    Gameplay& gameplay = *shared.gameplay;
    EnvironmentSetter::instance().SetGameDetails(gameplay.GetCameraOperator()->theCamera, gameplay.GetVessaTarget());
    EnvironmentSetter::instance().RefreshEnvironmentFX(gameplay.GetVessaTarget(),
                                                       gameplay.GetCameraOperator()->theCamera);
}

void StateDebugLoading::LoadGenerics() {
    UserPrefs::Init();
    ResourceHandler::LoadSessionManager();
    ResourceHandler::LoadLocalization();
    OnResourceLoaded();
}

void StateDebugLoading::LoadVisualSphere() {
    // The shared data keeps the manager alive; sphereManager merely refers to it.
    SphereManager& spheres = shared.Keep(std::make_shared<SphereManager>());
    spheres.Init();
    shared.sphereManager = spheres;
    OnResourceLoaded();
}

void StateDebugLoading::LoadGameplay() {
    Gameplay& gameplay = *ResourceHandler::FindOrLoadComponent<Gameplay>("Prefabs/Game", "Game");
    shared.gameplay = gameplay;
    gameplay.SetStandaloneMode(false);
    // Removes a ball the prefab already carries before the chosen one is attached, so two are not
    // left in the scene.
    if (const auto existing = gameplay.GetVisualSphereGameController()) Engine::DestroyImmediate(existing->Object());
    Engine::Ref<VisualSphereView> view = customSphereView;
    // A custom view wins over the requested model, and debugModel is changed to match it. Without
    // one, the view is built from debugModel.
    if (view) {
        debugModel = PlayableModel(view->GetSphereModel());
    } else {
        view = SphereManager::CreateVisualSphere(debugModel, {});
    }
    if (view) {
        gameplay.SetVisualSphereGameController(SphereManager::PrepareForGame(*view));
        // Only a view created here has its visuals loaded; a custom one is used as it was handed
        // in.
        if (!customSphereView) view->LoadVisuals();
        view->SetFXActive(true);
        shared.SetCurrentSphereView(view);
    }
    // The hook runs with the new ball attached but before Init, which lets a derived loading hide
    // it early.
    AfterGameplayLoaded();
    currentResource = &gameplay;
    // The listener is in place before Init, so a load that completes inside that call is still
    // heard.
    resourceListener.emplace();
    gameplay.OnLoaded.Add(*resourceListener, [this] { OnResourceLoaded(); });
    gameplay.Init();
}

void StateDebugLoading::PrewarmParticles() {
    // Reports only from the callback, so sounds and UI wait until the warm-up is done.
    ResourceHandler::WarmupParticlesAsync({*this, [this] { OnResourceLoaded(); }});
}

void StateDebugLoading::LoadSounds() {
    SoundController& sound = SoundController::Init();
    sound.SetVessaTarget(shared.gameplay->GetVessaTarget());
    shared.soundController = sound;
    OnResourceLoaded();
}

void StateDebugLoading::LoadUI() {
    ResourceHandler::LoadPlaytestUI();
    OnResourceLoaded();
}

void StateDebugLoading::LoadManagers() {
    shared.mediatorManager = MediatorManager::Create();
    OnResourceLoaded();
}

void StateDebugLoading::LoadDebugRespawner() {
    Engine::Ref<DebugRespawner> respawner = Engine::Scene::FindComponent<DebugRespawner>(true);
    // A respawner already in the scene is reused with its name and active state untouched; only a
    // new one is named and switched on. Both get the shared data.
    if (!respawner) {
        respawner = DebugRespawner::Create();
        respawner->Object().SetName("DEBUG Respawner");
        respawner->Object().SetActive(true);
    }
    respawner->SetSharedData(shared);
    OnResourceLoaded();
}

// Recorder and player are both given the live ball's target, so this step needs the gameplay to be
// loaded.
void StateDebugLoading::LoadGameRecording() {
    GameRecorder& recorder = GameRecorder::Init();
    recorder.SetVessaTarget(shared.gameplay->GetVessaTarget());
    shared.gameRecorder = recorder;
    GameRecordPlayer& player = GameRecordPlayer::Init();
    player.SetVessaTarget(shared.gameplay->GetVessaTarget());
    shared.gameRecordPlayer = player;
    OnResourceLoaded();
}

// Loads nothing but must still report, or the loading would stop at this last step.
void StateDebugLoading::LoadLevelsCommon() {
    OnResourceLoaded();
}

}  // namespace Vessa
