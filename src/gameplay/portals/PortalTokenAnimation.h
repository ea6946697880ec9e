#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class PortalParticlesController;

/// Tokens swirling round a portal: a ring of them that orbits its centre, and batches that fly in from the ball on
/// arcs, join the ring and spread round it. The ring lies in the component's own x-y plane.
///
/// It has no keys of its own to start, add to or clear the effect: the game ships one build, in which a player's
/// keys must not touch a portal; the bonus portal and the finish gate drive it through these calls alone.
class PortalTokenAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A ring of `tokens`; none clears the planes.
    void StartEffectWithTokens(int tokens);
    /// A batch that flies in from just above and in front of the ball.
    void AnimateTokensWithSpherePosition(int tokens, const Vector3& spherePosition);
    /// The last batch, which closes the ring into the open portal.
    void OpenPortalAnimation(int tokens, const Vector3& spherePosition);
    /// Every token back in the pool, and every routine of the effect stopped.
    void StopAndClear();

    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& RingTokens() const { return initialTokens; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& AddedTokens() const { return addedTokens; }
    [[nodiscard]] std::size_t PooledCount() const { return tokenPool.size(); }

    Engine::Ref<PortalParticlesController> particlesController;
    Engine::Ref<Engine::SceneObject> tokenTemplate;
    int tokenNumberInitially = 10;
    int tokenNumberToAdd = 20;
    float initialScale = 0.5f;
    float middleScale = 0.75f;
    float targetScale = 1.0f;
    float startTokensTargetScale = 0.7f;
    float startTokensInitialRotationRandomness = 50.0f;  // degrees
    float scaleRandomness = 0.05f;
    float circleRadius = 5.0f;
    float arcAngle = 90.0f;  // degrees
    float positionRandomness = 0.3f;
    Vector3 spawnPos{0.0f, 1.0f, 0.0f};
    float moveDuration = 2.0f;               // s
    float randomRotationSpeedRange = 50.0f;  // degrees a second
    float constantMoveSpeed = 30.0f;         // degrees a second

private:
    void FillPool();
    Engine::Ref<Engine::SceneObject> TakeToken();
    void ReturnToken(const Engine::Ref<Engine::SceneObject>& token);
    void StartBatch(int tokens, const Vector3& spherePosition, bool closing);
    Vector3 RandomSpin();
    Vector3 OnRing(float angle, float radius) const;

    Engine::Routine PlaceRing();
    Engine::Routine AddBatch();
    Engine::Routine Fly(Engine::Ref<Engine::SceneObject> token, float angle);
    Engine::Routine SpreadRound(Engine::Ref<Engine::SceneObject> token, float angle, float radius);
    Engine::Routine Orbit(Engine::Ref<Engine::SceneObject> token, float angle, float radius, float speed, Vector3 spin);

    std::vector<Engine::Ref<Engine::SceneObject>> tokenPool;
    std::vector<Engine::Ref<Engine::SceneObject>> initialTokens;
    std::vector<Engine::Ref<Engine::SceneObject>> addedTokens;
    Engine::Ref<Engine::SceneObject> poolHolder;
    Engine::RandomGenerator random{17};
    bool didInit = false;
};
