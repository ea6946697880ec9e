/*
 * Moves pooled tokens by routines, each stage handing its token on to the next. Ring tokens go
 * from PlaceRing to Orbit; batch tokens go from AddBatch through Fly and SpreadRound to Orbit. The
 * public calls store the token count and launch point in fields before starting the routines that
 * read them, and set off the planes' matching animation. Tokens in use are listed in initialTokens
 * or addedTokens, from which StopAndClear puts them back in the pool.
 */
#include "gameplay/portals/PortalTokenAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/portals/PortalParticlesController.h"

REGISTER_COMPONENT(PortalTokenAnimation);

namespace {

constexpr float ringAngleJitter = 2.0f;     // degrees
constexpr float batchSpawnSeconds = 0.05f;  // between two tokens of a batch
constexpr int batchStartTurn = 20;          // whole degrees either way, on each axis
constexpr float riseShare = 0.2f;           // of the flight spent rising and growing
constexpr float flightLift = 1.5f;          // m at the top of the arc
constexpr float spreadSeconds = 0.4f;
constexpr float spreadSecondsPerPlace = 0.07f;
constexpr float aboveTheBall = 0.5f;  // m
constexpr float aheadOfTheBall = 0.3f;

}  // namespace

void PortalTokenAnimation::Describe(Engine::Fields& fields) {
    fields("particlesController", particlesController)("tokenTemplate", tokenTemplate);
    fields("tokenNumberInitially", tokenNumberInitially)("tokenNumberToAdd", tokenNumberToAdd);
    fields("initialScale", initialScale)("middleScale", middleScale)("targetScale", targetScale);
    fields("startTokensTargetScale", startTokensTargetScale);
    fields("startTokensInitialRotationRandomness", startTokensInitialRotationRandomness);
    fields("scaleRandomness", scaleRandomness)("circleRadius", circleRadius)("arcAngle", arcAngle);
    fields("positionRandomness", positionRandomness)("spawnPos", spawnPos)("moveDuration", moveDuration);
    fields("randomRotationSpeedRange", randomRotationSpeedRange)("constantMoveSpeed", constantMoveSpeed);
}

// Degrees run from the x axis towards y, so 90 is the top of the ring: with radius 5 it gives (0,
// 5, 0).
Vector3 PortalTokenAnimation::OnRing(float angle, float radius) const {
    const float radians = glm::radians(angle);
    return {radius * std::cos(radians), radius * std::sin(radians), 0.0f};
}

Vector3 PortalTokenAnimation::RandomSpin() {
    const float range = randomRotationSpeedRange;
    return {random.Range(-range, range), random.Range(-range, range), random.Range(-range, range)};
}

// Fills the pool once; without a template didInit stays false, which the callers test. The size
// comes from the fields as they stand at that first call, 10 + 20 = 30 by default, and TakeToken
// makes more when the pool runs short.
void PortalTokenAnimation::FillPool() {
    if (didInit || !tokenTemplate) return;
    Engine::SceneObject& holder = Engine::SceneObject::Create("Token pool");
    holder.GetTransform().SetParent(&GetTransform(), false);
    // No token is switched off on its return: sitting under an inactive holder is what hides it.
    holder.SetActive(false);
    poolHolder = &holder;
    for (int i = 0; i < tokenNumberInitially + tokenNumberToAdd; ++i) {
        tokenPool.emplace_back(
            &Engine::Instantiate(*tokenTemplate, Vector3(0.0f), Math::identity, &holder.GetTransform()));
    }
    didInit = true;
}

// Passes over pooled tokens that have since been destroyed. Needs a successful FillPool, because
// an empty pool falls back on the template and the holder.
Engine::Ref<Engine::SceneObject> PortalTokenAnimation::TakeToken() {
    Engine::Ref<Engine::SceneObject> token;
    while (!token && !tokenPool.empty()) {
        token = tokenPool.back();
        tokenPool.pop_back();
    }
    if (!token) token = &Engine::Instantiate(*tokenTemplate, &poolHolder->GetTransform());
    token->GetTransform().SetParent(&GetTransform(), false);
    token->SetActive(true);
    return token;
}

// Leaves position, rotation and scale as they are; the routines that take the token next set them.
void PortalTokenAnimation::ReturnToken(const Engine::Ref<Engine::SceneObject>& token) {
    if (!token) return;
    token->GetTransform().SetParent(&poolHolder->GetTransform(), false);
    tokenPool.push_back(token);
}

void PortalTokenAnimation::StartEffectWithTokens(int tokens) {
    FillPool();
    tokenNumberInitially = tokens;
    if (!didInit) return;
    // PlaceRing divides a full turn by the count, so it must not start for zero.
    if (tokens >= 1) StartRoutine(PlaceRing());
    if (particlesController) particlesController->Activate(tokens >= 1);
}

void PortalTokenAnimation::AnimateTokensWithSpherePosition(int tokens, const Vector3& spherePosition) {
    StartBatch(tokens, spherePosition, false);
}

void PortalTokenAnimation::OpenPortalAnimation(int tokens, const Vector3& spherePosition) {
    StartBatch(tokens, spherePosition, true);
}

void PortalTokenAnimation::StartBatch(int tokens, const Vector3& spherePosition, bool closing) {
    FillPool();
    if (!didInit) return;
    tokenNumberToAdd = tokens;
    const Engine::Transform& transform = GetTransform();
    const Vector3 from = spherePosition + transform.Up() * aboveTheBall + transform.Forward() * aheadOfTheBall;
    // Tokens move in this component's local space, so the launch point is converted here. Each Fly
    // copies it on starting, so a later batch does not bend flights already under way.
    spawnPos = transform.InverseTransformPoint(from);
    StartRoutine(AddBatch());
    if (!particlesController) return;
    // Both kinds of batch fly the same way; only the planes' animation differs.
    closing ? particlesController->StartCloseAnimation() : particlesController->StartAddTokensAnimation();
}

void PortalTokenAnimation::StopAndClear() {
    if (particlesController) particlesController->Activate(false);
    // Must precede the returns: Orbit loops for as long as its token exists and would go on moving
    // pooled ones.
    Engine::StopRoutines(*this);
    for (auto* tokens : {&initialTokens, &addedTokens}) {
        for (const auto& token : std::exchange(*tokens, {})) ReturnToken(token);
    }
}

Engine::Routine PortalTokenAnimation::PlaceRing() {
    // Copied because the field may change while the routine waits between frames.
    const int count = tokenNumberInitially;
    const float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Ten tokens stand 36 degrees apart, so the fourth lands at 108, give or take 2.
        const float angle = step * static_cast<float>(i) + random.Range(-ringAngleJitter, ringAngleJitter);
        const float radius = circleRadius - random.Range(0.0f, positionRandomness);
        const Engine::Ref<Engine::SceneObject> token = TakeToken();
        Engine::Transform& transform = token->GetTransform();
        transform.SetLocalPosition(OnRing(angle, radius));
        const float turn = startTokensInitialRotationRandomness;
        transform.SetLocalRotation(
            Math::Euler({random.Range(-turn, turn), random.Range(-turn, turn), random.Range(-turn, turn)}));
        transform.SetLocalScale(startTokensTargetScale - random.Range(0.0f, scaleRandomness));
        initialTokens.push_back(token);
        StartRoutine(Orbit(token, angle, radius, constantMoveSpeed, RandomSpin()));
        co_await Engine::NextFrame();
    }
}

Engine::Routine PortalTokenAnimation::AddBatch() {
    const float half = arcAngle / 2.0f;
    const int count = tokenNumberToAdd;
    for (int i = 0; i < count; ++i) {
        const Engine::Ref<Engine::SceneObject> token = TakeToken();
        Engine::Transform& transform = token->GetTransform();
        transform.SetLocalScale(initialScale);
        const auto turn = [this] { return static_cast<float>(random.Range(-batchStartTurn, batchStartTurn)); };
        transform.SetLocalRotation(Math::Euler({turn(), turn(), turn()}));
        addedTokens.push_back(token);
        // With the default arc of 90 degrees the landing angle falls between 45 and 135, round the
        // top of the ring.
        StartRoutine(Fly(token, 90.0f - half + random.Range(0.0f, arcAngle)));
        co_await Engine::Seconds(batchSpawnSeconds);
    }
}

Engine::Routine PortalTokenAnimation::Fly(Engine::Ref<Engine::SceneObject> token, float angle) {
    const Vector3 spin = RandomSpin();
    const float radius = circleRadius - random.Range(0.0f, positionRandomness);
    const Vector3 target = OnRing(angle, radius);
    const float endScale = targetScale - random.Range(0.0f, scaleRandomness);
    const Vector3 from = spawnPos;
    // A moveDuration of zero skips the loop, and with it the division below.
    for (float elapsed = 0.0f; elapsed < moveDuration; elapsed += Engine::Time::DeltaTime()) {
        Engine::Transform& transform = token->GetTransform();
        const float t = elapsed / moveDuration;
        // Each part of the flight has its own 0 to 1. With a moveDuration of 2 s, rising lasts 0.4
        // s and settling 1.6 s. At 0.2 s rising is 0.5, so the scale is 0.625 and the lift 0.75 m;
        // at 1.2 s settling is 0.5 and the lift is 0.75 m again, on the way down.
        const float rising = Math::Clamp01(t / riseShare);
        const float settling = Math::Clamp01((t - riseShare) / (1.0f - riseShare));
        const bool isRising = t < riseShare;
        transform.SetLocalScale(isRising ? Math::Lerp(initialScale, middleScale, rising)
                                         : Math::Lerp(middleScale, endScale, settling));
        const float lift = flightLift * (isRising ? rising : 1.0f - settling);
        // The arc rises along the ring's own up, so that it bows the same way however the portal stands.
        const Vector3 up =
            transform.Parent() ? transform.Parent()->InverseTransformDirection(GetTransform().Up()) : Math::up;
        transform.SetLocalPosition(Math::Lerp(from, target, Math::Clamp01(t)) + lift * up);
        transform.SetLocalRotation(transform.LocalRotation() * Math::Euler(spin * Engine::Time::DeltaTime()));
        co_await Engine::NextFrame();
    }
    // The loop ends just short of the target; SpreadRound starts from the same angle and radius,
    // which is that very point.
    StartRoutine(SpreadRound(token, angle, radius));
}

Engine::Routine PortalTokenAnimation::SpreadRound(Engine::Ref<Engine::SceneObject> token, float angle, float radius) {
    const auto found = std::ranges::find(addedTokens, token);
    const int index = static_cast<int>(found - addedTokens.begin());
    // The floor of 1 keeps the division below from a zero count.
    const int count = std::max(tokenNumberToAdd, 1);
    const int placesToGo = count - index;
    // In a first batch of 20 the places are 18 degrees apart: the first token heads for 90 + 18 *
    // 20 = 450 over 1.8 s, the last for 108 over 0.47 s. The angle is left unwrapped, so that the
    // way to 450 leads round the ring and not straight to 90.
    const float target = 90.0f + 360.0f / static_cast<float>(count) * static_cast<float>(placesToGo);
    const float duration = spreadSeconds + spreadSecondsPerPlace * static_cast<float>(placesToGo);
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        token->GetTransform().SetLocalPosition(
            OnRing(Math::Lerp(angle, target, Math::Clamp01(elapsed / duration)), radius));
        co_await Engine::NextFrame();
    }
    // The loop stops before its share reaches 1, so the exact place is set here; Orbit goes on
    // from the same angle without a jump.
    token->GetTransform().SetLocalPosition(OnRing(target, radius));
    StartRoutine(Orbit(token, target, radius, 2.0f * constantMoveSpeed, RandomSpin()));
}

Engine::Routine PortalTokenAnimation::Orbit(Engine::Ref<Engine::SceneObject> token, float angle, float radius,
                                            float speed, Vector3 spin) {
    constexpr float fullTurn = 360.0f;
    while (token) {
        const float delta = Engine::Time::DeltaTime();
        angle += speed * delta;
        // Keeps the angle small over a long run, and brings a start such as 450 back to just past
        // 90 on the first step. One subtraction is enough while a frame turns less than a full
        // circle.
        if (angle > fullTurn) angle -= fullTurn;
        Engine::Transform& transform = token->GetTransform();
        transform.SetLocalPosition(OnRing(angle, radius));
        transform.SetLocalRotation(transform.LocalRotation() * Math::Euler(spin * delta));
        co_await Engine::NextFrame();
    }
}
