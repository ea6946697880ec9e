/*
 * Sets up a race of learned agents with a parked ball in the player's role, starts it and measures
 * it. Begin must succeed before Go, which starts the clock and releases the agents; Track is then
 * called repeatedly to refresh times, progress and respawns, and End takes down the model, the
 * parked ball and the finish. Finishes come in through the model's event, not through Track. The
 * agents and results lists run in step, so one index serves both.
 */
#include "gameplay/opponents/learned/LearnedRaceTrial.h"

#include <cfloat>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/ends/FinishPlatformRaces.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"

namespace Vessa::AI {
namespace {

constexpr float parkedBehind = 6.0f;  // m behind the start
// The opponents take the grid from the middle of its first row on, where the narrowest start road still is.
constexpr int firstGridPlace = 4;

}  // namespace

Engine::Ref<Level> LearnedRaceTrial::BuildRace(const std::vector<int>& sections) {
    CompositeLevel& composite = CompositeLevel::Create("CompositeLevel");
    composite.initSectionsSpawnpoints = true;
    composite.AddLevel(ResourceHandler::LoadLevel(1, 1, "races0").Get());
    for (const int section : sections) composite.AddLevel(ResourceHandler::LoadLevel(section, 2, "races").Get());
    return Engine::Ref<Level>(&composite);
}

bool LearnedRaceTrial::Begin(Engine::Ref<Level> raceLevel, Engine::Asset<Engine::Agents::Perceptron> weights,
                             int opponents, float difficulty01) {
    level = std::move(raceLevel);
    model = ResourceHandler::LoadMLEnvironmentModel();
    if (!level || !model) {
        Engine::Log::Error("A race of learned opponents needs its level and its model");
        return false;
    }
    if (weights) model->network = weights;
    model->Init(MLEnvironmentModel::AgentVersion::v1);

    float lowest = FLT_MAX;
    // Starts at -FLT_MAX and not FLT_MIN, which is the smallest positive normal float and would
    // beat any negative z. Paths with their furthest points at 40 and 95 give 95.
    float furthest = -FLT_MAX;
    for (const auto& path : level->GetCameraPaths(Space::World)) {
        if (!path || path->points.empty()) continue;
        lowest = std::min(lowest, path->points[static_cast<std::size_t>(path->GetLowestPointIndex())].y);
        furthest = std::max(furthest, path->points[static_cast<std::size_t>(path->GetFurthestOnZPointIndex())].z);
    }
    model->SetLowestYInLevel(lowest);
    model->SetLervelZLength(furthest);

    // A lone track has no gate behind its start: the start grid stands on the races' platform.
    level->TryRestoreDummyPlatforms(true);
    // The races' finish, with its trigger, on the level's finish point.
    finish = ResourceHandler::LoadLevelFinishRaces();
    if (finish) {
        const OrientedPoint end = level->GetPointFinish(Space::World);
        finish->GetTransform().SetParent(&level->GetTransform(), true);
        finish->GetTransform().SetPositionAndRotation(end.position, end.rotation);
    }

    // The player's ball stands still behind the start, where the opponents can't meet it.
    const OrientedPoint start = level->GetStartSpawnPoint(Space::World);
    parkedPlayer = Engine::Ref<PhysicalOpponent>(&PhysicalOpponent::Create("Parked player"));
    // Behind is measured along the start's own axes: with the start at the origin and unturned,
    // the ball stands at z = -6. Respawn reads this point, so it is set first.
    parkedPlayer->Target().spawnPoint =
        OrientedPoint(start.TransformPoint({0.0f, 0.0f, -parkedBehind}), start.rotation);
    parkedPlayer->Respawn();
    // Makes the body kinematic and switches its collider off, so it neither falls nor gets hit.
    parkedPlayer->SetActive(false);

    provider = std::make_shared<MLLevelDataProvider>(level);
    model->returnPlayerSpawnPoint = true;
    model->AddRealPlayer(Engine::Ref<Shared::VessaTarget>(&parkedPlayer->Target()));
    for (int i = 0; i < opponents; ++i) {
        MLSphereAgentInterface* agent = nullptr;
        model->AddFollowAgent(difficulty01, agent, 1.0f, {});
        auto* current = dynamic_cast<MLSphereAgentFollowRaceV1*>(agent);
        // The cast also yields null for a null agent, so one test covers both a missing agent and
        // one of another type.
        if (!current) return false;
        // Nobody watches: any place is out of the camera's sight.
        current->ignorePlayerCameraOnRespawn = true;
        // Three opponents take places 4, 5 and 6.
        const OrientedPoint place = provider->GetStartLocationForCompositeLevel(firstGridPlace + i);
        agent->SetStartSpawnPoint(place);
        agent->SetCurrentSpawnPoint(place, false);
        agents.push_back(current);
    }
    model->OnLevelLoaded(provider);
    model->OnAgentFinished.Add(*this, [this](MLRaceParticipant& participant) {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // Agents are matched by target, and only the first finish counts, so a repeated event
            // cannot overwrite the time.
            if (agents[i]->GetVessaTarget().Get() == participant.VessaTarget().Get() && !results[i].finished) {
                results[i].finished = true;
                results[i].seconds = Engine::Time::Now() - startTime;
                results[i].progress = 1.0f;
            }
        }
    });
    results.assign(agents.size(), {});
    model->ActivateAgents(false);
    return true;
}

void LearnedRaceTrial::Go() {
    startTime = Engine::Time::Now();
    respawnsBefore.clear();
    // A baseline for the falls: an agent at 2 now and 5 later has 3 respawns in this race.
    for (const auto* agent : agents) respawnsBefore.push_back(agent->timesFallen);
    if (model) model->ActivateAgents(true);
}

void LearnedRaceTrial::Track() {
    if (!model || !level) return;
    model->ReEvaluateAgentDifficultiesBasedOnPlayerDistance();
    for (std::size_t i = 0; i < agents.size(); ++i) {
        Result& result = results[i];
        // A finished result stays frozen, so its time is the one from the finish event.
        if (result.finished) continue;
        result.seconds = Engine::Time::Now() - startTime;
        if (const auto target = agents[i]->GetVessaTarget()) {
            // Keeps the best so far: a ball that got to 0.6 and respawns at 0.4 still shows 0.6.
            result.progress = std::max(result.progress, level->GetStartToFinishProgress(target->position));
        }
        result.respawns = agents[i]->timesFallen - (i < respawnsBefore.size() ? respawnsBefore[i] : 0);
    }
}

bool LearnedRaceTrial::AllFinished() const {
    // True at once for an empty list, so a race without opponents counts as finished.
    return std::all_of(results.begin(), results.end(), [](const Result& result) { return result.finished; });
}

LearnedRaceTrial::Result LearnedRaceTrial::Of(int opponent) const {
    // at() throws for an index out of range; a negative one becomes a huge unsigned number and
    // throws too.
    return results.at(static_cast<std::size_t>(opponent));
}

MLSphereAgentFollowRaceV1* LearnedRaceTrial::Agent(int opponent) const {
    return agents.at(static_cast<std::size_t>(opponent));
}

// The results are kept, so Of still answers afterwards, while the emptied agents list makes Agent
// throw.
void LearnedRaceTrial::End() {
    if (model) {
        model->OnAgentFinished.RemoveAll(*this);
        model->ReleaseReferences();
        Engine::Destroy(model->Object());
    }
    if (parkedPlayer) Engine::Destroy(parkedPlayer->Object());
    if (finish) Engine::Destroy(finish->Object());
    agents.clear();
    model = nullptr;
}

}  // namespace Vessa::AI
