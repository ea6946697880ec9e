/*
 * Each update turns the gap between the ghost and its current way point into a randomly varied
 * pull, left in inputContainer. SelectWayPoint renews that point on a timer set by the difficulty,
 * reading the player's position and the level's camera paths through OffsetPoint, and may move the
 * ghost's body too. Planning and steering both wait for isActive, which Reset sets, so Reset has
 * to run before the ghost moves by itself.
 */
#include "gameplay/opponents/AIInputProcessorGhost.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/PhysicalOpponent.h"

namespace Vessa::AI {
namespace {

constexpr int nearestOffset = 3;
constexpr int farthestOffset = 24;
constexpr float pullPerDifficulty = 10.0f;

}  // namespace

REGISTER_COMPONENT(AIInputProcessorGhost);

void AIInputProcessorGhost::Describe(Engine::Fields& fields) {
    fields("difficulty", difficulty)("pointOffset", pointOffset);
}

std::optional<Vector3> AIInputProcessorGhost::OffsetPoint(const PointsPaths& paths, const Vector3& position,
                                                          int offset) {
    const PointsPath* nearest = nullptr;
    int nearestIndex = -1;
    float least = INFINITY;
    for (const auto& path : paths) {
        if (!path) continue;
        const int index = path->GetClosestPointIndex(position);
        if (index < 0) continue;
        const float distance = path->GetSqrDistance(index, position);
        // The first path wins a tie.
        if (distance < least) {
            least = distance;
            nearest = path.get();
            nearestIndex = index;
        }
    }
    if (!nearest) return std::nullopt;
    const int last = static_cast<int>(nearest->points.size()) - 1;
    // On a path of 10 points with nearest index 8, an offset of 5 gives 13, held to 9, and an
    // offset of -12 gives -4, held to 0.
    return nearest->points[static_cast<std::size_t>(std::clamp(nearestIndex + offset, 0, last))];
}

Vector3 AIInputProcessorGhost::Steering(const Vector3& towardsWayPoint, float difficulty) {
    const float d = Math::Clamp01(difficulty);
    const float distance = Math::SqrLength(towardsWayPoint);
    const float least = pullPerDifficulty * d;
    // Here distance is a squared length, so the upper bound grows with the square of the gap. At
    // difficulty 0.5 and 3 m off it is 9, which gives a range of 5 to 50; at difficulty 0 the
    // range is 0 to 10 at any distance.
    const float most = pullPerDifficulty + (pullPerDifficulty * distance - pullPerDifficulty) * d;
    const Vector3 pull = towardsWayPoint * Engine::Random::Range(least, most);
    return Math::ClampMagnitude(pull, Engine::Random::Range(least, most));
}

void AIInputProcessorGhost::OnStart() {
    pointOffset = Engine::Random::Range(nearestOffset, farthestOffset + 1);
    SelectWayPoint();
}

void AIInputProcessorGhost::Reset() {
    if (vessaTargetSelf) currentWayPoint = vessaTargetSelf->spawnPoint.position;
    isActive = true;
}

void AIInputProcessorGhost::OnUpdate() {
    if (!isActive) return;
    // The wait between plans is 1 s at difficulty 0 and 0.25 s at 0.75. Steering below still runs
    // on every update, towards the point chosen last.
    if (Engine::Time::Now() > lastUpdateTime + (1.0f - Math::Clamp01(difficulty))) {
        lastUpdateTime = Engine::Time::Now();
        SelectWayPoint();
    }
    inputContainer = Steering(currentWayPoint - GetTransform().Position(), difficulty);
}

void AIInputProcessorGhost::SelectWayPoint() {
    if (!isActive || !level || !vessaTargetPlayer) return;
    const PointsPaths paths = level->GetCameraPaths(Space::World);
    const Vector3 player = vessaTargetPlayer->position;
    const bool farBehind = Math::SqrLength(GetTransform().Position() - player) > leftBehind * leftBehind;
    if (farBehind && physicalOpponent) {
        if (const auto behind = OffsetPoint(paths, player, -pointOffset))
            physicalOpponent->SetToPositionAndOrientation({*behind, Math::identity});
    }
    // When no path offers a point, the previous way point stays in force.
    if (const auto ahead = OffsetPoint(paths, player, pointOffset)) currentWayPoint = *ahead;
}

}  // namespace Vessa::AI
