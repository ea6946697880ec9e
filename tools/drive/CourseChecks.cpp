// Checks of a ridden course that a designer would otherwise make by hand, after `ride`:
// `check-course` fails when the road runs into itself (a level's sections into one another, too) or a coin or key
// hangs where the ball cannot reach it: not over the road, nor picked up by the pilot if it has driven the course;
// `check-bombs` fails when a coin lies so near the driving line that a ball on it would touch the coin, as it must not
// where the coins may turn into bombs;
// `try-spawnpoints` puts the ball at rest on each spawnpoint in turn, as after a fall, and fails when it is knocked or
// rolls away while it waits there, or when the pilot cannot go on from it.

#include "Commands.h"
#include "RunningGame.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/level/DrivingLine.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/pickups/CollectableKey.h"

namespace Drive {
namespace {

using namespace Engine;
using Vessa::DrivingLine;

/// The level of the last ride: the one course in the scene that is no other's section.
Vessa::Level& RiddenLevel() {
    for (const auto& level : Scene::FindComponents<Vessa::Level>()) {
        const Transform* parent = level->GetTransform().Parent();
        if (!parent || !parent->Object().GetComponentInParent<Vessa::Level>()) return *level;
    }
    throw Failure("there is no ride: ride a course first");
}

/// Where the road comes back within reach of a part of itself laid well before, in metres along it, or -1.
float FindCrossing(const DrivingLine::Points& line) {
    constexpr int earlier = 30;       // points: a bend's own inside is not a crossing
    constexpr float headroom = 4.0f;  // m: passing under or over itself by more is fine
    for (int i = earlier; i < std::ssize(line); i += 2) {
        for (int k = 0; k < i - earlier; k += 2) {
            const Vector3 apart = line[i].position - line[k].position;
            if (std::abs(apart.y) < headroom && std::hypot(apart.x, apart.z) < line[i].room + line[k].room + 1.0f)
                return static_cast<float>(i) * DrivingLine::spacing;
        }
    }
    return -1.0f;
}

/// How far along the line the point nearest this place is, and how far from it this place is.
std::pair<float, float> NearestOnLine(const DrivingLine::Points& line, const Vector3& place) {
    size_t nearest = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        if (Math::SqrLength(line[i].position - place) < Math::SqrLength(line[nearest].position - place)) nearest = i;
    }
    return {static_cast<float>(nearest) * DrivingLine::spacing, glm::distance(line[nearest].position, place)};
}

/// A pickup is within reach over the road, low enough to roll into, or near the line where the ball flies.
bool IsWithinReach(const DrivingLine::Points& line, const Vector3& place) {
    constexpr float highestOverRoad = 1.6f;  // m from the pickup's middle down to the road
    constexpr float nearTheFlight = 1.5f;    // m from the ball's centre
    const auto ground = Physics::Raycast({place, Math::down}, highestOverRoad, Vessa::Layers::Ground);
    return ground || NearestOnLine(line, place).second < nearTheFlight;
}

void CheckCourse(Driver&, Arguments&) {
    const Vessa::Level& level = RiddenLevel();
    const DrivingLine::Points line = DrivingLine::Of(level);
    if (line.size() < 2) throw Failure(fmt::format("{} has no driving line", level.Name()));
    if (const float at = FindCrossing(line); at >= 0.0f)
        throw Failure(fmt::format("{} runs into itself at {:.0f} m", level.Name(), at));

    std::vector<std::string> outOfReach;
    int coins = 0;
    const auto check = [&](const Transform& pickup, std::string_view what) {
        if (IsWithinReach(line, pickup.Position())) return;
        const auto [along, off] = NearestOnLine(line, pickup.Position());
        outOfReach.push_back(fmt::format("{} at {:.0f} m, {:.1f} m off the line", what, along, off));
    };
    // A level's sections keep their pickups; the ride is all that the scene holds.
    for (const auto& container : Scene::FindComponents<Vessa::CollectableContainer>()) {
        if (!container->collectable) continue;  // an empty place
        ++coins;
        // What the ball picked up was within its reach.
        if (!container->collectable->IsCollected()) check(container->GetTransform(), "a coin");
    }
    int keys = 0;
    for (const auto& key : Scene::FindComponents<Vessa::CollectableKey>()) {
        ++keys;
        if (!key->IsCollected()) check(key->GetTransform(), "a key");
    }
    if (!outOfReach.empty()) {
        throw Failure(fmt::format(
            "{} has {} out of reach: {}", level.Name(), outOfReach.size(),
            fmt::join(outOfReach.begin(), outOfReach.begin() + std::min<size_t>(5, outOfReach.size()), ", ")));
    }
    fmt::print("check-course: {} clear of itself over {:.0f} m, {} coins and {} keys within reach\n", level.Name(),
               static_cast<float>(line.size() - 1) * DrivingLine::spacing, coins, keys);
    std::fflush(stdout);
}

void CheckBombs(Driver&, Arguments&) {
    constexpr float clearance = 1.0f;  // m from the ball's centre: its radius, a coin's and a little room
    const Vessa::Level& level = RiddenLevel();
    const DrivingLine::Points line = DrivingLine::Of(level);
    std::vector<std::string> onTheLine;
    int coins = 0;
    for (const auto& container : Scene::FindComponents<Vessa::CollectableContainer>()) {
        if (!container->collectable) continue;
        ++coins;
        const auto [along, off] = NearestOnLine(line, container->GetTransform().Position());
        if (off < clearance) onTheLine.push_back(fmt::format("{:.0f} m", along));
    }
    if (!onTheLine.empty()) {
        throw Failure(
            fmt::format("{} has {} coins on its line, at {}", level.Name(), onTheLine.size(),
                        fmt::join(onTheLine.begin(), onTheLine.begin() + std::min<size_t>(8, onTheLine.size()), ", ")));
    }
    fmt::print("check-bombs: all {} coins of {} lie clear of the line\n", coins, level.Name());
    std::fflush(stdout);
}

void TrySpawnpoints(Driver& driver, Arguments&) {
    constexpr float restSeconds = 3.0f;
    constexpr float stillEnough = 0.6f;  // m it may settle by
    Vessa::Level& level = RiddenLevel();
    const Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
    const int count = level.GetSpawnpointsCount(true);
    for (int number = 1; number <= count; ++number) {
        const OrientedPoint point = level.GetSpawnpointByNumber(number, Vessa::Space::World);
        gameplay->SetSpawnPoint(point);
        RunLine(driver, "reset-ride");
        Ref<Rigidbody> ball;
        driver.WaitUntil(
            [&] {
                ball = gameplay->IsActivated() && gameplay->GetPhysicalSphere()
                           ? gameplay->GetPhysicalSphere()->GetComponent<Rigidbody>()
                           : nullptr;
                return ball != nullptr;
            },
            Driver::usualPatience, "the ball at the spawnpoint");
        const Vector3 from = ball->Position();
        driver.Wait(restSeconds);
        if (!ball || glm::distance(ball->Position(), from) > stillEnough) {
            throw Failure(
                fmt::format("at spawnpoint {} of {} the ball did not stay where it was put", number, level.Name()));
        }
        fmt::print("spawnpoint {} of {}: ", number, count);
        RunLine(driver, "pilot");
    }
    fmt::print("try-spawnpoints: went on from all {} spawnpoints of {}\n", count, level.Name());
    std::fflush(stdout);
}

const bool addedCommands =
    AddCommands({{"check-course", CheckCourse}, {"check-bombs", CheckBombs}, {"try-spawnpoints", TrySpawnpoints}});

}  // namespace
}  // namespace Drive
