// `pilot [S]`: drives the player's ball along the course's driving line, as a thumb on the screen would. It only reads
// where the ball is and how it moves; everything it does reaches the game as touches.

#include <random>

#include "Commands.h"
#include "Interface.h"
#include "PilotPlayer.h"
#include "PilotTiming.h"
#include "RunningGame.h"
#include "devtools/playtest/DebugController.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/level/DrivingLine.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/SubLevel.h"
#include "gameplay/opponents/PVPBall.h"
#include "gameplay/pickups/CoinChestTarget.h"
#include "gameplay/portals/BonusLevelPortal.h"
#include "gameplay/tutorials/UITutorial.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using namespace Engine;
using Vessa::DrivingLine;

/// How far the thumb moves for each m/s that the ball is off the velocity it wants, in window heights a frame.
constexpr float pushPerSpeedError = 0.09f;
/// A thumb sweeps a window's height in about a third of a second, at most.
constexpr float fastestThumb = 3.0f;  // window heights a second
/// Where it rests, and how far it may wander before it lifts and grips again, in fractions of the window.
constexpr Vector2 restingPlace{0.5f, 0.3f};
constexpr Vector2 reachLow{0.12f, 0.08f};
constexpr Vector2 reachHigh{0.88f, 0.7f};

constexpr float usualSpeed = 14.0f;  // m/s, what it reaches for where the road sets no speed
constexpr float nearestLookAhead = 3.0f;
constexpr float lookAheadSeconds = 0.35f;
/// Further than this from the point it follows, the ball has been put back somewhere.
constexpr float lostDistance = 8.0f;
/// Below its line by this much, the ball is falling off the course.
constexpr float fallDepth = 6.0f;
constexpr float stallSeconds = 10.0f;
/// At a safe place to wait for a timed obstacle's window, this long: any window comes round well within it.
constexpr float waitStallSeconds = 30.0f;
/// With no spare ball left, a ball that stands still this long is not played any more.
constexpr float outOfBallsSeconds = 2.0f;
constexpr float ballPatience = 5.0f;

/// The player's ball, once the run has let it go.
Ref<Rigidbody> FindBall() {
    const Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
    if (!gameplay || !gameplay->IsActivated() || !gameplay->GetPhysicalSphere()) return {};
    return gameplay->GetPhysicalSphere()->GetComponent<Rigidbody>();
}

/// The level of the run, or else the course whose line passes nearest the ball.
Ref<Vessa::Level> FindCourse(const Vector3& ball) {
    const Vessa::SharedData* const shared = FindShared();
    // A mode's level, or practice's, is not the campaign window's.
    if (shared && shared->currentLevel) return shared->currentLevel;
    // A playtest plays its own hub's level.
    if (const auto host = Scene::FindComponent<Vessa::DebugController>(); host && host->GetShared().currentLevel)
        return host->GetShared().currentLevel;
    if (shared && shared->levelManager && shared->levelManager->CurrentLevel())
        return shared->levelManager->CurrentLevel();
    Ref<Vessa::Level> nearest;
    float least = INFINITY;
    for (const auto& level : Scene::FindComponents<Vessa::Level>()) {
        if (level->GetTransform().Parent() &&
            level->GetTransform().Parent()->Object().GetComponentInParent<Vessa::Level>())
            continue;  // a section of a level
        for (const DrivingLine::Point& point : DrivingLine::Of(*level)) {
            const float distance = Math::SqrLength(point.position - ball);
            if (distance < least) {
                least = distance;
                nearest = level;
            }
        }
    }
    return nearest;
}

/// One finger on the glass. It lifts and comes down again when it would leave the part of the screen a thumb reaches.
class Thumb {
public:
    Thumb() = default;
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;
    ~Thumb() { Lift(); }

    /// Moves by a share of the window's height, within what a thumb can do in a frame.
    void Push(Vector2 share) {
        const float most = fastestThumb / static_cast<float>(Time::stepsPerSecond);
        share = Math::ClampMagnitude(share, most);
        const Vector2 window = Vector2(Screen::Size());
        Vector2 next = at + share * window.y / window;
        if (!isDown || next.x < reachLow.x || next.x > reachHigh.x || next.y < reachLow.y || next.y > reachHigh.y) {
            Lift();
            // Grips again on the side that leaves room for the stroke.
            at = restingPlace - Math::Normalized(share) * 0.2f;
            Input::Feed::FingerDown(Driver::fingerId, at * window);
            isDown = true;
            return;
        }
        at = next;
        Input::Feed::FingerMove(Driver::fingerId, at * window);
    }

    void Lift() {
        if (!std::exchange(isDown, false)) return;
        Input::Feed::FingerUp(Driver::fingerId);
    }

private:
    Vector2 at = restingPlace;
    bool isDown = false;
};

/// Where the ball is along a line, which only moves on unless the ball is put back.
class Progress {
public:
    /// Starts from where the ball is now.
    Progress(const DrivingLine::Points& line, const Vector3& ball) : line(line), index(Nearest(ball)), best(index) {}

    /// Says whether the ball was put back somewhere else on the line, as after a fall.
    bool Follow(const Vector3& ball, float seconds) {
        const auto distanceTo = [&](size_t i) { return Math::SqrLength(line[i].position - ball); };
        bool isPutBack = false;
        if (distanceTo(index) > lostDistance * lostDistance) {
            const size_t nearest = Nearest(ball);
            // Off the road, it is falling; back on it, the count starts again from there.
            if (distanceTo(nearest) < lostDistance * lostDistance) {
                index = best = nearest;
                sinceBest = 0.0f;
                isPutBack = true;
            }
        }
        while (index + 1 < line.size() && distanceTo(index + 1) <= distanceTo(index)) ++index;
        if (index > best) {
            best = index;
            sinceBest = 0.0f;
        } else {
            sinceBest += seconds;
        }
        return isPutBack;
    }

    [[nodiscard]] const DrivingLine::Point& At(float metresAhead) const {
        const auto ahead = static_cast<size_t>(std::max(0.0f, metresAhead) / DrivingLine::spacing);
        return line[std::min(index + ahead, line.size() - 1)];
    }
    [[nodiscard]] const DrivingLine::Point& Here() const { return line[index]; }
    [[nodiscard]] bool IsAtEnd() const { return index + 2 >= line.size(); }
    [[nodiscard]] float StalledFor() const { return line[index].wait ? 0.0f : sinceBest; }
    /// How long the ball has stood at a place to wait without going on.
    [[nodiscard]] float WaitedFor() const { return line[index].wait ? sinceBest : 0.0f; }
    /// How long the ball has gained no ground, at a place to wait or anywhere else.
    [[nodiscard]] float GainedNothingFor() const { return sinceBest; }
    [[nodiscard]] float Metres() const { return static_cast<float>(index) * DrivingLine::spacing; }
    [[nodiscard]] std::string Where() const {
        return fmt::format("at {:.0f} m of {:.0f}", static_cast<float>(index) * DrivingLine::spacing, Length());
    }
    [[nodiscard]] float Length() const { return static_cast<float>(line.size() - 1) * DrivingLine::spacing; }

private:
    [[nodiscard]] size_t Nearest(const Vector3& ball) const {
        const auto distanceTo = [&](size_t i) { return Math::SqrLength(line[i].position - ball); };
        size_t nearest = 0;
        for (size_t i = 1; i < line.size(); ++i) {
            if (distanceTo(i) < distanceTo(nearest)) nearest = i;
        }
        return nearest;
    }

    const DrivingLine::Points& line;
    size_t index;
    size_t best;
    float sinceBest = 0.0f;
};

/// Where the pilot leaves the course's own line: into the bonus portal's lay-by, or up the slip road to the hard
/// section and through it to its chest.
enum class Detour { none, portal, hard };

constexpr float ballAboveRoad = 0.5f;  // m
// The side roads as `portal` and `hardEntry` in motifs/basics.motifs lay them.
constexpr float sideRoadOffset = 3.5f;     // m to the right of the main road's middle
constexpr float portalIntoLayBy = 11.0f;   // m from the lay-by's start to the portal
constexpr float slipRoadStraight = 8.0f;   // m before the turn
constexpr float slipRoadTurn = 60.0f;      // degrees to the right
constexpr float slipRoadRadius = 14.0f;    // m
constexpr float slipRoadToAnchor = 10.0f;  // m after the turn
constexpr float crossingLength = 10.0f;    // m over which the ball moves across from the main road

void AddStraight(DrivingLine::Points& line, const Vector3& from, const Vector3& to) {
    const float length = glm::length(to - from);
    const int steps = std::max(1, static_cast<int>(length / DrivingLine::spacing));
    for (int i = 1; i <= steps; ++i) {
        line.push_back(
            {.position = Math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), .room = 1.0f});
    }
}

/// The main line up to where the side road begins beside it, then across onto the side road's middle.
DrivingLine::Points LeaveMainLine(const DrivingLine::Points& main, const Vector3& sideStart, const Vector3& heading) {
    const Vector3 right = Math::cross(Math::up, heading);
    const Vector3 beside = sideStart - right * sideRoadOffset - heading * (crossingLength * 0.5f);
    size_t nearest = 0;
    for (size_t i = 1; i < main.size(); ++i) {
        if (Math::SqrLength(main[i].position - beside) < Math::SqrLength(main[nearest].position - beside)) nearest = i;
    }
    DrivingLine::Points line(main.begin(), main.begin() + static_cast<std::ptrdiff_t>(nearest) + 1);
    AddStraight(line, line.back().position, sideStart + heading * (crossingLength * 0.5f));
    return line;
}

DrivingLine::Points IntoThePortal(const DrivingLine::Points& main, const Vessa::Level& level) {
    if (!level.bonusLevelPortal) throw Failure(fmt::format("{} shows no bonus portal", level.Name()));
    const Transform& portal = level.bonusLevelPortal->GetTransform();
    const Vector3 heading = portal.Forward();
    const Vector3 window = portal.Position() + Math::up * ballAboveRoad;
    DrivingLine::Points line = LeaveMainLine(main, window - heading * portalIntoLayBy, heading);
    AddStraight(line, line.back().position, window + heading * 2.0f);
    return line;
}

DrivingLine::Points ThroughTheHardSection(const DrivingLine::Points& main, const Vessa::Level& level) {
    if (!level.HasActiveHardcoreSection()) throw Failure(fmt::format("{} has no hard section", level.Name()));
    const OrientedPoint anchor = level.GetHardcoreSectionLocation(Vessa::Space::World);
    const Vector3 up = Math::up * ballAboveRoad;
    const Vector3 endHeading = anchor.Forward();
    const Vector3 turnEnd = anchor.position - endHeading * slipRoadToAnchor;
    const Vector3 centre = turnEnd + Math::cross(Math::up, endHeading) * slipRoadRadius;
    // Backwards through the turn, to where it began.
    DrivingLine::Points turn;
    const int turnSteps = static_cast<int>(glm::radians(slipRoadTurn) * slipRoadRadius / DrivingLine::spacing);
    for (int i = turnSteps; i >= 0; --i) {
        const float left = slipRoadTurn * static_cast<float>(i) / static_cast<float>(turnSteps);
        const Vector3 heading = Math::Euler({0.0f, -left, 0.0f}) * endHeading;
        turn.push_back({.position = centre - Math::cross(Math::up, heading) * slipRoadRadius + up, .room = 1.5f});
    }
    const Vector3 startHeading = Math::Euler({0.0f, -slipRoadTurn, 0.0f}) * endHeading;
    const Vector3 sideStart = turn.front().position - startHeading * slipRoadStraight;
    DrivingLine::Points line = LeaveMainLine(main, sideStart, startHeading);
    AddStraight(line, line.back().position, turn.front().position);
    line.insert(line.end(), turn.begin() + 1, turn.end());
    AddStraight(line, line.back().position, anchor.position + up);
    for (const auto& attached : level.hardcoreSectionLevels) {
        const DrivingLine::Points part = DrivingLine::Of(*attached->subLevel);
        line.insert(line.end(), part.begin(), part.end());
    }
    return line;
}

bool HasReachedAChest() {
    for (const auto& chest : Watched<Vessa::CoinChestTarget>()) {
        if (chest->IsCollected()) return true;
    }
    return false;
}

/// The portals that the run has gone through; 0 outside a run.
int PortalsReached() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->currGameplayData ? shared->currGameplayData->portalsReached : 0;
}

/// The run's spare balls; -1 outside a run.
int SpareBalls() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->economy && shared->currGameplayData ? shared->economy->GetLives() : -1;
}

/// The push, in shares of the window's height, that brings the ball towards the velocity it wants.
Vector2 PushFor(const Vector3& wanted, const Vector3& velocity, const Vector3& along) {
    const Vector3 error = Math::ProjectOnPlane(wanted - velocity, Math::up) * pushPerSpeedError;
    // Up the screen is forward through the camera, across it is to its right.
    const Ref<Camera> camera = Camera::Main();
    Vector3 forward = camera ? camera->GetTransform().Forward() : along;
    forward = Math::Normalized(Math::ProjectOnPlane(forward, Math::up));
    if (forward == Math::zero) forward = Math::Normalized(Math::ProjectOnPlane(along, Math::up));
    const Vector3 right = Math::cross(Math::up, forward);
    return {glm::dot(error, right), glm::dot(error, forward)};
}

bool IsLessonShowing() {
    const auto overlay = Scene::Find("UITutorial");
    const auto lesson = overlay ? overlay->GetComponent<Vessa::UITutorial>() : nullptr;
    return lesson && !lesson->BottomText().empty();
}

// Goal-ball: it gets behind the goal ball, on the line from the goal it attacks, and drives through it.
constexpr Vector3 attackedGoal{0.0f, 0.0f, 17.0f};
constexpr float behindTheBall = 2.2f;   // m from the ball's centre to where it lines up
constexpr float roundTheBall = 3.2f;    // m aside, as it runs round a ball it is in front of
constexpr float lineUpSlack = 0.6f;     // m off the line at which it still pushes
constexpr float pushSpeed = 13.0f;      // m/s through the ball
constexpr float approachSpeed = 15.0f;  // m/s at most on the way to its place
constexpr float approachGain = 2.5f;    // m/s for each metre still to go

/// Whether goal-ball's result shows, or the match is gone.
bool IsMatchOver(const std::string& state) {
    return StateName() != state || !Interface::FindVisible({"ScreenFinishPVP", false}).empty() ||
           !Interface::FindVisible({"ScreenFinishMission", false}).empty();
}

/// The velocity that takes the player's ball round the goal ball and pushes it at the far goal.
Vector3 GoalBallPlay(const Vector3& self, const Vector3& goalBall) {
    const Vector3 ball = Math::ProjectOnPlane(goalBall, Math::up);
    const Vector3 at = Math::ProjectOnPlane(self, Math::up);
    const Vector3 towardsGoal = Math::Normalized(Math::ProjectOnPlane(attackedGoal, Math::up) - ball);
    const Vector3 fromBall = at - ball;
    const float behind = -glm::dot(fromBall, towardsGoal);
    const float offLine = glm::length(fromBall + towardsGoal * behind);
    if (behind > 0.5f && offLine < lineUpSlack + behind * 0.25f) {
        // Lined up: straight through the ball.
        return Math::Normalized(ball + towardsGoal - at) * pushSpeed;
    }
    Vector3 place = ball - towardsGoal * behindTheBall;
    if (behind < 0.8f) {
        // In front of the ball or beside it: round it on the side it already is, well clear.
        const Vector3 across = Math::cross(Math::up, towardsGoal);
        const float side = glm::dot(fromBall, across) >= 0.0f ? 1.0f : -1.0f;
        place = ball + across * (side * roundTheBall) - towardsGoal * (behindTheBall * 0.5f);
    }
    const Vector3 way = place - at;
    return Math::Normalized(way) * std::min(approachSpeed, glm::length(way) * approachGain);
}

/// `pilot goal [S]`: plays goal-ball with the thumb until its result shows, or for S seconds.
void PlayGoal(Driver& driver, float seconds) {
    const std::string state = StateName();
    if (state != "StateGameGoalBall") throw Failure("no goal-ball match is being played");
    Thumb thumb;
    const auto frame = static_cast<float>(Runtime::frameSeconds);
    float time = 0.0f;
    for (; seconds <= 0.0f || time < seconds; time += frame) {
        if (IsMatchOver(state)) break;
        const Ref<Rigidbody> ball = FindBall();
        if (!ball || !Vessa::PVPBall::instance) {
            thumb.Lift();
            driver.Step();
            continue;
        }
        const Vector3 position = ball->Position();
        const Vector3 wanted = GoalBallPlay(position, Vessa::PVPBall::instance->GetTransform().Position());
        thumb.Push(PushFor(wanted, ball->Velocity(), wanted == Math::zero ? Math::forward : wanted));
        driver.Step();
    }
    if (!IsMatchOver(state)) throw Failure(fmt::format("the match was still on after {:.0f} s", time));
    fmt::print("pilot: goal-ball played for {:.1f} s\n", time);
    std::fflush(stdout);
}

/// The speed at which a player dares take the bend of the line over the next stretch.
float CornerSpeed(const Progress& progress) {
    constexpr float stretch = 12.0f;     // m looked ahead
    constexpr float trustedGrip = 9.0f;  // m/s² across the way it goes
    const Vector3 from = progress.At(0.0f).position, middle = progress.At(stretch * 0.5f).position,
                  to = progress.At(stretch).position;
    const Vector3 first = Math::ProjectOnPlane(middle - from, Math::up),
                  second = Math::ProjectOnPlane(to - middle, Math::up);
    if (glm::length(first) < 1.0f || glm::length(second) < 1.0f) return INFINITY;
    const float turned =
        std::acos(std::clamp(glm::dot(Math::Normalized(first), Math::Normalized(second)), -1.0f, 1.0f));
    if (turned < 0.01f) return INFINITY;
    const float radius = stretch * 0.5f / turned;
    return std::sqrt(trustedGrip * radius);
}

/// How one pilot drives, unlike another: `pace` scales the speeds it reaches for, `lane` keeps it that many metres to
/// the right of the line (left when negative) where the road has room, and `seed` makes it sway about its lane in a
/// rhythm of its own. `player SKILL` makes it play as a player of that skill (0 to 1) would, drawn from the seed.
struct Style {
    float pace = 1.0f;
    float lane = 0.0f;
    float swayMetres = 0.0f;
    float swayHertz = 0.0f;
    float swayPhase = 0.0f;
    std::uint32_t seed = 0;
    std::optional<float> skill;

    /// Where to aim, from the line's point, along the line's `direction` there; `drift` is added to the lane, and the
    /// aim comes `slack` metres nearer the edge than the strong pilot's.
    [[nodiscard]] Vector3 Offset(const Vector3& direction, float room, float time, float drift = 0.0f,
                                 float slack = 0.0f) const {
        constexpr float keepOff = 0.7f;  // m from the road's edge
        const float most = std::max(0.0f, room - keepOff + slack);
        const float wanted = lane + drift + swayMetres * std::sin(glm::two_pi<float>() * swayHertz * time + swayPhase);
        const Vector3 right = Math::Normalized(Math::cross(Math::up, Math::ProjectOnPlane(direction, Math::up)));
        return right * std::clamp(wanted, -most, most);
    }
};

Style ReadStyle(Arguments& arguments) {
    Style style;
    for (bool more = true; more;) {
        more = false;
        if (arguments.Take("pace")) {
            style.pace = arguments.Number();
            if (style.pace <= 0.0f) throw Failure("a pace is above 0");
            more = true;
        }
        if (arguments.Take("lane")) {
            style.lane = arguments.Number();
            more = true;
        }
        if (arguments.Take("player")) {
            style.skill = arguments.Number();
            if (*style.skill < 0.0f || *style.skill > 1.0f) throw Failure("a player's skill is from 0 to 1");
            more = true;
        }
        if (arguments.Take("seed")) {
            style.seed = static_cast<std::uint32_t>(arguments.Number());
            std::mt19937 random(style.seed);
            std::uniform_real_distribution<float> share(0.0f, 1.0f);
            style.swayMetres = 0.3f + share(random) * 0.6f;
            style.swayHertz = 0.15f + share(random) * 0.25f;
            style.swayPhase = share(random) * glm::two_pi<float>();
            more = true;
        }
    }
    return style;
}

void Fly(Driver& driver, Arguments& arguments) {
    if (arguments.Take("goal")) return PlayGoal(driver, arguments.NumberOr(0.0f));
    const Detour detour = arguments.Take("portal") ? Detour::portal
                          : arguments.Take("hard") ? Detour::hard
                                                   : Detour::none;
    // "pilot portals 3" drives a portal run until the ball has gone through its third portal.
    std::optional<int> untilPortals;
    if (arguments.Take("portals")) untilPortals = static_cast<int>(arguments.Number());
    const float seconds = arguments.NumberOr(0.0f);
    // "pilot 20 lesson" lets go of the ball as soon as a lesson of the finger controls shows, as a player would stop
    // to read it, or, when one shows already, as soon as it goes.
    const bool untilLesson = arguments.Take("lesson");
    const bool wasLessonShowing = IsLessonShowing();
    // "pilot 20 until Claim" hands the ball back as soon as that can be tapped, as a player would stop to tap it.
    std::optional<Interface::Query> until;
    if (arguments.Take("until")) {
        const bool isLabel = arguments.NextIsQuoted();
        until = Interface::Query{arguments.Word(), isLabel};
    }
    const Style style = ReadStyle(arguments);
    Ref<Rigidbody> ball;
    driver.WaitUntil([&] { return (ball = FindBall()) != nullptr; }, ballPatience, "a ball to steer");
    const Ref<Vessa::Level> level = FindCourse(ball->Position());
    if (!level) throw Failure("there is no course to drive");
    DrivingLine::Points line = DrivingLine::Of(*level);
    if (line.size() < 2) throw Failure(fmt::format("{} has no driving line", level->Name()));
    if (detour == Detour::portal) line = IntoThePortal(line, *level);
    if (detour == Detour::hard) line = ThroughTheHardSection(line, *level);

    const std::string state = StateName();
    // The level may be gone by the end, as when the ball rolled through a portal.
    const std::string course = level->Name();
    Progress progress(line, ball->Position());
    Thumb thumb;
    int falls = 0;
    std::optional<Player> player;
    if (style.skill) player.emplace(*style.skill, style.seed);
    // Where each fall began: near a timed obstacle, or where only the road's shape was to blame.
    int fallsAtObstacles = 0;
    float nearObstacleAt = -INFINITY;
    std::string_view nearKind;
    std::optional<bool> fallingAtObstacle;
    // Where each fall was, and the kind of obstacle to blame, if one was: "hammer 212 m".
    std::vector<std::string> fallsAt;
    const Hazards hazards = player ? CountHazards() : Hazards{};
    const auto report = [&] {
        if (!player) return;
        fmt::print("pilot: {} falls at the road's shape, {} at timed obstacles; {} hazards of {} kinds\n",
                   falls - fallsAtObstacles, fallsAtObstacles, hazards.count, hazards.kinds);
        if (!fallsAt.empty()) fmt::print("pilot: fell at {}\n", fmt::join(fallsAt, ", "));
    };
    const auto frame = static_cast<float>(Runtime::frameSeconds);
    for (float time = 0.0f; seconds <= 0.0f || time < seconds; time += frame) {
        if (until && Interface::FindTapPoint(*until)) return;
        if (untilLesson && IsLessonShowing() != wasLessonShowing) return;
        if (untilPortals && PortalsReached() >= *untilPortals) {
            fmt::print("pilot: {} portals in {:.1f} s, {} falls\n", *untilPortals, time, falls);
            report();
            std::fflush(stdout);
            return;
        }
        if (!ball) throw Failure(fmt::format("the ball is gone {}", progress.Where()));
        const Vector3 position = ball->Position();
        if (player) {
            if (const std::string_view kind = NearTimedObstacle(position); !kind.empty()) {
                nearObstacleAt = time;
                nearKind = kind;
            }
            // Well below its line, the ball has left the course: what was near it a moment ago is to blame.
            constexpr float leftCourse = 1.5f, blamedSeconds = 1.5f;
            if (!fallingAtObstacle && position.y < progress.Here().position.y - leftCourse)
                fallingAtObstacle = time - nearObstacleAt < blamedSeconds;
        }
        const float fellAt = progress.Metres();
        if (progress.Follow(position, frame)) {
            ++falls;
            const bool atObstacle = fallingAtObstacle.value_or(time - nearObstacleAt < 3.0f);
            fallsAtObstacles += atObstacle ? 1 : 0;
            if (player) fallsAt.push_back(fmt::format("{} {:.0f} m", atObstacle ? nearKind : "road", fellAt));
            fallingAtObstacle.reset();
            if (player) player->Forget();
        }
        // Through the portal the run hands over to the bonus level; at the chest the section is done.
        const bool detourDone =
            (detour == Detour::portal && StateName() != state) || (detour == Detour::hard && HasReachedAChest());
        if (progress.IsAtEnd() || detourDone) {
            fmt::print("pilot: {} m of {} in {:.1f} s, {} falls\n", progress.Length(), course, time, falls);
            report();
            std::fflush(stdout);
            break;
        }
        const bool hasNoBallLeft =
            StateName() != state || !FindBall() || (SpareBalls() == 0 && progress.StalledFor() > outOfBallsSeconds);
        if (hasNoBallLeft) {
            report();
            std::fflush(stdout);
            const bool hasFallen = falls > 0 || position.y < progress.Here().position.y - fallDepth;
            throw Failure(hasFallen ? fmt::format("it ran out of balls {}", progress.Where())
                                    : fmt::format("the run ended {}", progress.Where()));
        }
        if (progress.StalledFor() > stallSeconds)
            throw Failure(fmt::format("the ball made no progress for {} s, {}", stallSeconds, progress.Where()));
        // A window that never opens for this ball, or a ball that stuck while it waited, would hold it there for ever.
        if (progress.WaitedFor() > waitStallSeconds) {
            throw Failure(fmt::format("the ball made no progress for {} s waiting for a way through, {}",
                                      waitStallSeconds, progress.Where()));
        }

        // A player steers by where it saw the ball a moment ago.
        const Player::Seen seen =
            player ? player->See(position, ball->Velocity()) : Player::Seen{position, ball->Velocity()};
        const Vector3 velocity = seen.velocity;
        const float speed = glm::length(Math::ProjectOnPlane(velocity, Math::up));
        const float ahead = nearestLookAhead + speed * lookAheadSeconds;
        const DrivingLine::Point& target = progress.At(ahead);
        // On a narrow road a player takes care: it wanders less, and keeps further from the edge.
        const float care = std::clamp((target.room - 0.5f) / 1.5f, 0.0f, 1.0f);
        const float drift = player ? player->Drift(frame) * care : 0.0f;
        // A player whose ball has stuck against something beside its lane makes straight for the middle of the road,
        // and goes on from there.
        constexpr float stuckSeconds = 2.0f, middleReached = 0.6f;
        const bool stuck = player && progress.StalledFor() > stuckSeconds;
        const Vector3 middle = progress.Here().position;
        const bool offMiddle = glm::length(Math::ProjectOnPlane(middle - position, Math::up)) > middleReached;
        const Vector3 aim =
            stuck ? (offMiddle ? middle : target.position)
                  : target.position + style.Offset(progress.At(ahead + DrivingLine::spacing).position - target.position,
                                                   target.room, time, drift, player ? player->EdgeSlack() * care : 0);
        const Vector3 heading = Math::Normalized(Math::ProjectOnPlane(aim - seen.position, Math::up));
        // Without a speed to keep, it goes as fast as the ball will: it steers, but never holds back.
        const float hinted = progress.Here().speed;
        const float cruise = usualSpeed * style.pace;
        JudgeAhead(player ? player->Lead() : 0.0f);
        bool holdsBack = ShouldHoldBack(position, heading);
        // A player's patience wears out at a place to wait as anywhere else: it does not know where the line waits.
        if (player) holdsBack = player->HoldsBack(holdsBack, progress.GainedNothingFor());
        float wantedSpeed = holdsBack           ? 0.0f
                            : hinted > 0.0f     ? hinted * std::min(style.pace, 1.0f)
                            : style.pace < 1.0f ? cruise
                                                : std::max(cruise, glm::dot(velocity, heading));
        // A player eases off where the line ahead bends more than it trusts itself to follow at speed.
        if (player && !holdsBack && hinted <= 0.0f) wantedSpeed = std::min(wantedSpeed, CornerSpeed(progress));
        // In the air a push does nothing, so the thumb waits for the landing.
        if (!progress.Here().airborne)
            thumb.Push(PushFor(heading * wantedSpeed + CarrierVelocity(position), velocity, heading));
        driver.Step();
    }
}

const bool addedCommands = AddCommands({{"pilot", Fly}});

}  // namespace
}  // namespace Drive
