// vessa-train: makes the learned opponents' weights, without a window and on the virtual clock, by an evolution
// strategy with fixed seeds, so that the same command gives the same weights. First the stand-in for the player learns
// to drive, alone on the training courses; then the opponents learn to race beside it in the training scene: in
// training mode, their difficulties spread from 0 up so that the reaction gate acts, each candidate judged by what
// the agents' own training rewards give (a guide point reached, staying close to the player, the finish, less a
// fall). README.md says how long it takes and how to run it again.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/training/MLEnvironmentController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/CommandLine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/opponents/learned/LearnedRaceTrial.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"
#include "gameplay/opponents/learned/MLTrainingRewards.h"

namespace {

using Engine::Agents::Perceptron;
using Parameters = std::vector<float>;

constexpr int inputs = Vessa::AI::MLSphereAgentFollowRaceV1::observationCount;
constexpr int hidden = 16;
constexpr int outputs = 2;

struct Settings {
    int driveGenerations = 40;  // of the stand-in's driving, alone
    int generations = 20;       // of the opponents', beside the stand-in
    int population = 16;        // candidates a generation, in mirrored pairs
    float sigma = 0.02f;        // of the driving alone
    float besideSigma = 0.02f;  // of the racing beside the stand-in
    float rate = 0.02f;
    long seed = 1;
    int jobs = 3;
    int opponents = 4;      // in the training scene, beside the stand-in
    float seconds = 90.0f;  // of race time a race has at most
    // It learns on the training scene's races of sections 1 to 34 and is judged on the real race sections 35 to 50,
    // which it never sees.
    std::string training = "1-5,6-10,11-15,16-20,21-25,26-30,31-34";
    std::string validation = "35-39,40-44,45-50";
    std::string output = "assets/Agents/FollowRace.json";
    std::string report = "tools/train/validation.txt";
    bool trace = false;
    std::string from;
};

/// A race of the start "races0_001_v01" and the race sections "races_NNN_v02" from `first` to `last`.
struct Course {
    std::string name;
    int first = 0;
    int last = 0;

    [[nodiscard]] std::vector<int> Sections() const {
        std::vector<int> sections;
        for (int section = first; section <= last; ++section) sections.push_back(section);
        return sections;
    }
};

std::vector<Course> ParseCourses(const std::string& list) {
    std::vector<Course> courses;
    std::stringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');) {
        if (name.empty()) continue;
        Course course{name};
        const auto dash = name.find('-');
        try {
            std::size_t used = 0;
            course.first = std::stoi(name, &used);
            course.last = dash == std::string::npos ? course.first : std::stoi(name.substr(dash + 1));
            if (used != (dash == std::string::npos ? name.size() : dash)) throw std::invalid_argument(name);
        } catch (const std::logic_error&) {
            throw std::runtime_error("A course is a range of race sections like 1-5, not " + name);
        }
        if (course.first < 1 || course.last < course.first) {
            throw std::runtime_error("A course is a range of race sections like 1-5, not " + name);
        }
        courses.push_back(course);
    }
    return courses;
}

/// The start: a network that already steers towards its next guide point, along the road, and against sliding off it.
Parameters StartingWeights(long seed) {
    Perceptron network(inputs, hidden, outputs);
    Parameters p(network.ParameterCount());
    Engine::RandomGenerator noise(seed);
    for (float& value : p) value = noise.Range(-0.05f, 0.05f);
    auto weight = [&](int unit, int input) -> float& { return p[static_cast<std::size_t>(unit * inputs + input)]; };
    constexpr int toGuideX = 15;
    constexpr int toGuideZ = 17;
    constexpr int alongX = 19;
    constexpr int alongZ = 21;
    constexpr int velocityX = 2;
    constexpr int velocityZ = 4;
    weight(0, toGuideZ) = 1.5f;
    weight(0, alongZ) = 0.5f;
    weight(1, toGuideX) = 1.5f;
    weight(1, alongX) = 0.5f;
    weight(2, velocityX) = 0.1f;
    weight(3, velocityZ) = 0.1f;
    const std::size_t outputAt = static_cast<std::size_t>(inputs * hidden + hidden);
    auto out = [&](int unit, int from) -> float& {
        return p[outputAt + static_cast<std::size_t>(unit * hidden + from)];
    };
    out(0, 0) = 2.0f;
    out(1, 1) = 2.0f;
    // Against the ball's own velocity, which keeps it to about 14 m/s and holds it to the line in a bend.
    out(1, 2) = -2.2f;
    out(0, 3) = -2.2f;
    return p;
}

std::shared_ptr<Perceptron> Network(const Parameters& parameters) {
    auto network = std::make_shared<Perceptron>(inputs, hidden, outputs);
    network->SetParameters(parameters);
    return network;
}

struct Outcome {
    float reward = 0.0f;    // earned by an opponent, on average
    int finished = 0;       // opponents that crossed the finish
    float seconds = 0.0f;   // to the first finish, or the time the race had
    int falls = 0;          // of every opponent together
    float progress = 0.0f;  // alone: 0 at the start to 1 at the finish, the furthest it came
    int pathEnds = 0;       // steps an opponent's guide point lay past its path's last point
};

// A worker's log: a guide point past a path's end is counted, as a warning of the course; every other error fails the
// worker, which prints it as the terminal would.
int pathEndsLogged = 0;
int errorsLogged = 0;
// The same over every race of the run, in the parent.
int pathEndsInRun = 0;

void CountLogInWorker() {
    Engine::Log::SetSink([](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error && message == Vessa::AI::MLTrainingRewards::wrongIndexSize) {
            ++pathEndsLogged;
            return;
        }
        if (level == Engine::Log::Level::Error) ++errorsLogged;
        if (level != Engine::Log::Level::Info) {
            std::fprintf(stderr, "%s: %.*s\n", level == Engine::Log::Level::Error ? "error" : "warning",
                         static_cast<int>(message.size()), message.data());
        }
    });
}

void Trace(const Course& course, int frame, const Vessa::AI::MLSphereAgentFollowRaceV1& agent, float lowest) {
    const auto target = agent.GetVessaTarget();
    if (!target) return;
    std::fprintf(stderr,
                 "%s %.0f s: at (%.1f %.1f %.1f) guide (%.1f %.1f %.1f) lowest %.1f, reward %.1f, %d respawns\n",
                 course.name.c_str(), frame / 60.0, target->position.x, target->position.y, target->position.z,
                 agent.nextGuidePosition.x, agent.nextGuidePosition.y, agent.nextGuidePosition.z, lowest,
                 agent.TotalReward(), agent.timesFallen);
}

/// One race of the training scene on a fresh engine, so that every candidate meets the same world: the opponents drive
/// by `candidate` in training mode, the stand-in for the player by `standIn`. The race ends when the scene lays its
/// next race, which an opponent's finish brings, or when its time is up.
Outcome TrainingRace(const Parameters& candidate, const Parameters& standIn, const Course& course,
                     const Settings& settings) {
    using Vessa::AI::MLSphereAgentFollowRaceV1;
    Engine::TemporaryFolder folder;
    Engine::Runtime runtime({.name = "Vessa", .version = "2.0.0", .dataPath = folder.Path(), .seed = settings.seed});
    auto& controller =
        Engine::SceneObject::Create("Training")
            .AddComponent<Vessa::AI::MLEnvironmentController>([&](Vessa::AI::MLEnvironmentController& scene) {
                scene.UseGameCamera = false;
                scene.numLearnedAgents = settings.opponents;
                scene.randomiseLevel = false;
                scene.fromLevel = course.first;
                scene.toLevel = course.last;
            });
    runtime.Step();
    const auto model = controller.Model();
    Outcome outcome;
    if (!model) return outcome;
    const auto learner = Network(candidate);
    std::vector<MLSphereAgentFollowRaceV1*> opponents;
    for (const auto& participant : model->followAgentRaceParticipants) {
        if (auto* agent = dynamic_cast<MLSphereAgentFollowRaceV1*>(participant.Agent)) {
            agent->SetNetwork(learner);
            agent->trainingMode = true;
            opponents.push_back(agent);
        }
    }
    if (model->mockPlayerRaceParticipant) {
        if (auto* mock = dynamic_cast<MLSphereAgentFollowRaceV1*>(model->mockPlayerRaceParticipant->Agent)) {
            mock->SetNetwork(Network(standIn));
        }
    }
    // From difficulty 0 up, so that the slowest are held back by the reaction gate.
    controller.ReDistributeAgentDifficulties();
    for (int frame = 0; frame < 900 && !controller.IsRacing(); ++frame) runtime.Step();
    if (!controller.IsRacing() || opponents.empty()) return outcome;
    std::vector<float> rewardBefore;
    std::vector<int> fallsBefore;
    for (const auto* agent : opponents) {
        rewardBefore.push_back(agent->TotalReward());
        fallsBefore.push_back(agent->timesFallen);
    }
    const float startTime = Engine::Time::Now();
    const int frames = static_cast<int>(settings.seconds * Engine::Time::stepsPerSecond);
    outcome.seconds = settings.seconds;
    for (int frame = 0; frame < frames && controller.IsRacing(); ++frame) {
        runtime.Step();
        const bool someFinished =
            std::any_of(opponents.begin(), opponents.end(), [](const auto* agent) { return agent->didReachFinish; });
        if (someFinished && outcome.finished == 0) outcome.seconds = Engine::Time::Now() - startTime;
        if (settings.trace && frame % 60 == 0) {
            for (const auto* agent : opponents) Trace(course, frame, *agent, model->GetLowestYInLevel());
        }
        // Read before the scene lays its next race and puts the opponents back on its start.
        outcome.finished = 0;
        outcome.falls = 0;
        outcome.reward = 0.0f;
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            const auto* agent = opponents[i];
            outcome.finished += agent->didReachFinish ? 1 : 0;
            outcome.falls += agent->timesFallen - fallsBefore[i];
            outcome.reward += agent->TotalReward() - rewardBefore[i];
        }
    }
    outcome.reward /= static_cast<float>(opponents.size());
    return outcome;
}

/// One opponent at difficulty 1 alone on the race, the player's ball parked behind the start: whether the weights
/// drive to the finish without anybody to follow.
Outcome AloneRace(const Parameters& parameters, const Course& course, const Settings& settings) {
    Engine::TemporaryFolder folder;
    Engine::Runtime runtime({.name = "Vessa", .version = "2.0.0", .dataPath = folder.Path(), .seed = settings.seed});
    Outcome outcome;
    auto level = Vessa::AI::LearnedRaceTrial::BuildRace(course.Sections());
    if (!level) return outcome;
    bool loaded = false;
    level->OnLoaded.Add(*level, [&] { loaded = true; });
    level->Init(Math::zero, Math::identity, true);
    for (int frame = 0; frame < 600 && !loaded; ++frame) runtime.Step();
    if (!loaded) return outcome;
    level->SetEnablePhysics(true);
    level->ResetLevel();
    level->StartLevel();
    Vessa::AI::LearnedRaceTrial trial;
    if (!trial.Begin(level, Network(parameters))) return outcome;
    // The road's colliders are ready a little after the level is.
    for (int frame = 0; frame < 60; ++frame) runtime.Step();
    trial.Go();
    const int frames = static_cast<int>(settings.seconds * Engine::Time::stepsPerSecond);
    for (int frame = 0; frame < frames && !trial.AllFinished(); ++frame) {
        runtime.Step();
        trial.Track();
        if (settings.trace && frame % 60 == 0)
            Trace(course, frame, *trial.Agent(0), trial.Model()->GetLowestYInLevel());
    }
    const auto result = trial.Of(0);
    trial.End();
    outcome.finished = result.finished ? 1 : 0;
    outcome.seconds = result.seconds;
    outcome.progress = result.progress;
    outcome.falls = result.respawns;
    return outcome;
}

enum class Kind { training, alone };

struct Race {
    Kind kind = Kind::training;
    const Parameters* weights = nullptr;
    const Parameters* standIn = nullptr;
    const Course* course = nullptr;
};

/// Runs the races in as many processes at once as `jobs` allows; the answers come back in the order asked.
std::vector<Outcome> RaceAll(const std::vector<Race>& races, const Settings& settings) {
    std::vector<Outcome> outcomes(races.size());
    const std::size_t jobs = static_cast<std::size_t>(std::max(1, settings.jobs));
    struct Worker {
        pid_t pid;
        int pipe;
    };
    std::vector<Worker> workers;
    for (std::size_t job = 0; job < jobs && job < races.size(); ++job) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("Cannot start a worker");
        if (pid == 0) {
            ::close(ends[0]);
            CountLogInWorker();
            std::string answer;
            for (std::size_t i = job; i < races.size(); i += jobs) {
                const Race& race = races[i];
                const int pathEndsBefore = pathEndsLogged;
                Outcome o = race.kind == Kind::alone
                                ? AloneRace(*race.weights, *race.course, settings)
                                : TrainingRace(*race.weights, *race.standIn, *race.course, settings);
                o.pathEnds = pathEndsLogged - pathEndsBefore;
                answer += fmt::format("{} {} {} {} {} {} {}\n", i, o.reward, o.finished, o.seconds, o.falls, o.progress,
                                      o.pathEnds);
            }
            std::size_t written = 0;
            while (written < answer.size()) {
                const auto n = ::write(ends[1], answer.data() + written, answer.size() - written);
                if (n <= 0) break;
                written += static_cast<std::size_t>(n);
            }
            ::close(ends[1]);
            std::_Exit(errorsLogged == 0 ? 0 : 3);
        }
        ::close(ends[1]);
        workers.push_back({pid, ends[0]});
    }
    for (const Worker& worker : workers) {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(worker.pipe, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(worker.pipe);
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error(fmt::format("A race failed (worker status {}); its error is above", status));
        }
        std::istringstream lines(text);
        for (std::size_t i; lines >> i;) {
            Outcome& o = outcomes.at(i);
            lines >> o.reward >> o.finished >> o.seconds >> o.falls >> o.progress >> o.pathEnds;
            pathEndsInRun += o.pathEnds;
        }
    }
    return outcomes;
}

/// Each candidate's reward, on average over the courses, in the training scene beside the stand-in.
std::vector<float> Evaluate(const std::vector<Parameters>& candidates, const Parameters& standIn,
                            const std::vector<Course>& courses, const Settings& settings,
                            std::vector<Outcome>* each = nullptr) {
    std::vector<Race> races;
    for (const auto& candidate : candidates) {
        for (const auto& course : courses) races.push_back({Kind::training, &candidate, &standIn, &course});
    }
    const auto outcomes = RaceAll(races, settings);
    if (each) *each = outcomes;
    std::vector<float> fitness(candidates.size(), 0.0f);
    for (std::size_t i = 0; i < races.size(); ++i) fitness[i / courses.size()] += outcomes[i].reward;
    for (float& value : fitness) value /= static_cast<float>(courses.size());
    return fitness;
}

/// Ranks in -0.5 .. 0.5, so that one lucky race does not pull the weights alone.
/// Each candidate's driving alone: to the finish and fast, or else as far as it came.
std::vector<float> EvaluateAlone(const std::vector<Parameters>& candidates, const std::vector<Course>& courses,
                                 const Settings& settings) {
    std::vector<Race> races;
    for (const auto& candidate : candidates) {
        for (const auto& course : courses) races.push_back({Kind::alone, &candidate, &candidate, &course});
    }
    const auto outcomes = RaceAll(races, settings);
    std::vector<float> fitness(candidates.size(), 0.0f);
    for (std::size_t i = 0; i < races.size(); ++i) {
        const Outcome& o = outcomes[i];
        fitness[i / courses.size()] += o.finished ? 2.0f + (settings.seconds - o.seconds) / settings.seconds
                                                  : o.progress - 0.02f * static_cast<float>(o.falls);
    }
    for (float& value : fitness) value /= static_cast<float>(courses.size());
    return fitness;
}

std::vector<float> Ranked(const std::vector<float>& fitness) {
    std::vector<std::size_t> order(fitness.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return fitness[a] < fitness[b]; });
    std::vector<float> ranks(fitness.size());
    const float last = static_cast<float>(std::max<std::size_t>(fitness.size() - 1, 1));
    for (std::size_t r = 0; r < order.size(); ++r) ranks[order[r]] = static_cast<float>(r) / last - 0.5f;
    return ranks;
}

std::string Describe(const std::vector<Course>& courses, const std::vector<Outcome>& beside,
                     const std::vector<Outcome>& alone, const Settings& settings) {
    std::string text;
    int finishedAlone = 0;
    float reward = 0.0f;
    for (std::size_t i = 0; i < courses.size(); ++i) {
        const Outcome& b = beside[i];
        const Outcome& a = alone[i];
        finishedAlone += a.finished;
        reward += b.reward;
        text += fmt::format("  {}: beside the stand-in {:.0f} earned, {} of {} finished", courses[i].name, b.reward,
                            b.finished, settings.opponents);
        text += b.finished > 0 ? fmt::format(", the first in {:.1f} s", b.seconds) : std::string();
        text += fmt::format(", {} falls", b.falls);
        text += b.pathEnds > 0 ? fmt::format(", {} steps with the guide past a path's end", b.pathEnds) : std::string();
        text += "; alone ";
        text += a.finished ? fmt::format("finished in {:.1f} s, {} respawns\n", a.seconds, a.falls)
                           : fmt::format("{:.0f} % of the way in {:.0f} s, {} respawns\n", 100.0f * a.progress,
                                         settings.seconds, a.falls);
    }
    return fmt::format("{:.0f} earned on average, {} of {} finished alone\n",
                       reward / static_cast<float>(courses.size()), finishedAlone, courses.size()) +
           text;
}

/// The evolution strategy: mirrored normal draws around the weights, ranked by `evaluate`, and a step towards the
/// better of each pair. It gives the best weights that raced; `stage` keeps the draws of two runs apart.
Parameters Evolve(Parameters weights, int generations, int stage, float sigma, const char* what,
                  const Settings& settings,
                  const std::function<std::vector<float>(const std::vector<Parameters>&)>& evaluate) {
    const std::size_t count = weights.size();
    Parameters best = weights;
    float bestFitness = -FLT_MAX;
    const int pairs = settings.population / 2;
    for (int generation = 0; generation < generations; ++generation) {
        Engine::RandomGenerator noise(settings.seed * 1000003 + stage * 10007 + generation);
        std::vector<Parameters> directions(static_cast<std::size_t>(pairs), Parameters(count));
        for (auto& direction : directions) {
            // Normal draws by Box–Muller, from the generator that the seed and the generation fix.
            for (std::size_t i = 0; i < count; i += 2) {
                const float u = std::max(noise.Value(), 1e-7f);
                const float v = noise.Value();
                const float r = std::sqrt(-2.0f * std::log(u));
                direction[i] = r * std::cos(6.2831853f * v);
                if (i + 1 < count) direction[i + 1] = r * std::sin(6.2831853f * v);
            }
        }
        std::vector<Parameters> candidates;
        for (const auto& direction : directions) {
            for (const float sign : {1.0f, -1.0f}) {
                Parameters candidate = weights;
                for (std::size_t i = 0; i < count; ++i) candidate[i] += sign * sigma * direction[i];
                candidates.push_back(std::move(candidate));
            }
        }
        // The weights themselves race beside their candidates, so that the best of them is what is kept.
        candidates.push_back(weights);
        auto fitness = evaluate(candidates);
        candidates.pop_back();
        const float current = fitness.back();
        fitness.pop_back();
        if (current > bestFitness) {
            bestFitness = current;
            best = weights;
        }
        const auto ranks = Ranked(fitness);
        for (std::size_t i = 0; i < count; ++i) {
            float step = 0.0f;
            for (int k = 0; k < pairs; ++k) {
                step += (ranks[static_cast<std::size_t>(2 * k)] - ranks[static_cast<std::size_t>(2 * k + 1)]) *
                        directions[static_cast<std::size_t>(k)][i];
            }
            // A step along the mean of the mirrored draws, weighed by their ranks: never longer than `rate` for a
            // parameter, so that one generation can't throw away a network that already drives.
            weights[i] += settings.rate * step / static_cast<float>(pairs);
        }
        const float top = *std::max_element(fitness.begin(), fitness.end());
        const float mean = std::accumulate(fitness.begin(), fitness.end(), 0.0f) / static_cast<float>(fitness.size());
        std::printf("%s, generation %d: weights %.3f (best so far %.3f), candidates best %.3f, mean %.3f\n", what,
                    generation + 1, current, bestFitness, top, mean);
        std::fflush(stdout);
    }
    if (generations > 0) {
        // The last step has not raced yet.
        const float last = evaluate({weights}).front();
        if (last > bestFitness) best = weights;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    Engine::CommandLine commandLine("Trains the learned opponents' weights by an evolution strategy.", "2.0.0");
    auto number = [](auto& value) {
        return [&value](const std::string& text) {
            std::istringstream stream(text);
            return static_cast<bool>(stream >> value) && stream.eof();
        };
    };
    commandLine.AddOption("--drive-generations", "N", "Generations of the stand-in's driving alone (40)",
                          number(settings.driveGenerations));
    commandLine.AddOption("--generations", "N", "Generations of the opponents beside the stand-in (20)",
                          number(settings.generations));
    commandLine.AddOption("--population", "N", "Candidates a generation, an even number (16)",
                          number(settings.population));
    commandLine.AddOption("--sigma", "X", "Spread of the candidates around the weights, driving alone (0.02)",
                          number(settings.sigma));
    commandLine.AddOption("--beside-sigma", "X", "The same, beside the stand-in (0.02)", number(settings.besideSigma));
    commandLine.AddOption("--rate", "X", "Step of the weights a generation (0.02)", number(settings.rate));
    commandLine.AddOption("--seed", "N", "Seeds everything that is drawn (1)", number(settings.seed));
    commandLine.AddOption("--jobs", "N", "Races at once, each in a process of its own (3)", number(settings.jobs));
    commandLine.AddOption("--opponents", "N", "Opponents beside the stand-in for the player (4)",
                          number(settings.opponents));
    commandLine.AddOption("--seconds", "S", "Race time that a race has at most (90)", number(settings.seconds));
    commandLine.AddOption("--train", "COURSES",
                          "The ranges of race sections it learns on, separated by commas (1-5,6-10,...,31-34)",
                          settings.training);
    commandLine.AddOption("--validate", "COURSES", "The ranges it is judged on (35-39,40-44,45-50)",
                          settings.validation);
    commandLine.AddOption("--out", "FILE", "Where the weights go (assets/Agents/FollowRace.json)", settings.output);
    commandLine.AddOption("--report", "FILE", "Where the validation report goes (tools/train/validation.txt)",
                          settings.report);
    commandLine.AddOption("--from", "FILE", "Starts from these weights, not from the built-in start", settings.from);
    commandLine.AddFlag("--trace", "Prints where the first opponent is, every second", settings.trace);
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
    if (settings.population < 2 || settings.population % 2 != 0) {
        std::fprintf(stderr, "--population must be an even number of at least 2\n");
        return EXIT_FAILURE;
    }
    if (settings.opponents < 1 || settings.opponents > 8) {
        std::fprintf(stderr, "--opponents must be 1 to 8\n");
        return EXIT_FAILURE;
    }

    try {
        const auto training = ParseCourses(settings.training);
        const auto validation = ParseCourses(settings.validation);
        if (training.empty()) throw std::runtime_error("There is no course to train on");
        Parameters weights = StartingWeights(settings.seed);
        if (!settings.from.empty()) {
            std::ifstream file(settings.from);
            const std::string content{std::istreambuf_iterator<char>(file), {}};
            if (content.empty()) throw std::runtime_error("Cannot read " + settings.from);
            const auto start = Perceptron::FromJson(Engine::Json::Parse(content, settings.from));
            if (start->Inputs() != inputs || start->Hidden() != hidden || start->Outputs() != outputs) {
                throw std::runtime_error(settings.from + ": the network is not 22-16-2");
            }
            weights = start->Parameters();
        }
        const auto write = [&](const Parameters& parameters) {
            std::ofstream(settings.output) << "// Made by vessa-train; README.md says how to make it again.\n"
                                           << Network(parameters)->ToJson().Dump(0) << "\n";
        };
        // The race's template names the weights, so that there must be some before the first race.
        if (!std::ifstream(settings.output)) write(weights);
        // First the stand-in for the player learns to drive alone, from the built-in start; then the opponents
        // learn, from its weights, to race beside it.
        const Parameters standIn = Evolve(
            weights, settings.driveGenerations, 0, settings.sigma, "driving alone", settings,
            [&](const std::vector<Parameters>& candidates) { return EvaluateAlone(candidates, training, settings); });
        weights = Evolve(standIn, settings.generations, 1, settings.besideSigma, "beside the stand-in", settings,
                         [&](const std::vector<Parameters>& candidates) {
                             return Evaluate(candidates, standIn, training, settings);
                         });
        write(weights);
        std::string report = fmt::format(
            "vessa-train --drive-generations {} --generations {} --population {} --sigma {} --beside-sigma {} "
            "--rate {} --seed {} --opponents {} --seconds {}\n"
            "Beside the stand-in: {} opponents in training mode, difficulties from 0 up, the reaction gate on; what "
            "one earns by the training rewards.\n"
            "Alone: one opponent at difficulty 1, the player parked behind the start.\n",
            settings.driveGenerations, settings.generations, settings.population, settings.sigma, settings.besideSigma,
            settings.rate, settings.seed, settings.opponents, settings.seconds, settings.opponents);
        for (const auto& [name, courses] : {std::pair{"training", &training}, std::pair{"validation", &validation}}) {
            if (courses->empty()) continue;
            std::vector<Race> races;
            for (const auto& course : *courses) races.push_back({Kind::training, &weights, &standIn, &course});
            for (const auto& course : *courses) races.push_back({Kind::alone, &weights, &weights, &course});
            const auto outcomes = RaceAll(races, settings);
            const auto middle = outcomes.begin() + static_cast<std::ptrdiff_t>(courses->size());
            report += fmt::format("{}: ", name) +
                      Describe(*courses, {outcomes.begin(), middle}, {middle, outcomes.end()}, settings);
        }
        if (pathEndsInRun > 0) {
            report += fmt::format("{} steps of the whole run had an opponent's guide point past its path's end\n",
                                  pathEndsInRun);
        }
        std::ofstream(settings.report) << report;
        std::fputs(report.c_str(), stdout);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vessa-train: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
