/*
 * Stands between a race and its learned opponents. The agents reach it through
 * MLEnvironmentControllerAbstract: in their physics steps they ask it for the next guide point and
 * the player's position, and they report reached spawn points and falls back to it. It keeps the
 * participants by value and shares the level's MLLevelDataProvider; Init takes the agent version
 * and OnLevelLoaded the level. Three public events carry resets, finishes and falls outward.
 */
#pragma once

#include <cfloat>
#include <memory>
#include <vector>

#include "engine/agents/Perceptron.h"
#include "engine/assets/Template.h"
#include "gameplay/opponents/learned/MLEnvironmentControllerAbstract.h"
#include "gameplay/opponents/learned/MLLevelDataProvider.h"
#include "gameplay/opponents/learned/MLRaceParticipant.h"

namespace Engine {
class Camera;
}

namespace Vessa::AI {

class MLSphereAgentFollowRace;

/// The race against learned opponents: it makes each opponent's ball and agent, answers the agents' questions about
/// the course and the player, spreads difficulties over them, makes two of those far ahead of the player drift off,
/// brings those far behind forward, and tells its owner of finishes and falls.
class MLEnvironmentModel final : public MLEnvironmentControllerAbstract {
public:
    // agentVersion holds undefined from construction on, so a race without a chosen version can be
    // told from one of either kind.
    enum class AgentVersion { undefined = 0, old = 1, v1 = 2 };

    void Describe(Engine::Fields& fields) override;

    void Init(AgentVersion version);
    Engine::Ref<Shared::VessaTarget> AddRealPlayer(Engine::Ref<Shared::VessaTarget> realPlayer);
    /// The training scene's stand-in for the player; empty without its template.
    Engine::Ref<Shared::VessaTarget> AddMockPlayerAgent(Engine::Ref<Engine::Camera> camera);
    // Ball and agent are passed as references to pointers, so the call can hand both back besides
    // its result. The agent is a plain pointer and gives its holder no ownership.
    Engine::Ref<Shared::VessaTarget> AddFollowAgent(Engine::Ref<PhysicalOpponent>& physicalOpponent,
                                                    MLSphereAgentInterface*& agent, Engine::Ref<Engine::Camera> camera);
    Engine::Ref<Shared::VessaTarget> AddFollowAgent(float agentHandicap01, MLSphereAgentInterface*& agent,
                                                    float fuzzy01, Engine::Ref<Engine::Camera> camera);
    // The result is a copy, but copies of a participant share one agent and one ball, so a change
    // made through one of them shows in the others.
    MLRaceParticipant AddRaceParticipant(float difficulty01, float fuzzy01, Engine::Ref<Engine::Camera> camera);
    Engine::Ref<Shared::VessaTarget> AddFollowAgentOld(Engine::Ref<PhysicalOpponent>& physicalOpponent,
                                                       MLSphereAgentInterface*& agent,
                                                       Engine::Ref<Engine::Camera> camera);
    Engine::Ref<Shared::VessaTarget> AddFollowAgentV1(Engine::Ref<PhysicalOpponent>& physicalOpponent,
                                                      MLSphereAgentInterface*& agent,
                                                      Engine::Ref<Engine::Camera> camera);
    void OnLevelLoaded(std::shared_ptr<MLLevelDataProvider> levelProvider);
    void ActivateAgents(bool active);
    void ResetAgentPositions();
    void ReleaseReferences();
    Engine::Ref<Shared::VessaTarget> GetVessaTargetForCamera(bool getFollowAgent);
    // The flag is kept apart from the paths, so that an empty set of paths still counts as set
    // once it was given.
    void SetCameraPaths(PointsPaths paths) {
        cameraPaths = std::move(paths);
        camerPathsSet = true;
    }

    void ReBalanceAgentDifficultiesOnStart(float movingAverage, int numberOfRings);
    void SpreadAgentDifficulties(float minDifficulty01, float maxDifficulty01);
    void SpreadAgentDifficulties(float difficulty01);
    void ReDistributeAgentDifficulties();
    void ResetAgentsDifficulties(float agentHandicap01, float fuzzy01);
    void ReEvaluateAgentDifficultiesBasedOnPlayerDistance();

    // The queries.
    void ResetEnvironment() override;
    OrientedPoint GetSpawnPointByIndex(int index) override;
    // MLSphereAgentFollowRaceV1 asks this with its ball's z when it is more than 70 m behind the
    // player, and tests the answer with IsNone, so none is a valid answer.
    OrientedPoint GetSpawnpointByZ(float z, Space space) override;
    int GetSpawnpointIndex(Engine::Collider& collider, bool isPlayer) override;
    int GetNextPointPositionAndDirection(const Vector3& targetPosition, Vector3& position, Vector3& direction,
                                         bool& isOnGround, bool isFollowingPlayer) override;
    // Both agents ask this in every physics step that no reset or fall cuts short. The two indices
    // feed their guide scores and training rewards, and the direction also gives the axis of their
    // sideways offsets.
    void GetNextPointPositionAndDirection(const Vector3& targetPosition, Vector3& position, Vector3& direction,
                                          bool& isOnGround, int& pathIndex, int& pointIndex,
                                          bool isFollowingPlayer) override;
    void GetNextPlayerIndex(const Vector3& targetPosition, Vector3& position, Vector3& direction, bool& isOnGround,
                            int& pathIndex, int& pointIndex);
    // A V1 agent's catch-up asks this with skipForward 15 and puts the ball at the position,
    // looking along the direction. It takes a position of all zeros as no answer.
    void GetNextGroundedPointPositionAndDirection(const Vector3& targetPosition, Vector3& position, Vector3& direction,
                                                  int& pathIndex, int& pointIndex, int skipForward) override;
    void GetNextGroundedPointPositionAndDirectionOld(const Vector3& targetPosition, Vector3& position,
                                                     Vector3& direction, int& pathIndex, int& pointIndex,
                                                     int skipForward);
    int GetNextPlayerIndex() override;
    // The agents sample this while their own ball is down and take their lead from it along z: an
    // agent at z 130 with the player at 118 leads by 12 m.
    Vector3 GetNextPlayerPosition() override;
    PointsPaths GetCameraPaths() override;

    // The agents' reports.
    void OnSphereAgentFinished(Shared::VessaTarget& vessaTarget, bool isMockAgent) override;
    // The agent may be null: MLSphereAgentFollowRace passes nullptr, MLSphereAgentFollowRaceV1
    // itself. The mock flag differs too, !isFollowingPlayer from the first and isMockAgent from
    // the second.
    void OnSphereAgentSpawnpointReached(Shared::VessaTarget& vessaTarget, Engine::Collider& spawnPointCollider,
                                        bool isMockPlayer, MLSphereAgentFollowRaceV1* agent) override;
    // Reports from the agents' DidFall arrive with hasFallen already set. The flag blocks their
    // decisions until a respawn clears it.
    void OnSphereAgentFall(MLSphereAgentInterface& agent) override;

    // Hands out the member itself and not a copy, so that every subscriber meets at one event
    // object.
    MockPlayerReacheSpawnpoint& OnMockPlayerReachedSpawnpoint() override { return mockPlayerReachedSpawnpointEvent; }
    MockPlayerReacheFinish& OnMockPlayerReacheFinish() override { return mockPlayerReachedFinishEvent; }

    Engine::Asset<Engine::Template> mockPlayerAgentPrefab;
    Engine::Asset<Engine::Template> LearnedAgentPrefab;
    Engine::Asset<Engine::Template> LearnedAgentV1Prefab;
    /// The weights that every learned agent of this race drives by.
    Engine::Asset<Engine::Agents::Perceptron> network;

    Engine::Event<> OnResetEnvironment;
    Engine::Event<MLRaceParticipant&> OnAgentFinished;
    Engine::Event<MLRaceParticipant&> OnAgentFall;

    AgentVersion agentVersion = AgentVersion::undefined;
    // Entries are stored by value, so pointers and references to them do not survive the growth or
    // clearing of the vector.
    std::vector<MLRaceParticipant> followAgentRaceParticipants;
    std::vector<MLRaceParticipant> allRaceParticipants;
    // Null as long as there is no mock player.
    std::unique_ptr<MLRaceParticipant> mockPlayerRaceParticipant;
    PointsPaths cameraPaths;
    bool camerPathsSet = false;
    int nextPlayerIndex = 0;
    Vector3 nextPlayerPosition;
    bool useRealPlayer = false;
    std::shared_ptr<MLLevelDataProvider> currentLevelDataProvider;
    OrientedPoint lastPlayerSpawnPoint = OrientedPoint::none;
    bool returnPlayerSpawnPoint = false;
    float lastTimeEvaluated = 5.0f;
    // Plain pointers without ownership: an agent has to leave these lists before it is destroyed.
    std::vector<MLSphereAgentFollowRaceV1*> agentsAheadOfPlayer;
    std::vector<MLSphereAgentFollowRaceV1*> agentsBehindPlayer;
    float lastTimeRespawnEvaluated = 5.0f;
    float currentRaceDifficulty01 = 1.0f;
    Engine::Ref<Engine::Transform> customSpawnpointLocation;
    // Starts at the lowest float, so that the time since the last reset comes out enormous before
    // the first one, and no waiting period can hold that one back.
    float timeWhenLastResetEnvironment = -FLT_MAX;

private:
    void Update() override;
    void LeftBehindRespawn();
    MLRaceParticipant* FindParticipant(const Shared::VessaTarget* target);
    Engine::Ref<PhysicalOpponent> MakeOpponentBall();
    static MLSphereAgentFollowRaceV1* CurrentAgent(MLSphereAgentInterface* agent);
    /// The closest guide point over every path: its path and index, or -1 for none.
    std::pair<int, int> ClosestGuidePoint(const Vector3& targetPosition) const;
    // The two agents read their settings in opposite senses: a higher handicap01 takes more speed
    // and handling from the earlier agent's ball, while a higher agentDifficulty01 pulls a V1
    // agent's speed scales towards 1.
    void SetDifficulty(MLSphereAgentInterface* agent, float difficulty01, float fuzzy01);

    MockPlayerReacheSpawnpoint mockPlayerReachedSpawnpointEvent;
    MockPlayerReacheFinish mockPlayerReachedFinishEvent;
};

}  // namespace Vessa::AI

namespace ResourceHandler {
/// The race of learned opponents, "Prefabs/_ML/MLEnvironmentModel"; empty, with an error, when it cannot be made.
Engine::Ref<Vessa::AI::MLEnvironmentModel> LoadMLEnvironmentModel();
}  // namespace ResourceHandler
