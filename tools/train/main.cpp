// vessa-train: improves the learned opponents' weights. Without a window and on the virtual clock, each candidate
// drives races of one opponent at difficulty 1, the reaction gate on, with the player parked behind the start; an
// evolution strategy with fixed seeds moves the weights towards the candidates that came furthest and fastest. The same
// command gives the same weights. README.md says how long it takes and how to run it again.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/CommandLine.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/opponents/learned/LearnedRaceTrial.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"

namespace {

using Engine::Agents::Perceptron;
using Parameters = std::vector<float>;

constexpr int inputs = Vessa::AI::MLSphereAgentFollowRaceV1::observationCount;
constexpr int hidden = 16;
constexpr int outputs = 2;

struct Settings {
    int generations = 40;
    int population = 16;  // candidates a generation, in mirrored pairs
    float sigma = 0.02f;
    float rate = 0.02f;
    long seed = 1;
    int jobs = 4;
    float seconds = 90.0f;  // of race time a candidate has for a course
    // It learns on sections 1 to 34, in groups of five and in a mixed order, and is judged on 35 to 50, which it never
    // sees.
    std::string training =
        "sections:1-2-3-4-5,sections:6-7-8-9-10,sections:11-12-13-14-15,sections:16-17-18-19-20,"
        "sections:21-22-23-24-25,sections:26-27-28-29-30,sections:31-32-33-34,sections:3-19-27-9-33";
    std::string validation = "sections:35-36-37-38-39,sections:40-41-42-43-44,sections:45-46-47-48-49-50";
    std::string output = "assets/Agents/FollowRace.json";
    std::string report = "tools/train/validation.txt";
    bool trace = false;
    std::string from;
};

/// A course: "race_001_v01" is level 1, version 1, prefix "race"; "sections:3-1-7" is the tournament's race of the
/// start and the race sections 3, 1 and 7.
struct Course {
    std::string name;
    std::string prefix;
    int id = 0;
    int version = 0;
    std::vector<int> sections;
};

std::vector<Course> ParseCourses(const std::string& list) {
    std::vector<Course> courses;
    std::stringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');) {
        if (name.empty()) continue;
        Course course{name};
        if (name.starts_with("sections:")) {
            std::stringstream numbers(name.substr(9));
            for (std::string number; std::getline(numbers, number, '-');) course.sections.push_back(std::stoi(number));
            if (course.sections.empty()) throw std::runtime_error("No sections in " + name);
            courses.push_back(course);
            continue;
        }
        const auto versionAt = name.rfind("_v");
        const auto idAt = name.rfind('_', versionAt - 1);
        if (versionAt == std::string::npos || idAt == std::string::npos) {
            throw std::runtime_error("A course is named like race_001_v01, not " + name);
        }
        course.prefix = name.substr(0, idAt);
        course.id = std::stoi(name.substr(idAt + 1, versionAt - idAt - 1));
        course.version = std::stoi(name.substr(versionAt + 2));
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
    bool finished = false;
    float seconds = 0.0f;
    float progress = 0.0f;
    int respawns = 0;
};

/// One race on a fresh engine, so that every candidate meets the same world.
Outcome Race(const Parameters& parameters, const Course& course, const Settings& settings) {
    Engine::TemporaryFolder folder;
    Engine::Runtime runtime({.name = "Vessa", .version = "2.0.0", .dataPath = folder.Path(), .seed = settings.seed});
    Outcome outcome;
    auto level = course.sections.empty() ? ResourceHandler::LoadLevel(course.id, course.version, course.prefix)
                                         : Vessa::AI::LearnedRaceTrial::BuildRace(course.sections);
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
        if (settings.trace && frame % 60 == 0) {
            const auto* agent = trial.Agent(0);
            const auto target = agent->GetVessaTarget();
            std::fprintf(stderr, "%s %.0f s: at (%.1f %.1f %.1f) guide (%.1f %.1f %.1f) lowest %.1f, %d respawns\n",
                         course.name.c_str(), frame / 60.0, target->position.x, target->position.y, target->position.z,
                         agent->nextGuidePosition.x, agent->nextGuidePosition.y, agent->nextGuidePosition.z,
                         trial.Model()->GetLowestYInLevel(), agent->timesFallen - 1);
        }
    }
    const auto result = trial.Of(0);
    trial.End();
    return {result.finished, result.seconds, result.progress, result.respawns};
}

float Fitness(const Outcome& outcome, const Settings& settings) {
    if (outcome.finished) return 2.0f + (settings.seconds - outcome.seconds) / settings.seconds;
    return outcome.progress - 0.02f * static_cast<float>(outcome.respawns);
}

/// Runs the races in as many processes at once as `jobs` allows; the answers come back in the order asked.
std::vector<Outcome> RaceAll(const std::vector<std::pair<const Parameters*, const Course*>>& races,
                             const Settings& settings) {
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
            std::string answer;
            for (std::size_t i = job; i < races.size(); i += jobs) {
                const Outcome o = Race(*races[i].first, *races[i].second, settings);
                answer += fmt::format("{} {} {} {} {}\n", i, o.finished ? 1 : 0, o.seconds, o.progress, o.respawns);
            }
            std::size_t written = 0;
            while (written < answer.size()) {
                const auto n = ::write(ends[1], answer.data() + written, answer.size() - written);
                if (n <= 0) break;
                written += static_cast<std::size_t>(n);
            }
            ::close(ends[1]);
            std::_Exit(Engine::Log::ErrorCount() == 0 ? 0 : 3);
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
            int finished = 0;
            Outcome& o = outcomes.at(i);
            lines >> finished >> o.seconds >> o.progress >> o.respawns;
            o.finished = finished != 0;
        }
    }
    return outcomes;
}

std::vector<float> Evaluate(const std::vector<Parameters>& candidates, const std::vector<Course>& courses,
                            const Settings& settings, std::vector<Outcome>* each = nullptr) {
    std::vector<std::pair<const Parameters*, const Course*>> races;
    for (const auto& candidate : candidates) {
        for (const auto& course : courses) races.emplace_back(&candidate, &course);
    }
    const auto outcomes = RaceAll(races, settings);
    if (each) *each = outcomes;
    std::vector<float> fitness(candidates.size(), 0.0f);
    for (std::size_t i = 0; i < races.size(); ++i) fitness[i / courses.size()] += Fitness(outcomes[i], settings);
    for (float& value : fitness) value /= static_cast<float>(courses.size());
    return fitness;
}

/// Ranks in -0.5 .. 0.5, so that one lucky race does not pull the weights alone.
std::vector<float> Ranked(const std::vector<float>& fitness) {
    std::vector<std::size_t> order(fitness.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return fitness[a] < fitness[b]; });
    std::vector<float> ranks(fitness.size());
    const float last = static_cast<float>(std::max<std::size_t>(fitness.size() - 1, 1));
    for (std::size_t r = 0; r < order.size(); ++r) ranks[order[r]] = static_cast<float>(r) / last - 0.5f;
    return ranks;
}

std::string Describe(const std::vector<Course>& courses, const std::vector<Outcome>& outcomes,
                     const Settings& settings) {
    std::string text;
    int finished = 0;
    for (std::size_t i = 0; i < courses.size(); ++i) {
        const Outcome& o = outcomes[i];
        finished += o.finished ? 1 : 0;
        text += o.finished
                    ? fmt::format("  {}: finished in {:.1f} s, {} respawns\n", courses[i].name, o.seconds, o.respawns)
                    : fmt::format("  {}: {:.0f} % of the way in {:.0f} s, {} respawns\n", courses[i].name,
                                  100.0f * o.progress, settings.seconds, o.respawns);
    }
    return fmt::format("{} of {} finished\n", finished, courses.size()) + text;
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
    commandLine.AddOption("--generations", "N", "Generations (40)", number(settings.generations));
    commandLine.AddOption("--population", "N", "Candidates a generation, an even number (16)",
                          number(settings.population));
    commandLine.AddOption("--sigma", "X", "Spread of the candidates around the weights (0.02)", number(settings.sigma));
    commandLine.AddOption("--rate", "X", "Step of the weights a generation (0.02)", number(settings.rate));
    commandLine.AddOption("--seed", "N", "Seeds everything that is drawn (1)", number(settings.seed));
    commandLine.AddOption("--jobs", "N", "Races at once, each in a process of its own (4)", number(settings.jobs));
    commandLine.AddOption("--seconds", "S", "Race time that a candidate has for a course (90)",
                          number(settings.seconds));
    commandLine.AddOption("--train", "COURSES", "The courses it learns on, separated by commas", settings.training);
    commandLine.AddOption("--validate", "COURSES", "The courses it is judged on, separated by commas",
                          settings.validation);
    commandLine.AddOption("--out", "FILE", "Where the weights go (assets/Agents/FollowRace.json)", settings.output);
    commandLine.AddOption("--report", "FILE", "Where the validation report goes (tools/train/validation.txt)",
                          settings.report);
    commandLine.AddOption("--from", "FILE", "Starts from these weights, not from the built-in start", settings.from);
    commandLine.AddFlag("--trace", "Prints where each racing ball is, every second", settings.trace);
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
    if (settings.population < 2 || settings.population % 2 != 0) {
        std::fprintf(stderr, "--population must be an even number of at least 2\n");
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
        const std::size_t count = weights.size();
        const auto write = [&](const Parameters& parameters) {
            std::ofstream(settings.output) << "// Made by vessa-train; README.md says how to make it again.\n"
                                           << Network(parameters)->ToJson().Dump(0) << "\n";
        };
        // The race's template names the weights, so that there must be some before the first race.
        if (!std::ifstream(settings.output)) write(weights);
        Parameters best = weights;
        float bestFitness = -FLT_MAX;
        const int pairs = settings.population / 2;
        for (int generation = 0; generation < settings.generations; ++generation) {
            Engine::RandomGenerator noise(settings.seed * 1000003 + generation);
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
                    for (std::size_t i = 0; i < count; ++i) candidate[i] += sign * settings.sigma * direction[i];
                    candidates.push_back(std::move(candidate));
                }
            }
            // The weights themselves race beside their candidates, so that the best of them is what is kept.
            candidates.push_back(weights);
            auto fitness = Evaluate(candidates, training, settings);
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
                // A step along the mean of the mirrored draws, weighed by their ranks: never longer than `rate`
                // for a parameter, so that one generation can't throw away a network that already drives.
                weights[i] += settings.rate * step / static_cast<float>(pairs);
            }
            const float top = *std::max_element(fitness.begin(), fitness.end());
            const float mean =
                std::accumulate(fitness.begin(), fitness.end(), 0.0f) / static_cast<float>(fitness.size());
            std::printf("generation %d: weights %.3f (best so far %.3f), candidates best %.3f, mean %.3f\n",
                        generation + 1, current, bestFitness, top, mean);
            std::fflush(stdout);
        }

        // The last step has not raced yet.
        const float last = Evaluate({weights}, training, settings).front();
        if (last > bestFitness) {
            bestFitness = last;
            best = weights;
        }
        weights = best;
        write(weights);
        std::string report = fmt::format(
            "vessa-train --generations {} --population {} --sigma {} --rate {} --seed {} --seconds {}\n"
            "One opponent at difficulty 1, reaction gate on, player parked behind the start.\n",
            settings.generations, settings.population, settings.sigma, settings.rate, settings.seed, settings.seconds);
        for (const auto& [name, courses] : {std::pair{"training", &training}, std::pair{"validation", &validation}}) {
            if (courses->empty()) continue;
            std::vector<Outcome> outcomes;
            Evaluate({weights}, *courses, settings, &outcomes);
            report += fmt::format("{}: ", name) + Describe(*courses, outcomes, settings);
        }
        std::ofstream(settings.report) << report;
        std::fputs(report.c_str(), stdout);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vessa-train: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
