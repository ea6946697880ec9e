/*
 * Plays one side of goal-ball by choosing a point near the ball and pulling towards it. Each
 * update flattens ball and self to the spawn height, tracks how long the two have been in contact,
 * replans when the difficulty's timer allows, and writes a randomly varied pull to inputContainer.
 * ChooseWayPoint and Steering depend on their arguments and the random draws alone; the positions,
 * contact state and way point they are fed live in the component.
 */
#include "gameplay/opponents/AIInputProcessorPVP.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/opponents/PVPBall.h"

namespace Vessa::AI {
namespace {

// The pull's random range runs from `leastPull` x d to `mostPull` + `pullGrowth` x d.
constexpr float leastPull = 10.0f;
constexpr float mostPull = 30.0f;
constexpr float pullGrowth = 70.0f;
/// Right behind the ball it aims this close to it; straight in front of it, up to `farthestOffset` - `offsetShrink` x
/// d.
constexpr float nearestOffset = 0.7f;  // m
constexpr float farthestOffset = 10.0f;
constexpr float offsetShrink = 5.0f;
/// Pushing from behind for longer than this, growing with the difficulty, it breaks away sideways.
constexpr float shortestHold = 0.1f;  // s
constexpr float holdGrowth = 1.9f;
constexpr float quarterTurn = 90.0f;  // degrees

}  // namespace

REGISTER_COMPONENT(AIInputProcessorPVP);

void AIInputProcessorPVP::Describe(Engine::Fields& fields) {
    fields("difficulty", difficulty)("goalPosition", goalPosition);
}

float AIInputProcessorPVP::Difficulty() const {
    return Math::Clamp01(difficulty);
}

Vector3 AIInputProcessorPVP::SpawnPosition() const {
    return vessaTargetSelf ? vessaTargetSelf->spawnPoint.position : Math::zero;
}

void AIInputProcessorPVP::OnStart() {
    SelectWayPoint();
}

void AIInputProcessorPVP::Reset() {
    currentWayPoint = SpawnPosition();
    // Brings the goal to the height that OnUpdate gives ball and self, so that the directions in
    // ChooseWayPoint stay level.
    goalPosition.y = currentWayPoint.y;
}

void AIInputProcessorPVP::OnUpdate() {
    if (!PVPBall::instance || !vessaTargetSelf) return;
    const float height = SpawnPosition().y;
    ballPos = PVPBall::instance->GetTransform().Position();
    ballPos.y = height;
    selfPos = GetTransform().Position();
    selfPos.y = height;
    ballDistance = Math::distance(selfPos, ballPos);
    // Between 1.5 and 1.6 m the state stays as it was. The start time is written on entering
    // contact alone, so it measures one unbroken hold.
    if (ballConduct && ballDistance > contactEnds) {
        ballConduct = false;
    } else if (!ballConduct && ballDistance < contactStarts) {
        ballConduct = true;
        ballConductStart = Engine::Time::Now();
    }
    if (Engine::Time::Now() > lastUpdateTime + (1.0f - Difficulty())) {
        lastUpdateTime = Engine::Time::Now();
        // Has to follow the position and contact updates above, since SelectWayPoint reads those
        // fields.
        SelectWayPoint();
    }
    inputContainer = Steering(currentWayPoint - GetTransform().Position(), Difficulty());
}

void AIInputProcessorPVP::SelectWayPoint() {
    // OnUpdate returns early without a ball, so this case is met from OnStart.
    if (!PVPBall::instance) {
        currentWayPoint = SpawnPosition();
        return;
    }
    const float contactFor = ballConduct ? Engine::Time::Now() - ballConductStart : -1.0f;
    currentWayPoint = ChooseWayPoint(ballPos, selfPos, goalPosition, Difficulty(), contactFor);
}

Vector3 AIInputProcessorPVP::ChooseWayPoint(const Vector3& ball, const Vector3& self, const Vector3& goal,
                                            float difficulty, float contactFor) {
    const float d = Math::Clamp01(difficulty);
    // Cosine of the angle at the ball between goal and opponent: 1 when the opponent stands
    // between ball and goal, -1 when it is straight behind the ball.
    const float inFront = Math::dot(Math::Normalized(goal - ball), Math::Normalized(self - ball));
    float share = (inFront + 1.0f) / 2.0f;
    float turn = 0.0f;
    if (inFront > 0.0f) {
        turn = inFront;
    } else if (contactFor >= 0.0f) {
        // Within the hold time turn stays 0 and it keeps pushing straight. The limit is 0.1 s at
        // difficulty 0 and 2 s at 1; past it, a full quarter turn at full offset pulls it off the
        // ball.
        if (contactFor > shortestHold + holdGrowth * d) turn = share = 1.0f;
    } else {
        // A weak opponent lines up off the straight line.
        turn = 0.5f - 0.5f * d;
    }
    const float side = ball.x >= 0.0f ? 1.0f : -1.0f;
    const Quaternion rotation = Math::AngleAxis(-turn * side * quarterTurn, Math::up);
    // Level with the ball (inFront 0), out of contact and at difficulty 0.5, share is 0.5 and turn
    // 0.25: the point lies 0.7 + 6.8 x 0.5 = 4.1 m from the ball, 22.5 degrees off the line.
    const float offset = nearestOffset + (farthestOffset - offsetShrink * d - nearestOffset) * Math::Clamp01(share);
    // Without a turn the point lies beyond the ball as seen from the goal, so heading for it from
    // behind lines up the push.
    return ball + rotation * Math::Normalized(ball - goal) * offset;
}

Vector3 AIInputProcessorPVP::Steering(const Vector3& towardsWayPoint, float difficulty) {
    const float d = Math::Clamp01(difficulty);
    const float least = leastPull * d;
    const float most = mostPull + pullGrowth * d;
    const Vector3 pull = towardsWayPoint * Engine::Random::Range(least, most);
    // Scale and cap are separate draws from one range, 5 to 65 at difficulty 0.5, so the pull's
    // length is the smaller of the scaled gap and the cap.
    return Math::ClampMagnitude(pull, Engine::Random::Range(least, most));
}

}  // namespace Vessa::AI
