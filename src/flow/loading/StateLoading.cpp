/*
 * Takes the game from launch to home through a fixed row of steps. Update starts at most one step
 * a frame and moves on only after OnResourceLoaded has marked the running one as done: some steps
 * call it directly, others pass it to a callback or have WaitFor subscribe it. Steps leave their
 * results in shared, where later ones use them, so order matters: levels and the ball need the
 * economy, the gameplay and the sounds. The UI template is requested ahead by a step of its own
 * and can load while others run. FinishLoading then changes the state to the menu.
 */
#include "flow/loading/StateLoading.h"

#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/render/Graphics.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/MediatorLoadWithConsent.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/loading/DebugViewUserInventory.h"
#include "flow/notifications/NotificationsController.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/GameCommon.h"
#include "foundation/game/GameConfig.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/util/Utils.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/LevelShaderWarmup.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PracticeLevelManager.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/GameModesManager.h"
#include "progress/economy/RaceResultDue.h"
#include "progress/missions/MissionsManager.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/account/PlatformAccount.h"
#include "services/ads/AdController.h"
#include "services/publisher/HalcynController.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

/// Players coming from this version or an older one start again with the balls and coins of a new player.
constexpr std::string_view lastVersionWithOldEconomy = "1.1.8";
// How long each LoadEmpty step holds, so three of them take about a second.
constexpr float pauseSeconds = 0.333f;
/// The ball, its camera rig and the hub that relays what the ball meets.
constexpr std::string_view gameplayPath = "Prefabs/Game";
/// The tournament that a new player enters.
constexpr int newPlayerTournamentPosition = 1000;
constexpr int newPlayerTournamentStars = 10;

}  // namespace

// Clears what an earlier pass may have left. currentLoaded starts as true so that the first Update
// begins step 0, and the preferences are opened here because the steps read them.
void StateLoading::Enter() {
    uiPreloadRequest.Release();
    uiPrefabResource = nullptr;
    preloadedUI = nullptr;
    waitingForUILoadStep = false;
    currentIndex = 0;
    currentLoaded = true;
    UserPrefs::Init();
}

void StateLoading::Update() {
    if (currentLoaded) {
        if (currentIndex < stepCount) {
            // Time and frame are noted before the step runs, for the log line in OnResourceLoaded.
            loadStartTime = Engine::Time::RealtimeSinceStartup();
            loadStartFrameCount = Engine::Time::FrameCount();
            // Cleared before the call, as a step may finish inside it and set the flag again;
            // clearing it afterwards would lose that and stall the loading.
            currentLoaded = false;
            const Step step = loaders[static_cast<std::size_t>(currentIndex)];
            // Advanced before the call too, so while a step runs its own index is currentIndex -
            // 1, which OnResourceLoaded and LoadEmpty rely on.
            ++currentIndex;
            (this->*step)();
        } else {
            PublishProgress();
            FinishLoading();
        }
    }
    PublishProgress();
}

// A step's weight counts in full as soon as it starts. With weights 1, 2 and 3 and a total of 6,
// the second step gives (1 + 2) / 6 = 0.5; if its resource reports 0.5, the bar shows (3 + 0.5 *
// 3) / 6 = 0.75. The next step then adds its weight whole, so the bar goes on from there.
void StateLoading::PublishProgress() {
    float sum = 0.0f;
    for (int index = 0; index < currentIndex; ++index) sum += loadersWeight[static_cast<std::size_t>(index)];
    // The running step's share counts with the weight of the step after it.
    if (currentResource && currentIndex < stepCount) {
        sum += currentResource->GetLoadPercent() * loadersWeight[static_cast<std::size_t>(currentIndex)];
    }
    OnLoadProgressUpdate(sum / totalLoadersWeight);
}

// The one way for a step to end. It lets Update start the next step and drops the resource and its
// listener, so a step that waits for nothing does not show the progress of an earlier one.
void StateLoading::OnResourceLoaded() {
    Engine::Log::Info("Loading step {} took {:.3f} s over {} frames", currentIndex - 1,
                      Engine::Time::RealtimeSinceStartup() - loadStartTime,
                      Engine::Time::FrameCount() - loadStartFrameCount);
    currentLoaded = true;
    currentResource = nullptr;
    resourceListener.reset();
}

// Has to be called before the resource's Init: if Init finished at once, a later subscription
// would miss the event and the step would not end.
void StateLoading::WaitFor(ILoadable& resource, const Engine::Owner& owner) {
    currentResource = Engine::Ref<ILoadable>(resource, owner);
    resourceListener.emplace();
    resource.OnLoaded.Add(*resourceListener, [this] { OnResourceLoaded(); });
}

// Runs once all steps are done. The order counts: a race still due is paid before the preferences
// are saved, and both come before the change to the menu.
void StateLoading::FinishLoading() {
    constexpr float loadingOver = 2.0f;
    Telvane::AdController::Instance().StartAdPreloadingIfAllowed();
    HapticFeedback::Init();
    OnLoadingFinished();
    shared.economy->ResetJustUnlockedSphere();
    // A race left on its board by a kill counts as continued: paid, and its tab opens at home.
    if (RaceResultDue::PayIfDue(*shared.economy)) StateMenu::autoOpenTournaments = true;
    UserPrefs::Save();
    // The steps' weights alone bring the bar to 1 at the end, so 2 stands apart as the sign that
    // loading is over.
    OnLoadProgressUpdate(loadingOver);
    if (shared.eventAnalytics) shared.eventAnalytics->LogLoading(true);
    stateMachine.ChangeState<StateMenu>();
    shared.soundController->EnterLevel();
}

void StateLoading::LoadGenerics() {
    ResourceHandler::LoadSessionManager();
    shared.mediatorManager = MediatorManager::Create();
    OnResourceLoaded();
}

// Has nothing to load, but must still report back, or Update would wait on it.
void StateLoading::LoadSocial() {
    OnResourceLoaded();
}

// Creates the view only if the economy already exists, so it has no effect before LoadEconomy.
void StateLoading::DEBUG_LoadDEVStuff() {
    if (shared.economy) DebugViewUserInventory::Create(shared.economy);
}

// The worlds manager comes first because the economy's Init takes it. What is reset or checked
// afterwards works on the economy that Init has set up.
void StateLoading::LoadEconomy() {
    shared.worldsManager = WorldsCollectionManager::Create();
    Economy& economy = shared.Keep(std::make_shared<Economy>());
    economy.Init(shared.worldsManager);
    shared.economy = economy;

    const std::string& previousVersion = UserPrefs::PreviousAppVersion();
    // Balls and coins are reset only on the start of a new version whose predecessor is known and
    // no later than the last one with the old economy. Coming from 1.1.8 resets them, coming from
    // 1.1.9 does not, and neither does an empty previous version or one that converts to 0.
    if (UserPrefs::IsNewVersion() && !previousVersion.empty() &&
        TelvaneX::Utils::ConvertVersionToInt(previousVersion) > 0 &&
        TelvaneX::Utils::ConvertVersionToInt(previousVersion) <=
            TelvaneX::Utils::ConvertVersionToInt(lastVersionWithOldEconomy)) {
        economy.ResetUserSpheres();
        economy.ResetUserCoins();
    }
    economy.CheckCurrentSphere();
    economy.ResetCloverLeaves();
    UserPrefs::SetInt("clcl", 0);
    // The stored name goes through the check and is written back before the account is bound to
    // the economy.
    economy.SetPlayerName(GameCommon::CheckPlayerName(economy.GetPlayerName()));
    PlatformAccount::Bind(economy);
    shared.missionsManager = MissionsManager::Create();
    GameModesManager::instance();  // its record is stored from the first start on
    OnResourceLoaded();
}

// The step ends only when the consent mediator calls back. With a controller, the mediator is
// created after the controller's Init has reported; without one, it is created straight away, so a
// missing controller does not stop the loading.
void StateLoading::LoadConsent() {
    shared.halcynController = HalcynController::Instance();
    if (shared.halcynController) {
        shared.halcynController->Init(
            {*this, [this] {
                 MediatorLoadWithConsent::Create(shared, {*this, [this] { OnResourceLoaded(); }});
             }});
    } else {
        Engine::Log::Warning("HalcynController.instance is null");
        MediatorLoadWithConsent::Create(shared, {*this, [this] { OnResourceLoaded(); }});
    }
}

// Ends at once without waiting for the template, which LoadUI collects later.
void StateLoading::StartUIPreloadStep() {
    StartUIPreload();
    OnResourceLoaded();
}

void StateLoading::LoadNextFrameAfterConsent() {
    if (shared.eventAnalytics) shared.eventAnalytics->LogLoading(false);
    ResourceHandler::LoadLocalization();
    shared.AquireSphere(VessaSphereModels::RingsMaster, 0, false, false);
    // A last unlocked level of 1 or less marks a new player. The values are written again on each
    // start until level 2 is unlocked, and left alone from then on.
    if (shared.economy->GetLastUnlockedLevel() <= 1) {
        shared.economy->SetTournamentPosition(newPlayerTournamentPosition);
        shared.economy->SetTournamentStars(newPlayerTournamentStars);
    }
    shared.AquireSphere(VessaSphereModels::RoadTrip, 0, false, false);
    if (shared.eventAnalytics) shared.eventAnalytics->LogAndroidABI();
    OnResourceLoaded();
}

// Publishes the gameplay in shared for the steps that need its ball and camera, and ends when the
// gameplay reports that it has loaded.
void StateLoading::LoadGameplay() {
    Gameplay& gameplay = *ResourceHandler::LoadComponent<Gameplay>(gameplayPath, "Game");
    shared.gameplay = gameplay;
    gameplay.SetStandaloneMode(false);
    // Subscribes before Init, so that a load that finishes inside Init is still noticed.
    WaitFor(gameplay, gameplay);
    gameplay.Init();
    EnvironmentSetter::instance().SetGameDetails(gameplay.GetCameraOperator()->theCamera, gameplay.GetVessaTarget());
}

void StateLoading::LoadSounds() {
    SoundController& sound = SoundController::Init();
    sound.SetVessaTarget(shared.gameplay->GetVessaTarget());
    shared.soundController = sound;
    sound.SetupAdAudioHandler(Telvane::AdController::Instance());
    OnResourceLoaded();
}

void StateLoading::PrewarmParticles() {
    ResourceHandler::WarmupParticlesAsync({*this, [this] { OnResourceLoaded(); }});
}

void StateLoading::LoadGameRecording() {
    GameRecorder& recorder = GameRecorder::Init();
    recorder.SetVessaTarget(shared.gameplay->GetVessaTarget());
    shared.gameRecorder = recorder;
    GameRecordPlayer& player = GameRecordPlayer::Init();
    player.SetVessaTarget(shared.gameplay->GetVessaTarget());
    shared.gameRecordPlayer = player;
    OnResourceLoaded();
}

void StateLoading::LoadLevels() {
    const Engine::Ref<LevelManager> levels = ResourceHandler::LoadLevelManager();
    const Engine::Ref<PracticeLevelManager> practice = ResourceHandler::LoadPracticeLevelManager();
    // Both managers get the same sounds, economy, camera and default theme. The casts give the
    // list a single element type, which the loop needs.
    for (LevelWindow* window : {static_cast<LevelWindow*>(levels.Get()), static_cast<LevelWindow*>(practice.Get())}) {
        window->Init(shared.soundController, shared.economy, shared.gameplay->GetCameraOperator()->theCamera,
                     ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(Economy::defaultWordName)));
    }
    shared.practiceLevelManager = practice;
    shared.levelManager = levels;
    // The level and the extra sections are set before LoadLevels is called, so that they are in
    // place when it starts.
    levels->SetCurrentLevelID(shared.economy->GetLastUnlockedLevel());
    levels->showWorldTokens = false;
    levels->debugCurrentLevels = "StateLoading.LoadLevels";
    levels->extraSections = shared.economy->GetExtraSections();
    levels->LoadLevels({*this, [this](bool loaded) {
                            // A failed load aborts the game and does not end the step, so home is
                            // not entered without levels.
                            if (!loaded) {
                                Engine::Application::Abort("Cannot load the levels");
                                return;
                            }
                            OnResourceLoaded();
                        }});
}

void StateLoading::LoadVisualSphere() {
    SphereManager& spheres = shared.Keep(std::make_shared<SphereManager>());
    spheres.Init();
    shared.sphereManager = spheres;
    Economy& economy = *shared.economy;
    Engine::Ref<VisualSphereView> view = spheres.GetSphereView(economy.GetSelectedSphere());
    // A selected ball without a view is replaced by the default one, and the view is looked up
    // again. The sounds below ask for the selected ball anew, so they match the replacement.
    if (!view) {
        Engine::Log::Error("VisualSphereView not found for model: {}", Engine::EnumName(economy.GetSelectedSphere()));
        economy.SelectDefaultSphere();
        view = spheres.GetSphereView(economy.GetSelectedSphere());
    }
    view->SetFXActive(true);
    shared.SetCurrentSphereView(view);

    SoundController& sound = *shared.soundController;
    sound.PrepareForEnvironment(0);
    sound.PrepareForSphere(economy.GetSelectedSphere());
    sound.SetTopSpeed(GameConfig::TOPSPEED_MAX);
    sound.SetVessaTarget(shared.gameplay->GetVessaTarget());
    OnResourceLoaded();
}

void StateLoading::LoadNotifications() {
    const auto notifications = ResourceHandler::CreateComponent<NotificationsController>("Notifications Controller");
    shared.notificationsController = notifications;
    notifications->Init();
    OnResourceLoaded();
}

// Goes straight on if the template has arrived. Otherwise it asks once more, which starts a
// request or picks up a finished one; if the template is still not there, the flag leaves it to
// TakeUIPrefab to finish the step.
void StateLoading::LoadUI() {
    if (!preloadedUI && !uiPrefabResource) {
        StartUIPreload();
        if (!uiPrefabResource) {
            waitingForUILoadStep = true;
            return;
        }
    }
    FinishUIStep();
}

void StateLoading::LoadEmpty() {
    // Turns the step's own index into the number of the pause. If the first closing pause were
    // step 12, step 13 would run with currentIndex at 14 and give 14 - 1 - 12 = 1.
    PrepareHome(currentIndex - 1 - firstClosingPause);
    Engine::DelayedCall(*this, pauseSeconds, [this] { OnResourceLoaded(); });
}

// Home's first frame would otherwise set up the world's sky, paint it and have the driver prepare a shader for each
// material in view, while the splash waits. The closing pauses only hold the full bar, so that work is done in them,
// a share in each, and home finds it done. A frame inside a pause costs nothing as long as it is not so long that
// the clock lets time go.
void StateLoading::PrepareHome(int pause) {
    // Only the first two pauses have work to do; later ones just wait.
    if (pause == 0) {
        shared.SetUpEnvironment();
        // Painted only for frames that are drawn: in a run that draws none, the pixels would be held for nothing.
        const Environment* environment = EnvironmentSetter::instance().CurrentEnvironment();
        if (environment && Engine::Graphics::IsDrawingFrames()) {
            if (const auto sky = environment->GetSkyboxTexture()) sky->Pixels();
        }
        // What home sets out on its level (a coin pot, a slot machine), so that the warm-ups find it there too.
        if (const Engine::Ref<Level> level = shared.levelManager->CurrentLevel()) {
            // Set before the special items, as that call is given no level.
            shared.currentLevel = level;
            shared.SetupCurrentLevelSpecialItems();
        }
        LevelShaderWarmup::RehearseMenu(*shared.levelManager, *shared.gameplay);
    } else if (pause == 1) {
        // Comes a pause after the rehearsal, when the environment and the level's items are
        // already in place.
        LevelShaderWarmup::WarmMenu(*shared.levelManager, *shared.gameplay);
    }
}

// Can be called repeatedly: it keeps a template already held, requests one only if no request
// exists, takes the result of a finished request, and leaves a running one alone.
void StateLoading::StartUIPreload() {
    if (uiPrefabResource) return;
    if (!uiPreloadRequest.IsValid()) {
        uiPreloadRequest = Engine::AssetRequest<Engine::Template>("Prefabs/UI");
        uiPreloadRequest.OnCompleted({*this, &StateLoading::TakeUIPrefab});
    } else if (uiPreloadRequest.IsDone()) {
        uiPrefabResource = uiPreloadRequest.Result();
    }
}

void StateLoading::TakeUIPrefab(Engine::Asset<Engine::Template> prefab) {
    uiPrefabResource = std::move(prefab);
    // If LoadUI is not waiting yet, the template is just kept for it.
    if (waitingForUILoadStep) FinishUIStep();
}

void StateLoading::FinishUIStep() {
    // Instantiates the template only if there is no UI yet, so a second call would not build
    // another one.
    if (!preloadedUI && uiPrefabResource) {
        Engine::SceneObject& object = uiPrefabResource->Instantiate();
        object.SetName("UI");
        preloadedUI = object.GetComponent<UI>();
    }
    waitingForUILoadStep = false;
    if (!preloadedUI) {
        // Home cannot work without its screens, so loading stops here, and the game with it.
        Engine::Application::Abort("Cannot load UI");
        return;
    }
    // Subscribes first and puts the UI in shared before Init, so that Init can neither finish
    // unnoticed nor run without shared.ui set.
    WaitFor(*preloadedUI, *preloadedUI);
    shared.ui = preloadedUI;
    preloadedUI->Init();
}

}  // namespace Vessa
