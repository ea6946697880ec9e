/*
 * Checks the small tanh network, the agents that act by it and the statistics summed by name. The
 * network tests compare Evaluate with sums worked out by hand and give the parser faulty JSON. The
 * agent tests drive CountingAgent through frames: its observations go to the policy, and the
 * policy's actions come back through OnActionReceived, where they are recorded. The manual policy
 * gets its actions from Heuristic, the network policy from a Perceptron.
 */
#include <cmath>

#include "engine/agents/Agent.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Engine::Agents;

std::shared_ptr<Perceptron> Parse(std::string_view text) {
    return Perceptron::FromJson(Json::Parse(text, "Agents/Test.json"));
}

TEST(PerceptronTest, EvaluatesTanhLayersRowByRowAndKeepsItsParameters) {
    const auto network = Parse(R"({ "inputs": 2, "hidden": 2, "outputs": 1,
        "hiddenWeights": [0.5, -1, 2, 0.25], "hiddenBiases": [0.1, -0.2],
        "outputWeights": [1.5, -0.5], "outputBiases": [0.3] })");
    float output = 0.0f;
    const std::array<float, 2> input{0.4f, 0.8f};
    network->Evaluate(input, {&output, 1});
    // Each hidden unit owns one row of the weights: the first has 0.5 and -1, the second 2 and
    // 0.25. With inputs 0.4 and 0.8 the sums are -0.5 and 0.8 before tanh.
    const float h0 = std::tanh(0.5f * 0.4f - 1.0f * 0.8f + 0.1f);
    const float h1 = std::tanh(2.0f * 0.4f + 0.25f * 0.8f - 0.2f);
    EXPECT_NEAR(output, std::tanh(1.5f * h0 - 0.5f * h1 + 0.3f), 1e-6f);

    const auto copy = Perceptron::FromJson(Json::Parse(network->ToJson().Dump(), "copy"));
    EXPECT_EQ(copy->Parameters(), network->Parameters());
    // Four hidden weights, two hidden biases, two output weights and one output bias make 9.
    EXPECT_EQ(network->ParameterCount(), 9u);
}

TEST(PerceptronTest, AWrongNetworkIsRefusedNamingThePlace) {
    const std::string sizes = R"("inputs": 2, "hidden": 1, "outputs": 1, )";
    // Two inputs and one hidden unit need two hidden weights, so a single one is refused. The last
    // two cases give no weights at all and must still be refused for their size, so the sizes have
    // to be checked first.
    const struct {
        std::string json;
        std::string place;
    } cases[] = {
        {sizes + R"("hiddenWeights": [1], "hiddenBiases": [0], "outputWeights": [1], "outputBiases": [0])",
         "/hiddenWeights"},
        {sizes + R"("hiddenWeights": [1, 2], "hiddenBiases": [0], "outputWeights": [1])", "outputBiases"},
        {sizes + R"("hiddenWeights": [1, "x"], "hiddenBiases": [0], "outputWeights": [1], "outputBiases": [0])",
         "/hiddenWeights/1"},
        {R"("inputs": 0, "hidden": 1, "outputs": 1)", "/inputs"},
        {R"("inputs": 2, "hidden": 100000, "outputs": 1)", "/hidden"},
    };
    for (const auto& [json, place] : cases) {
        try {
            Parse("{" + json + "}");
            ADD_FAILURE() << "accepted " << json;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("Agents/Test.json")) << json;
            EXPECT_THAT(error.what(), testing::HasSubstr(place)) << json;
        }
    }
}

/// Sees its step count, and pushes what it is told.
class CountingAgent final : public Agent {
public:
    int episodes = 0;
    std::vector<float> received;
    float manualForward = 0.25f;

    // Adds the reward before ending the episode, so that it counts for the one that closes and not
    // for the next.
    void Finish(float reward) {
        AddReward(reward);
        EndEpisode();
    }

protected:
    void OnEpisodeBegin() override { ++episodes; }
    // Gives exactly two values, so a test must set observationSize to 2 unless it wants the error.
    void CollectObservations(ObservationSensor& sensor) override {
        sensor.AddFloat(static_cast<float>(StepCount()));
        sensor.AddBool(true);
    }
    void OnActionReceived(const ActionBuffer& actions) override { received = actions.continuous; }
    // Writes the first action in place, which needs an actionSize of at least 1.
    void Heuristic(ActionBuffer& actions) override { actions.continuous[0] = manualForward; }
};
REGISTER_COMPONENT(CountingAgent);

class AgentTest : public EngineTest {};

TEST_F(AgentTest, DecidesAtEveryPhysicsStepByItsNetworkOrByHand) {
    auto& agent = SceneObject::Create("Agent").AddComponent<CountingAgent>();
    agent.observationSize = 2;
    agent.actionSize = 1;
    // By hand first: the keys' answer reaches the agent.
    agent.SetPolicy(std::make_shared<ManualPolicy>());
    RunFrames(1);
    ASSERT_EQ(agent.received, std::vector<float>{0.25f});
    const int steps = agent.StepCount();
    EXPECT_GE(steps, 1);

    // A network that answers tanh(step count): it sees this step's observations.
    auto network = std::make_shared<Perceptron>(2, 1, 1);
    // The parameters run hidden weights, hidden bias, output weight, output bias. Here 1, 0, 0, 1,
    // 0 passes the step count through, ignores the second observation and applies tanh twice, once
    // in each layer.
    network->SetParameters(std::vector<float>{1.0f, 0.0f, 0.0f, 1.0f, 0.0f});
    agent.SetPolicy(std::make_shared<NetworkPolicy>(network));
    RunFrames(1);
    const float step = static_cast<float>(agent.StepCount());
    ASSERT_EQ(agent.received.size(), 1u);
    EXPECT_NEAR(agent.received[0], std::tanh(std::tanh(step)), 1e-6f);
}

TEST_F(AgentTest, AnEndedEpisodeBeginsAgainAtTheNextStepWithItsRewardCleared) {
    auto& agent = SceneObject::Create("Agent").AddComponent<CountingAgent>();
    agent.observationSize = 2;
    agent.actionSize = 1;
    RunFrames(1);
    EXPECT_EQ(agent.episodes, 1);
    agent.AddReward(1.5f);
    // SetReward replaces the 1.5 instead of adding to it, so the sum is 2 and not 3.5. Finish then
    // adds 1, and the closed episode's total is 3.
    agent.SetReward(2.0f);
    EXPECT_FLOAT_EQ(agent.CumulativeReward(), 2.0f);
    agent.Finish(1.0f);
    EXPECT_EQ(agent.CompletedEpisodes(), 1);
    EXPECT_FLOAT_EQ(agent.CumulativeReward(), 0.0f);
    EXPECT_FLOAT_EQ(agent.TotalReward(), 3.0f);
    RunFrames(1);
    EXPECT_EQ(agent.episodes, 2);
}

TEST_F(AgentTest, AWrongNumberOfObservationsIsAnError) {
    auto& agent = SceneObject::Create("Short").AddComponent<CountingAgent>();
    agent.observationSize = 22;
    RunFrames(1);
    // The mismatch is reported as an error and not thrown, so the frame itself runs through.
    EXPECT_TRUE(TookError("Short gave 2 observations, not 22"));
}

TEST(StatisticsTest, SumsByName) {
    // The sums are shared by the whole process, so they are cleared before the test and again
    // after it.
    Statistics::Clear();
    Statistics::Add("Deaths", 1.0f);
    Statistics::Add("Deaths", 1.0f);
    Statistics::Add("Follow Reward", 0.25f);
    EXPECT_FLOAT_EQ(Statistics::Sum("Deaths"), 2.0f);
    EXPECT_FLOAT_EQ(Statistics::Sum("Follow Reward"), 0.25f);
    EXPECT_FLOAT_EQ(Statistics::Sum("nothing"), 0.0f);
    Statistics::Clear();
}

}  // namespace
