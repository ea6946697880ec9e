#pragma once

#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "flow/hub/BaseState.h"
#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

class ILoadable;
class VisualSphereView;

/// The first state of a playtest host: it loads the reduced game (settings, ball views, the ball with its camera,
/// the particles, sound, the playtest screen, the mediators, the respawner and the run recorder and player), one step
/// a frame, each after the one before has finished, and then hands over to the host's game state.
class StateDebugLoading : public BaseState {
public:
    using Loader = void (StateDebugLoading::*)();

    StateDebugLoading(TelvaneX::StateMachine& stateMachine, SharedData& shared, VessaSphereModels debugModel,
                      Engine::Ref<VisualSphereView> customSphereView);

    void Enter() override;
    void Update() override;

    [[nodiscard]] VessaSphereModels DebugModel() const { return debugModel; }

protected:
    /// The steps in order; the races playtest leaves out the screen and the respawner.
    virtual std::vector<Loader> Steps() const;
    /// The video helper's host hides the ball until its game state shows it.
    virtual void AfterGameplayLoaded() {}
    virtual void FinishLoading();

    void LoadGenerics();
    void LoadVisualSphere();
    void LoadGameplay();
    void PrewarmParticles();
    void LoadSounds();
    void LoadUI();
    void LoadManagers();
    void LoadDebugRespawner();
    void LoadGameRecording();
    void LoadLevelsCommon();

    void OnResourceLoaded();

    std::vector<Loader> loaders;
    bool currentLoaded = true;
    int currentIndex = 0;
    ILoadable* currentResource = nullptr;
    VessaSphereModels debugModel;
    Engine::Ref<VisualSphereView> customSphereView;

private:
    std::optional<Engine::Owner> resourceListener;
};

}  // namespace Vessa
