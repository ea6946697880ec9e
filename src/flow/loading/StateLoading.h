#pragma once

#include <array>
#include <numeric>
#include <optional>

#include "engine/assets/AssetRequest.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "flow/hub/BaseState.h"

namespace Engine {
class Template;
}  // namespace Engine

namespace Vessa {

class ILoadable;
class UI;

/// The first state: it builds the running game in seventeen steps, one started a frame and each after the one before
/// has finished, and hands every manager to the hub as soon as it exists. Then it goes home.
class StateLoading final : public BaseState {
public:
    static constexpr int stepCount = 17;
    /// The last steps only pause.
    static constexpr int firstClosingPause = 14;

    /// The weighted share of the steps started so far, 0..1; a value above 1 says that loading is over.
    static inline Engine::Event<float> OnLoadProgressUpdate;
    /// Once every manager is in the hub, just before home: what the game's wiring adds on top, such as the debug menu.
    static inline Engine::Event<> OnLoadingFinished;

    using BaseState::BaseState;

    void Enter() override;
    void Update() override;

    /// The inventory's debug view over the loaded economy, first among the root objects. The game never calls it;
    /// a development build may, once loading has made the economy.
    void DEBUG_LoadDEVStuff();

private:
    using Step = void (StateLoading::*)();

    void PublishProgress();
    void FinishLoading();
    void OnResourceLoaded();
    void WaitFor(ILoadable& resource, const Engine::Owner& owner);

    void LoadGenerics();
    void LoadSocial();
    void LoadEconomy();
    void LoadConsent();
    void StartUIPreloadStep();
    void LoadNextFrameAfterConsent();
    void LoadGameplay();
    void LoadSounds();
    void PrewarmParticles();
    void LoadGameRecording();
    void LoadLevels();
    void LoadVisualSphere();
    void LoadNotifications();
    void LoadUI();
    void LoadEmpty();
    /// Work for home that fits in the closing pauses, the first of which is 0.
    void PrepareHome(int pause);

    void StartUIPreload();
    void TakeUIPrefab(Engine::Asset<Engine::Template> prefab);
    void FinishUIStep();

    static constexpr std::array<Step, stepCount> loaders{
        &StateLoading::LoadGenerics,       &StateLoading::LoadSocial,
        &StateLoading::LoadEconomy,        &StateLoading::LoadConsent,
        &StateLoading::StartUIPreloadStep, &StateLoading::LoadNextFrameAfterConsent,
        &StateLoading::LoadGameplay,       &StateLoading::LoadSounds,
        &StateLoading::PrewarmParticles,   &StateLoading::LoadGameRecording,
        &StateLoading::LoadLevels,         &StateLoading::LoadVisualSphere,
        &StateLoading::LoadNotifications,  &StateLoading::LoadUI,
        &StateLoading::LoadEmpty,          &StateLoading::LoadEmpty,
        &StateLoading::LoadEmpty,
    };
    /// The interface takes the longest.
    static constexpr std::array<float, stepCount> loadersWeight{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1};
    static constexpr float totalLoadersWeight = std::accumulate(loadersWeight.begin(), loadersWeight.end(), 0.0f);

    bool currentLoaded = true;
    int currentIndex = 0;
    /// Reports how far the running step has got, when it can tell.
    Engine::Ref<ILoadable> currentResource;
    std::optional<Engine::Owner> resourceListener;
    Engine::AssetRequest<Engine::Template> uiPreloadRequest;
    Engine::Asset<Engine::Template> uiPrefabResource;
    Engine::Ref<UI> preloadedUI;
    bool waitingForUILoadStep = false;
    double loadStartTime = 0.0;  // s of real time
    int loadStartFrameCount = 0;
};

}  // namespace Vessa
