#include "PilotPlayer.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <vector>

#include "PilotTiming.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/obstacles/Roadblock.h"
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"
#include "gameplay/obstacles/bumpers/PushBumper.h"
#include "gameplay/obstacles/bumpers/SpringBumper.h"
#include "gameplay/obstacles/bumpers/Trampoline.h"
#include "gameplay/obstacles/hazards/ExplosiveMine.h"
#include "gameplay/obstacles/hazards/Fan.h"
#include "gameplay/obstacles/hazards/MovingSpike.h"
#include "gameplay/obstacles/hazards/Spike.h"
#include "gameplay/obstacles/movers/MovingBox.h"
#include "gameplay/obstacles/movers/Sawblade.h"
#include "gameplay/obstacles/platforms/BalancePlatform.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "gameplay/obstacles/platforms/HingePlatform.h"
#include "gameplay/obstacles/platforms/MovingPlatform.h"
#include "gameplay/obstacles/platforms/SkullBridgeContainer.h"
#include "gameplay/obstacles/skinned/SkinableBarrier.h"
#include "gameplay/obstacles/skinned/SkinableBox.h"
#include "gameplay/obstacles/skinned/SkinableCrate.h"
#include "gameplay/obstacles/skinned/SkinableHammer.h"
#include "gameplay/obstacles/skinned/SkinablePropeller.h"
#include "gameplay/obstacles/skinned/SkinableSlider.h"
#include "gameplay/obstacles/skinned/SkinableSpike.h"
#include "gameplay/obstacles/skinned/SkinableWall.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"
#include "gameplay/obstacles/spawners/ProjectileSpawner.h"
#include "gameplay/obstacles/spawners/SpawnerObject.h"
#include "gameplay/obstacles/spawners/SpawnerProjectile.h"
#include "gameplay/obstacles/turners/Hammer.h"
#include "gameplay/obstacles/turners/Propeller.h"
#include "gameplay/obstacles/turners/Roller.h"
#include "gameplay/terrain/FixedBox.h"
#include "gameplay/terrain/SpeedBump.h"

namespace Drive {
namespace {

// What skill 0 comes to; skill 1 is none of it.
constexpr float slowestReaction = 0.33f;     // s
constexpr float widestMisjudgement = 0.25f;  // s, the spread of its timing about the window's own
constexpr float widestDrift = 0.8f;          // m, the spread of its wandering off its lane
constexpr float driftSeconds = 2.5f;         // how long a drift takes to be forgotten
constexpr float mostEdgeSlack = 0.45f;       // m nearer the edge than the strong pilot goes
/// A misjudgement is kept within this many spreads, either way.
constexpr float misjudgementBound = 2.0f;
/// How long it waits without gaining ground before it loses patience and goes, and how long it then goes for.
constexpr float patienceSeconds = 4.0f;
constexpr float dashSeconds = 1.0f;

}  // namespace

Player::Player(float skill, std::uint32_t seed) : random(seed ^ 0x5eedu) {
    const float clumsy = 1.0f - std::clamp(skill, 0.0f, 1.0f);
    reaction = slowestReaction * clumsy;
    misjudgement = widestMisjudgement * clumsy;
    driftMetres = widestDrift * clumsy;
    edgeSlack = mostEdgeSlack * clumsy;
}

int Player::FramesLate(float seconds) const {
    return std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(Engine::Time::stepsPerSecond))));
}

Player::Seen Player::See(const Vector3& position, const Vector3& velocity) {
    seen.push_back({position, velocity});
    const auto late = static_cast<std::size_t>(FramesLate(reaction));
    while (seen.size() > late + 1) seen.pop_front();
    // It knows it sees late, and guesses where the ball has got to since, as it was going then; how fast the ball
    // goes it feels at once through the thumb.
    const float behind = static_cast<float>(seen.size() - 1) / static_cast<float>(Engine::Time::stepsPerSecond);
    return {seen.front().position + seen.front().velocity * behind, velocity};
}

bool Player::HoldsBack(bool shouldHoldBack, float stalledSeconds) {
    // Each time something makes it wait, it judges that thing's window afresh.
    if (shouldHoldBack && !wasHolding) {
        std::normal_distribution<float> error(0.0f, misjudgement);
        const float bound = misjudgementBound * misjudgement;
        windowError = misjudgement > 0.0f ? std::clamp(error(random), -bound, bound) : 0.0f;
    }
    wasHolding = shouldHoldBack;
    // It guesses where a timed obstacle has got to since it saw it, as it does the ball, so that only its
    // misjudgement is left: judged late, it acts on the window as it was that long ago; judged early, it takes the
    // obstacle for further on than it is (`Lead`), and may go before the window opens.
    verdicts.push_back(shouldHoldBack);
    const int most = FramesLate(misjudgementBound * misjudgement);
    while (static_cast<int>(verdicts.size()) > most + 1) verdicts.pop_front();
    const int late = std::min(FramesLate(-windowError), static_cast<int>(verdicts.size()) - 1);
    const bool holds = verdicts[verdicts.size() - 1 - static_cast<std::size_t>(late)];
    // A player who has stopped too near a thing to ever see it clear, or who has waited on it too long, goes anyway.
    if (dashing > 0) {
        --dashing;
        return false;
    }
    // Patience wears out on the time the ball has gained no ground, not on one unbroken wait: a window that opens
    // too briefly for a ball at rest to get through it does not start the wait afresh.
    if (holds && stalledSeconds > patienceSeconds) {
        dashing = FramesLate(dashSeconds);
        return false;
    }
    return holds;
}

void Player::Forget() {
    seen.clear();
    verdicts.clear();
    wasHolding = false;
    dashing = 0;
    drift = 0.0f;
}

float Player::Drift(float frameSeconds) {
    // A wander that pulls back towards the lane: its spread stays about `driftMetres`.
    const float pull = frameSeconds / driftSeconds;
    std::normal_distribution<float> step(0.0f, driftMetres * std::sqrt(2.0f * pull));
    drift += -drift * pull + (driftMetres > 0.0f ? step(random) : 0.0f);
    return drift;
}

namespace {

constexpr float timedReach = 3.0f;   // m aside, seen from above
constexpr float timedHeight = 6.0f;  // m above or below

template <class T>
bool AnyNear(const Vector3& ball) {
    for (const auto& part : Watched<T>()) {
        const Vector3 to = part->GetTransform().Position() - ball;
        if (std::abs(to.y) < timedHeight && glm::length(Math::ProjectOnPlane(to, Math::up)) < timedReach) return true;
    }
    return false;
}

}  // namespace

std::string_view NearTimedObstacle(const Vector3& ball) {
    if (AnyNear<Vessa::Hammer>(ball) || AnyNear<Vessa::SkinableHammer>(ball)) return "hammer";
    if (AnyNear<Vessa::Propeller>(ball) || AnyNear<Vessa::SkinablePropeller>(ball)) return "propeller";
    if (AnyNear<Vessa::Sawblade>(ball) || AnyNear<Vessa::SkinableSlider>(ball)) return "saw";
    if (AnyNear<Vessa::MovingBox>(ball) || AnyNear<Vessa::MovingPushBumper>(ball) ||
        AnyNear<Vessa::SkinableBarrier>(ball))
        return "sweeper";
    if (AnyNear<Vessa::Spike>(ball) || AnyNear<Vessa::SkinableSpike>(ball)) return "spike";
    if (AnyNear<Vessa::SpringBumper>(ball) || AnyNear<Vessa::ObjectSpawner>(ball) ||
        AnyNear<Vessa::SpawnerObject>(ball) || AnyNear<Vessa::ProjectileSpawner>(ball) ||
        AnyNear<Vessa::SpawnerProjectile>(ball))
        return "punch";
    if (AnyNear<Vessa::MovingPlatform>(ball)) return "platform";
    return {};
}

namespace {

constexpr float oneHazard = 3.0f;  // m: things of a kind nearer one another than this are one hazard

/// Adds the hazards of one kind: each thing that stands apart from those already counted.
template <class T>
void Count(Hazards& hazards) {
    std::vector<Vector3> counted;
    for (const auto& part : Engine::Scene::FindComponents<T>()) {
        if (!part->Object().IsActiveInHierarchy()) continue;
        // A moving spike is a kind of its own.
        if constexpr (std::is_same_v<T, Vessa::Spike>) {
            if (dynamic_cast<const Vessa::MovingSpike*>(part.Get())) continue;
        }
        // What a spawner lets out belongs to the spawner.
        if constexpr (std::is_same_v<T, Vessa::PushObject>) {
            if (part->template GetComponent<Vessa::SpawnerObject>()) continue;
        }
        const Vector3 at = part->GetTransform().Position();
        const bool apart =
            std::ranges::none_of(counted, [&](const Vector3& other) { return glm::distance(other, at) < oneHazard; });
        if (apart) counted.push_back(at);
    }
    hazards.count += static_cast<int>(counted.size());
    hazards.kinds += counted.empty() ? 0 : 1;
}

}  // namespace

Hazards CountHazards() {
    Hazards hazards;
    Count<Vessa::Hammer>(hazards);
    Count<Vessa::Propeller>(hazards);
    Count<Vessa::Roller>(hazards);
    Count<Vessa::Sawblade>(hazards);
    Count<Vessa::MovingBox>(hazards);
    Count<Vessa::Spike>(hazards);
    Count<Vessa::MovingSpike>(hazards);
    Count<Vessa::SpringBumper>(hazards);
    Count<Vessa::MovingPushBumper>(hazards);
    Count<Vessa::PushBumper>(hazards);
    Count<Vessa::Trampoline>(hazards);
    Count<Vessa::Fan>(hazards);
    Count<Vessa::Conveyor>(hazards);
    Count<Vessa::MovingPlatform>(hazards);
    Count<Vessa::BalancePlatform>(hazards);
    Count<Vessa::HingePlatform>(hazards);
    Count<Vessa::SkullBridgeContainer>(hazards);
    Count<Vessa::ObjectSpawner>(hazards);
    Count<Vessa::ProjectileSpawner>(hazards);
    Count<Vessa::ExplosiveMine>(hazards);
    Count<Vessa::PushObject>(hazards);
    Count<Vessa::FixedBox>(hazards);
    Count<Vessa::Roadblock>(hazards);
    Count<Vessa::SpeedBump>(hazards);
    Count<Vessa::SkinableHammer>(hazards);
    Count<Vessa::SkinablePropeller>(hazards);
    Count<Vessa::SkinableSlider>(hazards);
    Count<Vessa::SkinableSpike>(hazards);
    Count<Vessa::SkinableBarrier>(hazards);
    Count<Vessa::SkinableWall>(hazards);
    Count<Vessa::SkinableBox>(hazards);
    Count<Vessa::SkinableCrate>(hazards);
    return hazards;
}

}  // namespace Drive
