#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/agents/Perceptron.h"
#include "engine/assets/Assets.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace Vessa {
class FinishPlatformRaces;
class Level;
class PhysicalOpponent;
}  // namespace Vessa

namespace Vessa::AI {

class MLEnvironmentModel;
class MLLevelDataProvider;
class MLSphereAgentFollowRaceV1;

/// Learned opponents alone on a loaded race level, with the player's ball parked behind the start: how far and how
/// fast weights drive. It sets the race up as the races do; whoever holds it runs the frames.
class LearnedRaceTrial : public Engine::Owner {
public:
    struct Result {
        bool finished = false;
        float seconds = 0.0f;   // to the finish, or the time it had
        float progress = 0.0f;  // 0 at the start to 1 at the finish, the furthest it came
        int respawns = 0;
    };

    /// The tournament's race: the start "races0_001_v01", then the race sections "races_NNN_v02" in that order, not
    /// yet placed. Empty, with an error, when a section can't be loaded.
    static Engine::Ref<Level> BuildRace(const std::vector<int>& sections);

    /// The level must be loaded and started; false, with an error, when the race can't be made.
    bool Begin(Engine::Ref<Level> level, Engine::Asset<Engine::Agents::Perceptron> weights, int opponents = 1,
               float difficulty01 = 1.0f);
    /// Lets the opponents go.
    void Go();
    /// Once a frame: follows how far each has come.
    void Track();
    [[nodiscard]] bool AllFinished() const;
    [[nodiscard]] Result Of(int opponent) const;
    /// Takes the race out of the scene.
    void End();

    [[nodiscard]] const Engine::Ref<MLEnvironmentModel>& Model() const { return model; }
    [[nodiscard]] MLSphereAgentFollowRaceV1* Agent(int opponent) const;

private:
    Engine::Ref<Level> level;
    Engine::Ref<MLEnvironmentModel> model;
    Engine::Ref<PhysicalOpponent> parkedPlayer;
    Engine::Ref<FinishPlatformRaces> finish;
    std::shared_ptr<MLLevelDataProvider> provider;
    std::vector<MLSphereAgentFollowRaceV1*> agents;
    std::vector<Result> results;
    std::vector<int> respawnsBefore;
    float startTime = 0.0f;
};

}  // namespace Vessa::AI
