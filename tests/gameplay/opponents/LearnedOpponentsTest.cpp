#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "engine/agents/Agent.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/opponents/AIInputProcessorML.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/LearnedRaceTrial.h"
#include "gameplay/opponents/learned/ListExtensionMethods.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLLevelDataProvider.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRace.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"
#include "gameplay/opponents/learned/MLTrainingRewards.h"
#include "support/CourseTest.h"

namespace Vessa::AI {
namespace {

TEST(LearnedOpponentInputTest, ActionsBecomeAWorldForceThatLeansWithTheSlope) {
    const struct {
        float forward, right, headingY;
        Vector3 expected;
    } cases[] = {
        {1.0f, 0.0f, 0.0f, {0.0f, 0.0f, 200.0f}},     // flat ground
        {0.5f, 0.0f, 0.6f, {0.0f, 50.0f, 100.0f}},    // climbing: the lean is held to the squared action length
        {0.0f, 1.0f, -0.3f, {200.0f, -60.0f, 0.0f}},  // downhill
        {0.0f, 0.0f, 0.6f, {0.0f, 0.0f, 0.0f}},       // nothing pushes
    };
    for (const auto& c : cases) {
        AIInputProcessorML processor;
        Shared::VessaTarget target;
        target.heading = {0.0f, c.headingY, 1.0f};
        processor.vessaTargetSelf = Engine::Ref<Shared::VessaTarget>(&target);
        // Only the last decision before the ball's step counts.
        processor.ReceiveControl(-1.0f, -1.0f);
        processor.ReceiveControl(c.forward, c.right);
        EXPECT_THAT(processor.ConsumeVessaInput(), IsNear(c.expected, 1e-4f)) << c.forward << " " << c.right;
    }
    EXPECT_FLOAT_EQ(AIInputProcessorML::GetForceAttenuator(0.0f), 1.0f);
    EXPECT_NEAR(AIInputProcessorML::GetForceAttenuator(0.5f), 1.0f - std::tan(0.5f * 23.187023f / 15.0f) / 40.0f,
                1e-6f);
    EXPECT_NEAR(AIInputProcessorML::GetForceAttenuator(1.0f), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(AIInputProcessorML::GetForceAttenuator(2.0f), AIInputProcessorML::GetForceAttenuator(1.0f));
    EXPECT_FLOAT_EQ(AIInputProcessorML::GetForceAttenuator(-3.0f), 1.0f);
}

TEST(ShuffleTest, TwoElementsSwapOnlyWhenTheDrawIsTheFirst) {
    std::vector<int> none;
    std::vector<int> one{7};
    std::mt19937 rng(3);
    const auto before = rng;
    ListExtensionMethods::Shuffle(none, rng);
    ListExtensionMethods::Shuffle(one, rng);
    EXPECT_EQ(rng, before);  // nothing drawn
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    ListExtensionMethods::Shuffle(list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

class LearnedOpponentsTest : public CourseTest {
protected:
    /// The race's model with `count` opponents, as the races make them.
    Engine::Ref<MLEnvironmentModel> ModelWith(int count) {
        auto model = ResourceHandler::LoadMLEnvironmentModel();
        model->Init(MLEnvironmentModel::AgentVersion::v1);
        for (int i = 0; i < count; ++i) {
            MLSphereAgentInterface* agent = nullptr;
            model->AddFollowAgent(1.0f, agent, 1.0f, {});
            agents.push_back(dynamic_cast<MLSphereAgentFollowRaceV1*>(agent));
        }
        return model;
    }

    std::vector<MLSphereAgentFollowRaceV1*> agents;
};

TEST_F(LearnedOpponentsTest, TheCommittedWeightsAre22By16By2AndEveryOpponentDrivesByThem) {
    const auto model = ModelWith(2);
    ASSERT_TRUE(model->network);
    EXPECT_EQ(model->network->Inputs(), 22);
    EXPECT_EQ(model->network->Hidden(), 16);
    EXPECT_EQ(model->network->Outputs(), 2);
    for (const auto* agent : agents) {
        ASSERT_TRUE(agent);
        EXPECT_EQ(agent->network, model->network);
        EXPECT_TRUE(agent->isFollowingPlayer);
        EXPECT_TRUE(agent->humanlikeBehaviour);
    }
}

TEST_F(LearnedOpponentsTest, DifficultiesSpreadByTheRingsAndThePlayersAverage) {
    const auto model = ModelWith(8);
    const struct {
        float movingAverage;
        int rings;
        float first, last;
    } cases[] = {
        {1.0f, 4, 0.9f + 0.1f / 64.0f, 1.0f},  // a winner with every ring meets strong opponents only
        {5.0f, 0, 0.0f, 0.0f},                 // without rings every opponent is at 0
        {10.0f, 2, 0.5f / 64.0f, 0.5f},        // the worst average leaves the minimum at 0
    };
    for (const auto& c : cases) {
        model->ReBalanceAgentDifficultiesOnStart(c.movingAverage, c.rings);
        EXPECT_NEAR(agents.front()->agentDifficulty01, c.first, 1e-5f) << c.movingAverage << " " << c.rings;
        EXPECT_NEAR(agents.back()->agentDifficulty01, c.last, 1e-5f) << c.movingAverage << " " << c.rings;
    }
    model->ReDistributeAgentDifficulties();
    EXPECT_FLOAT_EQ(agents[0]->agentDifficulty01, 0.0f);
    EXPECT_FLOAT_EQ(agents[4]->agentDifficulty01, 0.5f);
}

TEST_F(LearnedOpponentsTest, TwoOfThreeOpponentsFarAheadAreMadeToDriftOff) {
    const auto model = ModelWith(4);
    const float ahead[] = {60.0f, 80.0f, 55.0f, 10.0f};
    for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->zDistanceToPlayer = ahead[i];
    model->lastTimeEvaluated = -100.0f;
    model->ReEvaluateAgentDifficultiesBasedOnPlayerDistance();
    EXPECT_TRUE(agents[0]->shouldFall);
    EXPECT_TRUE(agents[1]->shouldFall);
    EXPECT_FALSE(agents[2]->shouldFall);
    EXPECT_FALSE(agents[3]->shouldFall);
    // The marked ones no longer count: one unmarked far agent is too few.
    model->lastTimeEvaluated = -100.0f;
    model->ReEvaluateAgentDifficultiesBasedOnPlayerDistance();
    EXPECT_FALSE(agents[2]->shouldFall);
}

TEST_F(LearnedOpponentsTest, ASlowedOpponentReactsLateAndOnlyItsForwardPushIsScaled) {
    ModelWith(1);
    MLSphereAgentFollowRaceV1& agent = *agents.front();
    auto processor = agent.GetInputProcessor();
    // Its own steps stay out of it: only the decisions below reach the ball.
    agent.Object().SetActive(false);
    agent.isResetting = false;
    agent.humanLikeSpeedScale01 = 0.12f;  // difficulty 0, 10 m ahead, the slowest tier
    agent.playerDistanceSpeedScale01 = 1.0f;
    agent.timeOnLastGesture = -100.0f;
    agent.crazyDuration = 1e9f;
    agent.choseToGoCrazyTimeLastEvaluated = Engine::Time::UnscaledNow();
    const Engine::Agents::ActionBuffer push{{1.0f, 0.5f}};
    agent.OnActionReceived(push);
    EXPECT_THAT(processor->ConsumeVessaInput(), IsNear(Vector3(100.0f, 0.0f, 112.0f), 1e-3f));
    // The gate is 0.88: for 0.616 s every decision is dropped.
    RunSeconds(0.5f);
    agent.OnActionReceived(push);
    EXPECT_THAT(processor->ConsumeVessaInput(), IsNear(Math::zero, 1e-6f));
    RunSeconds(0.2f);
    agent.OnActionReceived(push);
    EXPECT_GT(Math::SqrLength(processor->ConsumeVessaInput()), 0.0f);
}

/// Keeps what the agent saw at its last decision, and steers nowhere.
class SeenObservations final : public Engine::Agents::Policy {
public:
    void Decide(Engine::Agents::Agent&, std::span<const float> observations,
                Engine::Agents::ActionBuffer& /*actions*/) override {
        seen.assign(observations.begin(), observations.end());
    }
    std::vector<float> seen;
};

TEST_F(LearnedOpponentsTest, TheNetworkSeesItsTwentyTwoNumbersInTheirOrder) {
    auto model = ModelWith(1);
    MLSphereAgentFollowRaceV1& agent = *agents.front();
    // A straight line along +z with a point every 2 m; the one at 6 m is in the air.
    auto line = std::make_shared<PointsPath>();
    for (int i = 0; i < 20; ++i) {
        line->points.emplace_back(0.0f, 0.5f, 2.0f * static_cast<float>(i));
        line->isOnGround.push_back(i != 3);
    }
    line->pointsStep = 2.0f;
    model->SetCameraPaths({line});
    model->SetLowestYInLevel(-100.0f);
    PhysicalOpponent& player = PhysicalOpponent::Create("Player");
    player.SetActive(false);
    model->AddRealPlayer(Engine::Ref<Shared::VessaTarget>(&player.Target()));
    agent.SetStartSpawnPoint({{0.3f, 0.5f, 3.1f}, Math::identity});
    agent.OnEnvironmentReady();
    const auto policy = std::make_shared<SeenObservations>();
    agent.SetPolicy(policy);

    // The balls stand still, their physics off: only the numbers set here reach the agent.
    player.Target().position = {1.0f, 0.5f, 1.1f};
    Shared::VessaTarget& ball = *agent.GetVessaTarget();
    ball.position = {0.3f, 0.5f, 3.1f};
    ball.velocity = {0.5f, -1.0f, 12.0f};
    ball.velocityMagnitude = 12.0f;
    ball.angularVelocity = {4.0f, 0.25f, -0.5f};
    ball.isJumping = true;
    ball.rotation = Quaternion(1.0f, 2.0f, -2.0f, 4.0f);  // w x y z, of length 5: it is seen normalised
    ball.heading = {0.6f, 0.0f, 0.8f};
    ball.stateAir = Shared::VessaTarget::StatesAir::GROUND;
    RunFrames(1);

    ASSERT_EQ(policy->seen.size(), 22u);
    const Vector3 toGuide = Math::Normalized(Vector3(-0.3f, 0.0f, 2.9f));  // to the point at 6 m, in the air
    const std::vector<float> expected = {
        1.0f - 4.49f / 40.0f,  // close to the player, 2.1 m away
        12.0f / 30.0f,         // speed of the limit
        0.5f,
        -1.0f,
        12.0f,  // velocity
        4.0f,
        0.25f,
        -0.5f,         // angular velocity
        1.0f,          // jumping
        2.0f / 25.0f,  // 2 m ahead of the player
        0.4f,
        -0.4f,
        0.8f,
        0.2f,  // rotation x y z w
        0.0f,  // the guide point is in the air
        toGuide.x,
        toGuide.y,
        toGuide.z,                                      // towards it
        Math::dot(Vector3(0.6f, 0.0f, 0.8f), toGuide),  // heading along it
        agent.nextGuideDirection.x,
        agent.nextGuideDirection.y,
        agent.nextGuideDirection.z,
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(policy->seen[i], expected[i], 1e-4f) << "number " << i + 1;
    EXPECT_THAT(agent.nextGuideDirection, IsNear(Math::forward, 1e-4f));

    // Without a guide point it sees nothing but zeros.
    model->SetCameraPaths({});
    RunFrames(1);
    EXPECT_EQ(policy->seen, std::vector<float>(22, 0.0f));
}

TEST_F(LearnedOpponentsTest, TheStandInsGuidePointIsTheNextPlayerPointAndIsLogged) {
    auto model = ModelWith(0);
    auto line = std::make_shared<PointsPath>();
    for (int i = 0; i < 5; ++i) {
        line->points.emplace_back(0.0f, 0.5f, 2.0f * static_cast<float>(i));
        line->isOnGround.push_back(true);
    }
    line->pointsStep = 2.0f;
    model->SetCameraPaths({line});
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Info && text.starts_with("nextPlayerPosition:")) lines.emplace_back(text);
    });
    Vector3 position, direction;
    bool isOnGround = false;
    int pathIndex = -1, pointIndex = -1;
    // An opponent's question leaves the player's point alone; the stand-in's moves it on, and says where.
    model->GetNextPointPositionAndDirection({0.0f, 0.5f, 2.2f}, position, direction, isOnGround, pathIndex, pointIndex,
                                            true);
    EXPECT_TRUE(lines.empty());
    model->GetNextPointPositionAndDirection({0.0f, 0.5f, 4.1f}, position, direction, isOnGround, pathIndex, pointIndex,
                                            false);
    Engine::Log::SetSink({});
    EXPECT_EQ(pointIndex, 2);
    EXPECT_EQ(model->GetNextPlayerIndex(), INT_MIN);  // no player yet: nobody to follow
    EXPECT_EQ(lines, std::vector<std::string>{"nextPlayerPosition:(0.00, 0.50, 6.00)"});
}

TEST_F(LearnedOpponentsTest, TheStartGridFillsRowsAcrossTheStartWhenAskedInARow) {
    Level& level = MakeCourse("seam 12 | road 30 width=12");
    ASSERT_TRUE(StartCourse(level));
    MLLevelDataProvider provider{Engine::Ref<Level>(&level)};
    const OrientedPoint start = level.GetStartSpawnPoint(Space::World);
    const Vector3 places[] = {{-4.8f, 0.0f, 0.0f}, {-3.6f, 0.0f, 0.0f}, {-2.4f, 0.0f, 0.0f}};
    for (const Vector3& place : places) {
        EXPECT_THAT(provider.GetSpawnPointByIndex(0, Space::World).position,
                    IsNear(start.TransformPoint(place), 1e-4f));
    }
    EXPECT_THAT(provider.GetStartLocationForCompositeLevel(13).position,
                IsNear(start.TransformPoint({-1.2f, 0.0f, -1.2f}), 1e-4f));
    // After a pause the start itself, and the count begins again.
    RunSeconds(1.1f);
    EXPECT_THAT(provider.GetSpawnPointByIndex(0, Space::World).position, IsNear(start.position, 1e-4f));
    EXPECT_THAT(provider.GetSpawnPointByIndex(0, Space::World).position,
                IsNear(start.TransformPoint(places[0]), 1e-4f));
    // Nothing lies behind a z before every spawnpoint.
    EXPECT_TRUE(provider.GetSpawnpointClosesteToZ(-1000.0f, Space::Self).IsNone());
    provider.ReleaseReferences();
    EXPECT_TRUE(provider.GetSpawnPointByIndex(0, Space::World).IsNone());
}

TEST_F(LearnedOpponentsTest, FallenOpponentsComeBackWhereTheyShould) {
    auto model = ResourceHandler::LoadMLEnvironmentModel();
    model->Init(MLEnvironmentModel::AgentVersion::old);
    MLSphereAgentInterface* agent = nullptr;
    model->AddFollowAgent(0.5f, agent, 0.0f, {});
    auto* earlier = dynamic_cast<MLSphereAgentFollowRace*>(agent);
    ASSERT_TRUE(earlier);
    model->SetCameraPaths({});
    model->SetLowestYInLevel(0.0f);
    const OrientedPoint place({3.0f, 0.5f, 20.0f}, Math::identity);
    earlier->SetStartSpawnPoint(place);
    earlier->OnEnvironmentReady();
    model->ActivateAgents(true);
    // The earlier opponent, dropped below the course, is back on its place within a step instead of falling for ever.
    earlier->GetPhysicalOpponent()->SetToPositionAndOrientation({{3.0f, -5.0f, 40.0f}, Math::identity});
    RunFrames(3);
    EXPECT_THAT(earlier->GetVessaTarget()->position, IsNear(place.position, 0.2f));

    // A current opponent far behind the player with no spawnpoint behind it keeps its own place.
    ModelWith(1);
    MLSphereAgentFollowRaceV1& current = *agents.front();
    current.ignorePlayerCameraOnRespawn = true;
    current.currentSpawnPoint = place;
    current.currentPlayerSpawnpoint = place;
    current.zDistanceToPlayer = -80.0f;
    current.Respawn();
    EXPECT_THAT(current.GetVessaTarget()->spawnPoint.position, IsNear(place.position, 1e-4f));
}

TEST_F(LearnedOpponentsTest, TheMockPlayersResetLeavesItsPlannedFallToCome) {
    auto model = ResourceHandler::LoadMLEnvironmentModel();
    model->Init(MLEnvironmentModel::AgentVersion::v1);
    model->SetCameraPaths({});
    model->SetLervelZLength(100.0f);
    model->AddMockPlayerAgent({});
    auto* mock = dynamic_cast<MLSphereAgentFollowRaceV1*>(model->mockPlayerRaceParticipant->Agent);
    ASSERT_TRUE(mock);
    mock->mockAgentFallChance = 1.0f;
    mock->Reset();
    EXPECT_EQ(mock->timesFallen, 0);
    EXPECT_EQ(mock->timesToFall, 1);
    EXPECT_LE(mock->zToFall, 100.0f);
    // Never a planned fall when the chance is 0.
    mock->mockAgentFallChance = 0.0f;
    mock->Reset();
    EXPECT_EQ(mock->zToFall, FLT_MAX);
}

/// What training pays: a path point's share falls by a third at each counted visit, staying on a point counts once, a
/// point past a path's end pays nothing and says so, and a fall costs by the lead over the player while following it.
TEST_F(LearnedOpponentsTest, TrainingPaysByTheGuidesVisitsAndTheFallsLead) {
    GuideScoreMap map{{0, 0}};
    int lastPath = 0;
    int lastPoint = -1;
    const float shares[] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f, 0.0f};
    for (const float share : shares) {
        EXPECT_NEAR(MLTrainingRewards::ScoreForGuideIndex01(map, 3, 0, 0), share, 1e-6f);
        for (int step = 0; step < 4; ++step) MLTrainingRewards::IncreaseGuideScore(map, lastPath, lastPoint, 0, 0);
        MLTrainingRewards::IncreaseGuideScore(map, lastPath, lastPoint, 0, 1);
    }
    EXPECT_EQ(map[0][0], 5);
    EXPECT_EQ(map[0][1], 5);
    for (const int point : {INT_MAX, -1, 2}) {
        EXPECT_EQ(MLTrainingRewards::ScoreForGuideIndex01(map, 3, 0, point), 0.0f) << point;
        EXPECT_TRUE(TookError("Wrong index size")) << point;
        MLTrainingRewards::IncreaseGuideScore(map, lastPath, lastPoint, 0, point);
    }
    EXPECT_EQ(map, (GuideScoreMap{{5, 5}}));

    // Rolling straight at a guide point 2 m away by 0.5 m pays 0.25 x 0.6 of the point's share; away from it, as much
    // off.
    EXPECT_NEAR(MLTrainingRewards::GuideReward({0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 2.0f}, 0.5f), 0.075f, 1e-6f);
    EXPECT_NEAR(MLTrainingRewards::GuideReward({0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 2.0f}, 1.0f), -0.15f, 1e-6f);

    ModelWith(1);
    Engine::Agents::Agent& agent = *agents.front();
    const struct {
        bool following;
        float ahead, penalty, aheadCount;
    } falls[] = {{true, 0.0f, -3.0f, 0.0f}, {true, -10.0f, -3.0f, 0.0f}, {true, 12.5f, -1.5f, 1.0f},
                 {true, 30.0f, 0.0f, 1.0f}, {false, 30.0f, -2.0f, 0.0f}, {false, -10.0f, -2.0f, 0.0f}};
    for (const auto& fall : falls) {
        Engine::Agents::Statistics::Clear();
        const float before = agent.CumulativeReward();
        EXPECT_FLOAT_EQ(MLTrainingRewards::PayFall(agent, fall.following, fall.ahead, false), fall.penalty);
        EXPECT_NEAR(agent.CumulativeReward() - before, fall.penalty, 1e-5f);
        EXPECT_FLOAT_EQ(Engine::Agents::Statistics::Sum("Death Penalty sum"), fall.penalty);
        EXPECT_FLOAT_EQ(Engine::Agents::Statistics::Sum("Ahead Of Player on fall"), fall.aheadCount);
        EXPECT_FLOAT_EQ(Engine::Agents::Statistics::Sum("Deaths"), fall.following ? 0.0f : 1.0f);
        if (fall.following) {
            EXPECT_FLOAT_EQ(Engine::Agents::Statistics::Sum("Behind Player On fall"), 1.0f - fall.aheadCount);
            EXPECT_FLOAT_EQ(Engine::Agents::Statistics::Sum("Death position relative to player 0-1"),
                            std::clamp(fall.ahead / 25.0f, -1.0f, 1.0f));
        }
    }
}

/// The earlier opponent in training counts its visits of the guide points, records what it is paid for following
/// the player, and pays a fall far ahead of the player nothing.
TEST_F(LearnedOpponentsTest, TheEarlierOpponentInTrainingCountsItsGuidesAndPaysItsFallByItsLead) {
    auto model = ResourceHandler::LoadMLEnvironmentModel();
    model->Init(MLEnvironmentModel::AgentVersion::old);
    MLSphereAgentInterface* agent = nullptr;
    model->AddFollowAgent(0.5f, agent, 0.0f, {});
    auto* earlier = dynamic_cast<MLSphereAgentFollowRace*>(agent);
    ASSERT_TRUE(earlier);
    earlier->trainingMode = true;
    auto path = std::make_shared<PointsPath>();
    for (int i = 0; i <= 20; ++i) {
        path->points.emplace_back(0.0f, 0.5f, 20.0f + 2.0f * static_cast<float>(i));
        path->isOnGround.push_back(true);
    }
    model->SetCameraPaths({path});
    model->SetLowestYInLevel(0.0f);
    // It stands 30 m ahead of the player, who is at the origin, then drops below the course.
    const OrientedPoint place({0.0f, 0.5f, 30.0f}, Math::identity);
    earlier->SetStartSpawnPoint(place);
    model->ActivateAgents(true);
    // A training episode begins by asking for a new race; here the race stays as it is, ready at once.
    RunFrames(1);
    earlier->OnEnvironmentReady();
    Engine::Agents::Statistics::Clear();
    RunFrames(5);
    earlier->GetPhysicalOpponent()->SetToPositionAndOrientation({{0.0f, -5.0f, 30.0f}, Math::identity});
    RunFrames(3);
    ASSERT_TRUE(Engine::Agents::Statistics::All().contains("Death Penalty sum"));
    EXPECT_EQ(Engine::Agents::Statistics::Sum("Death Penalty sum"), 0.0f);
    EXPECT_EQ(Engine::Agents::Statistics::Sum("Ahead Of Player on fall"), 1.0f);
    EXPECT_TRUE(Engine::Agents::Statistics::All().contains("Follow Reward"));
    ASSERT_EQ(earlier->guideScoreMap.size(), 1u);
    EXPECT_EQ(std::accumulate(earlier->guideScoreMap[0].begin(), earlier->guideScoreMap[0].end(), 0), 1);
}

/// One opponent at difficulty 1, with the player parked behind the start, finishes the race of each group of race
/// sections, in the order the trainer learned them and in others.
class LearnedOpponentFinishTest : public CourseTest, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(LearnedOpponentFinishTest, OneOpponentAtFullDifficultyFinishes) {
    auto level = LearnedRaceTrial::BuildRace(GetParam());
    ASSERT_TRUE(level);
    ASSERT_TRUE(StartCourse(*level));
    RunSeconds(1.0f);
    LearnedRaceTrial trial;
    ASSERT_TRUE(trial.Begin(level, nullptr));
    ASSERT_TRUE(trial.Agent(0)->network);
    trial.Go();
    EXPECT_TRUE(RunUntil(
        [&] {
            trial.Track();
            return trial.AllFinished();
        },
        90.0f))
        << "came " << 100.0f * trial.Of(0).progress << " % of the way";
    EXPECT_EQ(trial.Of(0).respawns, 0);
    trial.End();
}

INSTANTIATE_TEST_SUITE_P(RaceGroups, LearnedOpponentFinishTest,
                         testing::Values(std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{6, 7, 8, 9, 10},
                                         std::vector<int>{11, 12, 13, 14, 15}, std::vector<int>{16, 17, 18, 19, 20},
                                         std::vector<int>{21, 22, 23, 24, 25}, std::vector<int>{26, 27, 28, 29, 30},
                                         std::vector<int>{31, 32, 33, 34, 35}, std::vector<int>{36, 37, 38, 39, 40},
                                         std::vector<int>{41, 42, 43, 44, 45}, std::vector<int>{46, 47, 48, 49, 50},
                                         std::vector<int>{5, 4, 3, 2, 1}, std::vector<int>{20, 12, 7, 46, 33}));

}  // namespace
}  // namespace Vessa::AI
