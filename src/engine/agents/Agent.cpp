/*
 * Drives an agent's cycle from the physics step: begin a pending episode, run the agent's own
 * step, then decide if asked. A decision gathers fresh observations, lets the policy or the
 * agent's heuristic fill the actions, and hands them back to the agent. Named statistics are
 * summed separately, in a map obtained through PerRun.
 */
#include "engine/agents/Agent.h"

#include "engine/core/Log.h"
#include "engine/runtime/PerRun.h"

namespace Engine::Agents {

void NetworkPolicy::Decide(Agent& /*agent*/, std::span<const float> observations, ActionBuffer& actions) {
    // Without a network the actions keep the zeros that Agent::Decide put there.
    if (network) network->Evaluate(observations, actions.continuous);
}

void ManualPolicy::Decide(Agent& agent, std::span<const float> /*observations*/, ActionBuffer& actions) {
    agent.Heuristic(actions);
}

std::map<std::string, float, std::less<>>& Statistics::All() {
    return PerRun<std::map<std::string, float, std::less<>>>();
}

void Statistics::Add(std::string_view name, float value) {
    auto& all = All();
    const auto found = all.find(name);
    if (found == all.end()) {
        all.emplace(std::string(name), value);
    } else {
        found->second += value;
    }
}

float Statistics::Sum(std::string_view name) {
    const auto& all = All();
    const auto found = all.find(name);
    return found == all.end() ? 0.0f : found->second;
}

void Statistics::Clear() {
    All().clear();
}

void Agent::Describe(Fields& fields) {
    fields("observationSize", observationSize)("actionSize", actionSize)("decideEveryStep", decideEveryStep);
}

void Agent::OnEnable() {
    episodeBegun = false;
}

void Agent::OnDisable() {
    decisionRequested = false;
}

void Agent::AddReward(float reward) {
    cumulativeReward += reward;
    totalReward += reward;
}

void Agent::SetReward(float reward) {
    // Only the difference goes into the total: with 3 in the episode and 10 in total, setting 1
    // leaves 1 and 8.
    totalReward += reward - cumulativeReward;
    cumulativeReward = reward;
}

void Agent::EndEpisode() {
    ++completedEpisodes;
    cumulativeReward = 0.0f;
    // The next FixedUpdate calls OnEpisodeBegin, not this call.
    episodeBegun = false;
}

void Agent::FixedUpdate() {
    if (!episodeBegun) {
        episodeBegun = true;
        OnEpisodeBegin();
    }
    ++stepCount;
    AgentFixedUpdate();
    if (decideEveryStep || decisionRequested) Decide();
}

void Agent::Decide() {
    // Cleared first, so that a request made while handling this decision still counts for the next
    // step.
    decisionRequested = false;
    sensor.Clear();
    CollectObservations(sensor);
    if (static_cast<int>(sensor.Values().size()) != observationSize) {
        Log::Error("{} gave {} observations, not {}", Object().Name(), sensor.Values().size(), observationSize);
    }
    // Sized before the policy runs, because a network writes only into the room it is given.
    actions.continuous.assign(static_cast<std::size_t>(actionSize), 0.0f);
    if (policy) {
        policy->Decide(*this, sensor.Values(), actions);
    } else {
        Heuristic(actions);
    }
    OnActionReceived(actions);
}

}  // namespace Engine::Agents
