#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/agents/Observations.h"
#include "engine/agents/Perceptron.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine::Agents {

class Agent;

/// What turns an agent's observations into its actions.
class Policy {
public:
    virtual ~Policy() = default;
    virtual void Decide(Agent& agent, std::span<const float> observations, ActionBuffer& actions) = 0;
};

/// The actions are the network's outputs.
class NetworkPolicy final : public Policy {
public:
    explicit NetworkPolicy(Asset<Perceptron> network) : network(std::move(network)) {}
    void Decide(Agent& agent, std::span<const float> observations, ActionBuffer& actions) override;
    [[nodiscard]] const Asset<Perceptron>& Network() const { return network; }

private:
    Asset<Perceptron> network;
};

/// The agent fills in its actions itself, from the keys.
class ManualPolicy final : public Policy {
public:
    void Decide(Agent& agent, std::span<const float> observations, ActionBuffer& actions) override;
};

/// Summed values under a name, over every agent of the run: what a trainer reads back.
struct Statistics {
    static void Add(std::string_view name, float value);
    static float Sum(std::string_view name);
    static void Clear();
    static std::map<std::string, float, std::less<>>& All();
};

/// Something that learns to act: at each decision it is asked for its observations, its policy makes actions of them,
/// and it is handed those. Rewards add up over an episode, which ends when the agent says so; the next one begins at
/// its next physics step. Decisions are made at the end of a physics step that asked for one, or at every step with
/// `decideEveryStep`.
class Agent : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPolicy(std::shared_ptr<Policy> newPolicy) { policy = std::move(newPolicy); }
    [[nodiscard]] const std::shared_ptr<Policy>& GetPolicy() const { return policy; }

    void AddReward(float reward);
    void SetReward(float reward);
    [[nodiscard]] float CumulativeReward() const { return cumulativeReward; }
    void EndEpisode();
    void RequestDecision() { decisionRequested = true; }

    [[nodiscard]] int CompletedEpisodes() const { return completedEpisodes; }
    [[nodiscard]] int StepCount() const { return stepCount; }
    /// The sum of the rewards of every episode that has ended, and of the running one.
    [[nodiscard]] float TotalReward() const { return totalReward; }

    int observationSize = 22;
    int actionSize = 2;
    bool decideEveryStep = true;

protected:
    virtual void OnEpisodeBegin() {}
    virtual void CollectObservations(ObservationSensor& sensor) = 0;
    virtual void OnActionReceived(const ActionBuffer& actions) = 0;
    /// The manual control: fill in the actions. Without it they stay 0.
    virtual void Heuristic(ActionBuffer& /*actions*/) {}
    /// The agent's own part of the physics step, before the decision.
    virtual void AgentFixedUpdate() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ManualPolicy;

    void FixedUpdate() final;
    void Decide();

    std::shared_ptr<Policy> policy;
    ObservationSensor sensor;
    ActionBuffer actions;
    bool episodeBegun = false;
    bool decisionRequested = false;
    float cumulativeReward = 0.0f;
    float totalReward = 0.0f;
    int completedEpisodes = 0;
    int stepCount = 0;
};

}  // namespace Engine::Agents
