/*
 * Runs the learned opponents' side of a race: it builds each ball with its agent, places them on a
 * loaded level, spreads their difficulties and answers their questions about the course and the
 * player. Init must come first, as it sets the version that decides which agent is built; then
 * participants are added, OnLevelLoaded hands over the level and resets them, and ActivateAgents
 * turns their balls on. From then on the agents query the guide paths and report finishes,
 * spawnpoints and falls, while Update brings forward those left far behind. The participant lists
 * and the last known player position are shared by nearly all of this.
 */
#include "gameplay/opponents/learned/MLEnvironmentModel.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/AIInputProcessorML.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRace.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"

namespace Vessa::AI {
namespace {

// Distances are signed along z: positive when the agent is ahead of the player, negative when it
// is behind.
constexpr float farAheadOfPlayer = 50.0f;     // m
constexpr float leftBehindPlayer = -20.0f;    // m
constexpr float leftBehindInterval = 2.0f;    // s
// A reset puts the last check 3 s into the future, so with the 2 s interval the first check comes
// 5 s after it.
constexpr float firstLeftBehindDelay = 3.0f;  // s more than the interval after a reset
constexpr float resetEnvironmentGap = 1.0f;   // s
constexpr Vector3 parkingPlace{0.0f, 0.5f, 7.5f};

float Unscaled() {
    return Engine::Time::UnscaledNow();
}

/// The agent interface of an agent object: the current agent's, or else the earlier agent's.
MLSphereAgentInterface* AgentOf(Engine::SceneObject& object, bool preferEarlier) {
    // An object may carry either kind of agent or both. The result is null when it has neither,
    // which the callers treat as a broken template.
    auto* current = object.GetComponent<MLSphereAgentFollowRaceV1>().Get();
    auto* earlier = object.GetComponent<MLSphereAgentFollowRace>().Get();
    if (preferEarlier && earlier) return earlier;
    return current ? static_cast<MLSphereAgentInterface*>(current) : earlier;
}

}  // namespace

REGISTER_COMPONENT(MLEnvironmentModel);

// The quoted names are the keys the fields are described under, apart from the members' own names.
// Changing one would cut the field off from values stored under the old key.
void MLEnvironmentModel::Describe(Engine::Fields& fields) {
    fields("mockPlayerAgentPrefab", mockPlayerAgentPrefab)("LearnedAgentPrefab", LearnedAgentPrefab)(
        "LearnedAgentV1Prefab", LearnedAgentV1Prefab)("network", network)(
        "currentRaceDifficulty01", currentRaceDifficulty01)("customSpawnpointLocation", customSpawnpointLocation);
}

// Forgets the participants without destroying their objects; ReleaseReferences does that, so it
// belongs before a new Init when balls still exist.
void MLEnvironmentModel::Init(AgentVersion version) {
    agentVersion = version;
    followAgentRaceParticipants.clear();
    allRaceParticipants.clear();
    mockPlayerRaceParticipant.reset();
    lastPlayerSpawnPoint = OrientedPoint::none;
}

Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::AddRealPlayer(Engine::Ref<Shared::VessaTarget> realPlayer) {
    useRealPlayer = true;
    MLRaceParticipant participant;
    // A real player has a target but neither an agent nor an opponent ball. The loops and calls
    // elsewhere test for those two, so resets, activation and destruction pass it by.
    participant.RealPlayerVessaTarget = realPlayer;
    mockPlayerRaceParticipant = std::make_unique<MLRaceParticipant>(participant);
    allRaceParticipants.push_back(participant);
    return realPlayer;
}

Engine::Ref<PhysicalOpponent> MLEnvironmentModel::MakeOpponentBall() {
    PhysicalOpponent& ball = PhysicalOpponent::Create("");
    // Balls wait in a row along world z, one unit apart by the number of follow agents so far: the
    // first at +1, the second at +2. This keeps them from being stacked in one place before the
    // race positions them.
    const auto parked = static_cast<float>(followAgentRaceParticipants.size() + 1);
    const Vector3 place = GetTransform().TransformPoint(parkingPlace) + Vector3(0.0f, 0.0f, parked);
    // Set before Reset and the placing below, since the ball is moved to this very point.
    ball.Target().spawnPoint = OrientedPoint(place, Math::LookRotation(Math::back));
    ball.GetTransform().SetParent(&GetTransform(), true);
    auto& processor = ball.Object().AddComponent<AIInputProcessorML>();
    ball.inputProcessor = Engine::Ref<AIInputProcessor>(&processor);
    processor.vessaTargetSelf = Engine::Ref<Shared::VessaTarget>(&ball.Target());
    ball.Reset();
    ball.SetToPositionAndOrientation(ball.Target().spawnPoint);
    // The ball stays off, and out of play, until ActivateAgents turns it on.
    ball.SetInteractable(false);
    ball.SetActive(false);
    return Engine::Ref<PhysicalOpponent>(&ball);
}

Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::AddFollowAgentV1(Engine::Ref<PhysicalOpponent>& physicalOpponent,
                                                                      MLSphereAgentInterface*& agent,
                                                                      Engine::Ref<Engine::Camera> camera) {
    // Both results are cleared first, so a caller that gets an empty target also finds a null
    // agent and a null ball.
    agent = nullptr;
    physicalOpponent = nullptr;
    if (!LearnedAgentV1Prefab) {
        Engine::Log::Error("{}: no template for the learned agents", Object().Name());
        return {};
    }
    physicalOpponent = MakeOpponentBall();
    Engine::SceneObject& agentObject = LearnedAgentV1Prefab->Instantiate(&GetTransform());
    // Kept inactive while it is wired up, and activated at the end of the method, when its target,
    // controller, input processor and ball are all in place. Activating it earlier would let it
    // run without them.
    agentObject.SetActive(false);
    auto* current = agentObject.GetComponent<MLSphereAgentFollowRaceV1>().Get();
    // Only the current kind of agent takes the network from here. An earlier agent keeps what its
    // template gives it, and without a network set here the current one does too.
    if (current && network) current->SetNetwork(network);
    agent = AgentOf(agentObject, false);
    if (!agent) {
        Engine::Log::Error("{}: the learned agent's template has no agent", Object().Name());
        // Ball and agent were both created above, so both must go; otherwise each failed call
        // would leave a parked ball in the scene.
        Engine::Destroy(agentObject);
        Engine::Destroy(physicalOpponent->Object());
        physicalOpponent = nullptr;
        return {};
    }
    Shared::VessaTarget& target = physicalOpponent->Target();
    agent->SetVessaTarget(Engine::Ref<Shared::VessaTarget>(&target));
    agent->SetEnvironmentController(Engine::Ref<MLEnvironmentControllerAbstract>(this));
    auto processor = physicalOpponent->GetComponent<AIInputProcessorML>();
    agent->SetInputProcessor(processor);
    agent->SetPhysicalOpponent(physicalOpponent);
    if (camera) target.mainCamera = camera;
    MLRaceParticipant participant;
    participant.Agent = agent;
    participant.PhysicalOpponent = physicalOpponent;
    // Each list gets its own copy of the participant. The copies point to the same agent and ball,
    // but a change to a field of one copy doesn't reach the other.
    allRaceParticipants.push_back(participant);
    followAgentRaceParticipants.push_back(participant);
    agentObject.SetActive(true);
    return Engine::Ref<Shared::VessaTarget>(&target);
}

Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::AddFollowAgentOld(Engine::Ref<PhysicalOpponent>& physicalOpponent,
                                                                       MLSphereAgentInterface*& agent,
                                                                       Engine::Ref<Engine::Camera> camera) {
    // The same making, from the earlier agent's template.
    std::swap(LearnedAgentV1Prefab, LearnedAgentPrefab);
    // For this one call the earlier template stands in the other's place. AddFollowAgentV1 returns
    // here on its failure paths too, so the second swap puts both templates back; don't add a
    // return between the swaps.
    auto target = AddFollowAgentV1(physicalOpponent, agent, std::move(camera));
    std::swap(LearnedAgentV1Prefab, LearnedAgentPrefab);
    return target;
}

// Follows the same steps as AddFollowAgentV1, but a missing template or agent gives an empty
// target without an error, and an object with both kinds of agent uses the earlier one. The
// participant goes into the player's slot and not among the follow agents, so the difficulty
// spreads leave it out.
Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::AddMockPlayerAgent(Engine::Ref<Engine::Camera> camera) {
    if (!mockPlayerAgentPrefab) return {};
    auto ball = MakeOpponentBall();
    Engine::SceneObject& agentObject = mockPlayerAgentPrefab->Instantiate(&GetTransform());
    agentObject.SetActive(false);
    auto* current = agentObject.GetComponent<MLSphereAgentFollowRaceV1>().Get();
    if (current && network) current->SetNetwork(network);
    MLSphereAgentInterface* agent = AgentOf(agentObject, true);
    if (!agent) {
        Engine::Destroy(agentObject);
        Engine::Destroy(ball->Object());
        return {};
    }
    Shared::VessaTarget& target = ball->Target();
    agent->SetEnvironmentController(Engine::Ref<MLEnvironmentControllerAbstract>(this));
    agent->SetVessaTarget(Engine::Ref<Shared::VessaTarget>(&target));
    agent->SetInputProcessor(ball->GetComponent<AIInputProcessorML>());
    agent->SetPhysicalOpponent(ball);
    if (camera) target.mainCamera = camera;
    target.playerName = Object().Name();
    MLRaceParticipant participant;
    participant.Agent = agent;
    participant.PhysicalOpponent = ball;
    mockPlayerRaceParticipant = std::make_unique<MLRaceParticipant>(participant);
    allRaceParticipants.push_back(participant);
    agentObject.SetActive(true);
    return Engine::Ref<Shared::VessaTarget>(&target);
}

Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::AddFollowAgent(Engine::Ref<PhysicalOpponent>& physicalOpponent,
                                                                    MLSphereAgentInterface*& agent,
                                                                    Engine::Ref<Engine::Camera> camera) {
    // The version is chosen in Init. Without it no template can be picked, so the results are
    // cleared and nothing is created.
    switch (agentVersion) {
        case AgentVersion::undefined:
            Engine::Log::Error("Please set agent version on model in Init!");
            physicalOpponent = nullptr;
            agent = nullptr;
            return {};
        case AgentVersion::old: return AddFollowAgentOld(physicalOpponent, agent, std::move(camera));
        default: return AddFollowAgentV1(physicalOpponent, agent, std::move(camera));
    }
}

// The version and the agent's real type decide together. A current agent takes just the
// difficulty, unless the model is set to the old version. An earlier agent takes both values, even
// under the newer version, where AgentOf may have fallen back to it. A null agent fails both casts
// and nothing happens.
void MLEnvironmentModel::SetDifficulty(MLSphereAgentInterface* agent, float difficulty01, float fuzzy01) {
    if (auto* current = CurrentAgent(agent); current && agentVersion != AgentVersion::old) {
        current->agentDifficulty01 = difficulty01;
    } else if (auto* earlier = dynamic_cast<MLSphereAgentFollowRace*>(agent)) {
        earlier->handicap01 = difficulty01;
        earlier->fuzzyInput = fuzzy01;
    }
}

Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::AddFollowAgent(float agentHandicap01,
                                                                    MLSphereAgentInterface*& agent, float fuzzy01,
                                                                    Engine::Ref<Engine::Camera> camera) {
    Engine::Ref<PhysicalOpponent> ball;
    auto target = AddFollowAgent(ball, agent, std::move(camera));
    if (agent) SetDifficulty(agent, agentHandicap01, fuzzy01);
    return target;
}

MLRaceParticipant MLEnvironmentModel::AddRaceParticipant(float difficulty01, float fuzzy01,
                                                         Engine::Ref<Engine::Camera> camera) {
    // On failure the participant comes back with a null agent, which callers must test. On success
    // it is a further copy, since the lists got theirs while the agent was being added.
    MLRaceParticipant participant;
    if (agentVersion == AgentVersion::undefined) {
        Engine::Log::Error("Please set agent version on model in Init!");
        return participant;
    }
    if (agentVersion == AgentVersion::old) {
        AddFollowAgentOld(participant.PhysicalOpponent, participant.Agent, std::move(camera));
    } else {
        AddFollowAgentV1(participant.PhysicalOpponent, participant.Agent, std::move(camera));
    }
    if (participant.Agent) SetDifficulty(participant.Agent, difficulty01, fuzzy01);
    return participant;
}

void MLEnvironmentModel::OnLevelLoaded(std::shared_ptr<MLLevelDataProvider> levelProvider) {
    currentLevelDataProvider = std::move(levelProvider);
    // The paths must be in place before the agents are reset and told that the environment is
    // ready, because their queries read this copy and not the provider. Without a provider the
    // paths are empty and the queries give their neutral answers.
    cameraPaths = currentLevelDataProvider ? currentLevelDataProvider->CameraPaths() : PointsPaths{};
    camerPathsSet = true;
    // Agents are back at their start before OnEnvironmentReady, so none of them gets ready from
    // the place it had on the previous level.
    ResetAgentPositions();
    if (mockPlayerRaceParticipant && mockPlayerRaceParticipant->Agent) {
        mockPlayerRaceParticipant->Agent->OnEnvironmentReady();
    }
    for (auto& participant : followAgentRaceParticipants) {
        if (participant.Agent) participant.Agent->OnEnvironmentReady();
    }
}

void MLEnvironmentModel::ActivateAgents(bool active) {
    auto activate = [active](const Engine::Ref<PhysicalOpponent>& ball) {
        if (!ball) return;
        ball->SetInteractable(active);
        ball->SetActive(active);
    };
    // The player's ball is included if it is a mock player. A real player has no opponent ball, so
    // the null test leaves it untouched.
    if (mockPlayerRaceParticipant) activate(mockPlayerRaceParticipant->PhysicalOpponent);
    for (auto& participant : followAgentRaceParticipants) activate(participant.PhysicalOpponent);
}

void MLEnvironmentModel::ResetAgentPositions() {
    lastPlayerSpawnPoint = OrientedPoint::none;
    nextPlayerIndex = 0;
    if (currentLevelDataProvider) {
        // Until the first query for the player, agents are told that the player is at the first
        // spawnpoint, not where the last race left off.
        nextPlayerPosition = currentLevelDataProvider->GetSpawnPointByIndex(0, Space::World).position;
    }
    if (mockPlayerRaceParticipant && mockPlayerRaceParticipant->Agent) mockPlayerRaceParticipant->Agent->Reset();
    for (auto& participant : followAgentRaceParticipants) {
        if (participant.Agent) participant.Agent->Reset();
    }
    lastTimeRespawnEvaluated = Unscaled() + firstLeftBehindDelay;
}

// Destroys the balls this model made. A real player's ball belongs to someone else and is spared,
// since its participant has neither agent nor opponent ball. The balls go before the lists are
// cleared, because the lists are how they are found.
void MLEnvironmentModel::ReleaseReferences() {
    if (currentLevelDataProvider) currentLevelDataProvider->ReleaseReferences();
    if (mockPlayerRaceParticipant && mockPlayerRaceParticipant->Agent && mockPlayerRaceParticipant->PhysicalOpponent) {
        Engine::Destroy(mockPlayerRaceParticipant->PhysicalOpponent->Object());
    }
    for (auto& participant : followAgentRaceParticipants) {
        if (participant.PhysicalOpponent) Engine::Destroy(participant.PhysicalOpponent->Object());
    }
    followAgentRaceParticipants.clear();
    allRaceParticipants.clear();
}

// Without a player, or when asked for, the first follow agent is shown. If one is asked for but
// there are none, the player's target is the fallback, and with no participants at all the result
// is empty.
Engine::Ref<Shared::VessaTarget> MLEnvironmentModel::GetVessaTargetForCamera(bool getFollowAgent) {
    if ((!mockPlayerRaceParticipant || getFollowAgent) && !followAgentRaceParticipants.empty()) {
        return followAgentRaceParticipants.front().VessaTarget();
    }
    return mockPlayerRaceParticipant ? mockPlayerRaceParticipant->VessaTarget() : Engine::Ref<Shared::VessaTarget>{};
}

// Difficulties.

void MLEnvironmentModel::ReBalanceAgentDifficultiesOnStart(float movingAverage, int numberOfRings) {
    const float max = Math::Clamp01(static_cast<float>(numberOfRings) * 0.25f);
    // Four rings or more give a maximum of 1. The minimum falls as the average rises from 1 to 10
    // and stays within 90% of the maximum. With 2 rings and an average of 5.5, max is 0.5 and min
    // is 0.5 * 0.5 * 0.9 = 0.225.
    const float min = Math::Clamp01((10.0f - movingAverage) / 9.0f) * max * 0.9f;
    SpreadAgentDifficulties(min, max);
}

void MLEnvironmentModel::SpreadAgentDifficulties(float minDifficulty01, float maxDifficulty01) {
    const auto n = static_cast<float>(followAgentRaceParticipants.size());
    for (std::size_t i = 0; i < followAgentRaceParticipants.size(); ++i) {
        const float share = static_cast<float>(i + 1) / n;
        MLSphereAgentInterface* agent = followAgentRaceParticipants[i].Agent;
        if (agentVersion == AgentVersion::old) {
            if (auto* earlier = dynamic_cast<MLSphereAgentFollowRace*>(agent)) earlier->handicap01 = share;
        } else if (auto* current = CurrentAgent(agent)) {
            // Squaring the share keeps most agents near the minimum and lets the last one reach
            // the maximum. Four agents between 0.2 and 1 get 0.25, 0.4, 0.65 and 1.
            current->agentDifficulty01 =
                minDifficulty01 + (maxDifficulty01 - minDifficulty01) * std::min(1.0f, share * share);
        }
    }
}

void MLEnvironmentModel::SpreadAgentDifficulties(float /*difficulty01*/) {
    const auto n = static_cast<float>(followAgentRaceParticipants.size());
    for (std::size_t i = 0; i < followAgentRaceParticipants.size(); ++i) {
        const float share = static_cast<float>(i + 1) / n;
        MLSphereAgentInterface* agent = followAgentRaceParticipants[i].Agent;
        if (agentVersion == AgentVersion::old) {
            if (auto* earlier = dynamic_cast<MLSphereAgentFollowRace*>(agent)) earlier->handicap01 = share;
        } else if (auto* current = CurrentAgent(agent)) {
            // The same squared curve, from near 0 up to the race's difficulty: two agents at 0.8
            // get 0.2 and 0.8.
            current->agentDifficulty01 = share * share * currentRaceDifficulty01;
            Engine::Log::Info("Test difficulty: for agent: {} is: {}", i + 1, current->agentDifficulty01);
        }
    }
}

void MLEnvironmentModel::ReDistributeAgentDifficulties() {
    const auto n = static_cast<float>(followAgentRaceParticipants.size());
    for (std::size_t i = 0; i < followAgentRaceParticipants.size(); ++i) {
        // Counted from i and not i + 1, so the first agent gets 0 and none reaches 1: four agents
        // get 0, 0.25, 0.5 and 0.75. With no agents the loop doesn't run, so the division by n = 0
        // is never made.
        const float share = static_cast<float>(i) / n;
        MLSphereAgentInterface* agent = followAgentRaceParticipants[i].Agent;
        if (agentVersion == AgentVersion::old) {
            if (auto* earlier = dynamic_cast<MLSphereAgentFollowRace*>(agent)) earlier->handicap01 = share;
        } else if (auto* current = CurrentAgent(agent)) {
            current->agentDifficulty01 = share;
        }
    }
}

void MLEnvironmentModel::ResetAgentsDifficulties(float agentHandicap01, float fuzzy01) {
    for (auto& participant : followAgentRaceParticipants) SetDifficulty(participant.Agent, agentHandicap01, fuzzy01);
}

void MLEnvironmentModel::ReEvaluateAgentDifficultiesBasedOnPlayerDistance() {
    const float now = Unscaled();
    // The harder the race, the rarer this check: every 2 s at difficulty 1, every 1 s at 0.5, and
    // at each call when it is 0.
    if (now < lastTimeEvaluated + 2.0f * currentRaceDifficulty01) return;
    lastTimeEvaluated = now;
    agentsAheadOfPlayer.clear();
    for (auto& participant : followAgentRaceParticipants) {
        auto* agent = CurrentAgent(participant.Agent);
        // Agents already told to fall are left out, so they neither count towards the three below
        // nor get chosen twice.
        if (agent && !agent->shouldFall && agent->zDistanceToPlayer > farAheadOfPlayer) {
            agentsAheadOfPlayer.push_back(agent);
        }
    }
    // At least three must be far ahead, so that taking out two still leaves one in front. With
    // agents 80, 60 and 55 m ahead, those at 80 and 60 fall and the one at 55 races on.
    if (agentsAheadOfPlayer.size() < 3) return;
    std::stable_sort(agentsAheadOfPlayer.begin(), agentsAheadOfPlayer.end(),
                     [](const auto* a, const auto* b) { return a->zDistanceToPlayer > b->zDistanceToPlayer; });
    agentsAheadOfPlayer[0]->shouldFall = true;
    agentsAheadOfPlayer[1]->shouldFall = true;
}

void MLEnvironmentModel::Update() {
    LeftBehindRespawn();
}

void MLEnvironmentModel::LeftBehindRespawn() {
    const float now = Unscaled();
    // Unscaled time is used here and in the reset, so slow motion or a pause by time scale doesn't
    // stretch the interval. The two must use the same clock, as one sets the time that the other
    // compares.
    if (now < lastTimeRespawnEvaluated + leftBehindInterval) return;
    lastTimeRespawnEvaluated = now;
    agentsBehindPlayer.clear();
    for (auto& participant : followAgentRaceParticipants) {
        auto* agent = CurrentAgent(participant.Agent);
        if (agent && !agent->IsMockAgent() && agent->zDistanceToPlayer < leftBehindPlayer) {
            agentsBehindPlayer.push_back(agent);
        }
    }
    // One in three comes forward at each check, in the order they were added, so the whole group
    // doesn't appear at once: of seven left behind, those at 0, 3 and 6 go. A single one goes
    // straight away.
    for (std::size_t i = 0; i < agentsBehindPlayer.size(); i += 3)
        agentsBehindPlayer[i]->RespawnOnNextGroundedPos(false);
}

// The queries.

void MLEnvironmentModel::ResetEnvironment() {
    const float now = Engine::Time::Now();
    // Several agents may ask for a reset in the same moment. Requests less than 1 s after the last
    // accepted one are dropped, so they cause a single reset. A dropped request doesn't extend the
    // gap.
    if (now - timeWhenLastResetEnvironment < resetEnvironmentGap) return;
    timeWhenLastResetEnvironment = now;
    OnResetEnvironment();
}

OrientedPoint MLEnvironmentModel::GetSpawnPointByIndex(int index) {
    return currentLevelDataProvider ? currentLevelDataProvider->GetSpawnPointByIndex(index, Space::World)
                                    : OrientedPoint::none;
}

OrientedPoint MLEnvironmentModel::GetSpawnpointByZ(float z, Space space) {
    return currentLevelDataProvider ? currentLevelDataProvider->GetSpawnpointClosesteToZ(z, space)
                                    : OrientedPoint::none;
}

int MLEnvironmentModel::GetSpawnpointIndex(Engine::Collider& collider, bool isPlayer) {
    // -1 stands for no level, so callers must test for it before they use the number as an index.
    return currentLevelDataProvider ? currentLevelDataProvider->GetSpawnpointNumber(&collider, isPlayer) : -1;
}

// Compares the closest point of each path and returns path and point index, or -1 for both when no
// path has one. Null and empty-handed paths are skipped. On a tie the earlier path wins, because
// the comparison is strict.
std::pair<int, int> MLEnvironmentModel::ClosestGuidePoint(const Vector3& targetPosition) const {
    int bestPath = -1;
    int bestPoint = -1;
    float bestDistance = FLT_MAX;
    for (std::size_t p = 0; p < cameraPaths.size(); ++p) {
        const auto& path = cameraPaths[p];
        if (!path) continue;
        const int closest = path->GetClosestPointIndex(targetPosition);
        if (closest < 0) continue;
        const float distance = path->GetSqrDistance(closest, targetPosition);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestPath = static_cast<int>(p);
            bestPoint = closest;
        }
    }
    return {bestPath, bestPoint};
}

void MLEnvironmentModel::GetNextPlayerIndex(const Vector3& targetPosition, Vector3& position, Vector3& direction,
                                            bool& isOnGround, int& pathIndex, int& pointIndex) {
    pathIndex = pointIndex = 0;
    position = direction = Math::zero;
    isOnGround = true;
    if (cameraPaths.empty()) return;
    const auto [p, c] = ClosestGuidePoint(targetPosition);
    if (p < 0) return;
    const PointsPath& path = *cameraPaths[static_cast<std::size_t>(p)];
    // The position is that of the point after the closest one, while pointIndex names the closest
    // itself. On a path of 5 points with 2 the closest, position is point 3 and pointIndex is 2.
    if (c + 1 < static_cast<int>(path.points.size())) {
        position = path.points[static_cast<std::size_t>(c + 1)];
        isOnGround = path.isOnGround[static_cast<std::size_t>(c + 1)];
        direction = path.GetDirection(c + 1, targetPosition);
        pathIndex = p;
        pointIndex = c;
    } else {
        // INT_MAX means that the path's last point is the closest, so no guide point follows.
        // Position and direction stay zero then, and must not be taken for a place on the course.
        pointIndex = INT_MAX;
    }
}

void MLEnvironmentModel::GetNextPointPositionAndDirection(const Vector3& targetPosition, Vector3& position,
                                                          Vector3& direction, bool& isOnGround, int& pathIndex,
                                                          int& pointIndex, bool isFollowingPlayer) {
    GetNextPlayerIndex(targetPosition, position, direction, isOnGround, pathIndex, pointIndex);
    // A query that isn't about following the player comes from the player's side, so its answer is
    // kept as the player's progress for the agents to read.
    if (!isFollowingPlayer && !cameraPaths.empty()) {
        nextPlayerIndex = pointIndex;
        nextPlayerPosition = position;
        Engine::Log::Info("nextPlayerPosition:({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    }
}

int MLEnvironmentModel::GetNextPointPositionAndDirection(const Vector3& targetPosition, Vector3& position,
                                                         Vector3& direction, bool& isOnGround, bool isFollowingPlayer) {
    position = direction = Math::zero;
    isOnGround = true;
    if (cameraPaths.empty()) return -1;
    const auto [p, c] = ClosestGuidePoint(targetPosition);
    // The return value tells the cases apart: -1 for no paths, INT_MIN for no closest point,
    // INT_MAX at the end of a path, and otherwise the index of the next point. As the extremes
    // sort below and above real indices, progress can still be compared with < and >.
    int result = INT_MIN;
    if (p >= 0) {
        const PointsPath& path = *cameraPaths[static_cast<std::size_t>(p)];
        if (c + 1 < static_cast<int>(path.points.size())) {
            position = path.points[static_cast<std::size_t>(c + 1)];
            isOnGround = path.isOnGround[static_cast<std::size_t>(c + 1)];
            direction = path.GetDirection(c + 1, targetPosition);
            result = c + 1;
        } else {
            result = INT_MAX;
        }
    }
    if (!isFollowingPlayer) {
        nextPlayerIndex = result;
        nextPlayerPosition = position;
    }
    return result;
}

void MLEnvironmentModel::GetNextGroundedPointPositionAndDirection(const Vector3& targetPosition, Vector3& position,
                                                                  Vector3& direction, int& pathIndex, int& pointIndex,
                                                                  int skipForward) {
    pathIndex = pointIndex = 0;
    position = direction = Math::zero;
    if (cameraPaths.empty()) return;
    auto [p, c] = ClosestGuidePoint(targetPosition);
    int index = 0;
    if (p >= 0) {
        index = c + skipForward;
    } else {
        // If no path has a closest point, the first point of the first path is tried, provided
        // that path exists and has points.
        p = 0;
    }
    if (!cameraPaths[static_cast<std::size_t>(p)]) return;
    const PointsPath& path = *cameraPaths[static_cast<std::size_t>(p)];
    if (path.points.empty()) return;
    // skipForward may point past the end, so the last point is the limit: on 10 points, closest 8
    // and skip 3 give 9, not 11.
    index = std::min(index, static_cast<int>(path.points.size()) - 1);
    pathIndex = p;
    if (!path.isOnGround[static_cast<std::size_t>(index)]) {
        // A point in the air can't take a ball, so the search moves to a grounded point on the
        // same path. A negative result means there is none: it is passed on in pointIndex, with
        // position and direction left at zero, so callers must test the index first.
        index = path.GetNextGroundedPointIndex(path.points[static_cast<std::size_t>(index)]);
    }
    pointIndex = index;
    if (index < 0) return;
    position = path.points[static_cast<std::size_t>(index)];
    direction = path.GetDirection(index, targetPosition);
}

void MLEnvironmentModel::GetNextGroundedPointPositionAndDirectionOld(const Vector3& targetPosition, Vector3& position,
                                                                     Vector3& direction, int& pathIndex,
                                                                     int& pointIndex, int skipForward) {
    pathIndex = pointIndex = 0;
    position = direction = Math::zero;
    if (cameraPaths.empty()) return;
    auto [p, c] = ClosestGuidePoint(targetPosition);
    int index = p >= 0 ? c + skipForward : 0;
    p = std::max(p, 0);
    if (!cameraPaths[static_cast<std::size_t>(p)] || cameraPaths[static_cast<std::size_t>(p)]->points.empty()) return;
    const PointsPath& path = *cameraPaths[static_cast<std::size_t>(p)];
    index = std::min(index, static_cast<int>(path.points.size()) - 1);
    pathIndex = p;
    if (!path.isOnGround[static_cast<std::size_t>(index)]) {
        // Works like the method above up to here, but an airborne point is replaced by the closest
        // grounded one, which need not lie further along the path.
        index = path.GetClosestGroundedPointIndex(path.points[static_cast<std::size_t>(index)]);
    }
    pointIndex = index;
    if (index < 0) return;
    position = path.points[static_cast<std::size_t>(index)];
    direction = path.GetDirection(index, targetPosition);
}

int MLEnvironmentModel::GetNextPlayerIndex() {
    if (!mockPlayerRaceParticipant) return INT_MIN;
    // A real player has no agent to ask about the finish, so the last recorded index is returned
    // as it is.
    if (mockPlayerRaceParticipant->RealPlayerVessaTarget) return nextPlayerIndex;
    if (mockPlayerRaceParticipant->Agent && mockPlayerRaceParticipant->Agent->DidReachFinish()) return INT_MAX;
    return nextPlayerIndex;
}

Vector3 MLEnvironmentModel::GetNextPlayerPosition() {
    if (!mockPlayerRaceParticipant) return Math::zero;
    if (mockPlayerRaceParticipant->RealPlayerVessaTarget)
        return mockPlayerRaceParticipant->RealPlayerVessaTarget->position;
    if (mockPlayerRaceParticipant->Agent && mockPlayerRaceParticipant->Agent->DidReachFinish()) {
        // A mock player that has finished is put infinitely far along z in effect, so that agents
        // comparing z find it ahead of them.
        return {0.0f, 0.0f, FLT_MAX};
    }
    return nextPlayerPosition;
}

PointsPaths MLEnvironmentModel::GetCameraPaths() {
    // Before OnLevelLoaded, empty paths would look like a level without guides, so the error tells
    // the two cases apart.
    if (!camerPathsSet) {
        Engine::Log::Error("GetCameraPath called before initialisation!");
        return {};
    }
    return cameraPaths;
}

// The agents' reports.

MLSphereAgentFollowRaceV1* MLEnvironmentModel::CurrentAgent(MLSphereAgentInterface* agent) {
    return dynamic_cast<MLSphereAgentFollowRaceV1*>(agent);
}

// The pointer leads into allRaceParticipants, so use it before participants are added or cleared.
// A null target matches nobody, not even a participant whose own target is empty.
MLRaceParticipant* MLEnvironmentModel::FindParticipant(const Shared::VessaTarget* target) {
    for (auto& participant : allRaceParticipants) {
        if (target && participant.VessaTarget().Get() == target) return &participant;
    }
    return nullptr;
}

void MLEnvironmentModel::OnSphereAgentFinished(Shared::VessaTarget& vessaTarget, bool isMockAgent) {
    if (MLRaceParticipant* participant = FindParticipant(&vessaTarget)) OnAgentFinished(*participant);
    if (isMockAgent) mockPlayerReachedFinishEvent();
}

void MLEnvironmentModel::OnSphereAgentSpawnpointReached(Shared::VessaTarget& /*vessaTarget*/,
                                                        Engine::Collider& spawnPointCollider, bool isMockPlayer,
                                                        MLSphereAgentFollowRaceV1* agent) {
    if (!currentLevelDataProvider) return;
    const OrientedPoint spawn = currentLevelDataProvider->GetSpawnPointByCollider(&spawnPointCollider, Space::World);
    // A collider that gives no spawnpoint ends the report here, so no agent's place is overwritten
    // by an empty one and no event is raised.
    if (spawn.IsNone()) return;
    if (isMockPlayer) {
        if (returnPlayerSpawnPoint) lastPlayerSpawnPoint = spawn;
        mockPlayerReachedSpawnpointEvent(spawnPointCollider);
    }
    if (mockPlayerRaceParticipant && mockPlayerRaceParticipant->Agent) {
        mockPlayerRaceParticipant->Agent->SetCurrentSpawnPoint(spawn, false);
    }
    // The reporting agent's own place is written directly. It may be null, as the earlier kind of
    // agent can't be passed here.
    if (agent) agent->currentSpawnPoint = spawn;
}

void MLEnvironmentModel::OnSphereAgentFall(MLSphereAgentInterface& agent) {
    // Order matters: the player's last spawnpoint is applied first, then the custom location for a
    // mock agent, which so wins when both are set.
    if (returnPlayerSpawnPoint && !lastPlayerSpawnPoint.IsNone())
        agent.SetCurrentSpawnPoint(lastPlayerSpawnPoint, true);
    if (customSpawnpointLocation && agent.IsMockAgent()) {
        agent.SetCurrentSpawnPoint(OrientedPoint(*customSpawnpointLocation), false);
    }
    const auto target = agent.GetVessaTarget();
    // The fall is reported before the respawn below, while the agent is still where it fell.
    if (MLRaceParticipant* participant = FindParticipant(target.Get())) OnAgentFall(*participant);
    if (auto* current = CurrentAgent(&agent)) {
        current->RespawnOnNextGroundedPos(true);
    } else {
        // The earlier agent has no catch-up of its own: it goes back to its own spawn place.
        agent.Respawn();
    }
}

}  // namespace Vessa::AI

namespace ResourceHandler {

// The prefab's path and component name are fixed here, so moving or renaming the prefab means
// changing this call.
Engine::Ref<Vessa::AI::MLEnvironmentModel> LoadMLEnvironmentModel() {
    return TryLoadComponent<Vessa::AI::MLEnvironmentModel>("Prefabs/_ML/MLEnvironmentModel", "MLEnvironmentModel");
}

}  // namespace ResourceHandler
