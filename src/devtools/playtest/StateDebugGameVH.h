#pragma once

#include "devtools/playtest/StateDebugGame.h"
#include "devtools/playtest/StateDebugLoading.h"

namespace Vessa {

class DebugControllerVH;
class SkipDrone;

/// The video helper host's loading: the plain playtest's, with the ball hidden until the first attempt shows it and
/// the world left to the helper's own set-up. It keeps the plain loading's particle warm-up, as the races playtest
/// does: without the pools every knock in a filmed run would log an error and show neither hit nor puff.
class StateDebugLoadingVH final : public StateDebugLoading {
public:
    using StateDebugLoading::StateDebugLoading;

private:
    void AfterGameplayLoaded() override;
    void FinishLoading() override;
};

/// The video helper host's game: it plays the helper's chain of levels as one, replays a recording in place of the
/// player when one is chosen and others as ghosts beside it, records every attempt for the helper's S key, and lets a
/// drone carry the live ball to the next checkpoint (P, or the DRONE button).
class StateDebugGameVH final : public StateDebugGame {
public:
    StateDebugGameVH(TelvaneX::StateMachine& stateMachine, SharedData& shared, DebugControllerVH& host);

    void Enter() override;
    void Exit() override;
    void Update() override;

    void DroneToNextCheckpoint();
    void PlaytestUI_OnGameDroneForward();

    [[nodiscard]] bool HavePlayerRecord() const { return havePlayerRecord; }
    [[nodiscard]] bool HaveRecords() const { return haveRecords; }

private:
    void AfterVideoGameStart() override;
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> FollowedTarget() const override;
    void Gameplay_OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body) override;
    /// Where a recorded run's pickups fly: its ball on show.
    [[nodiscard]] Engine::Ref<Engine::Transform> GhostBall(const Shared::VessaTarget& ghost) const;
    void PhysicalGhost_OnCollectableReached(Shared::VessaTarget& ghost, Engine::Collider& collider) override;
    void HandleCollision(const Engine::Collision& collision, Engine::Rigidbody& body, bool isGhost);
    void PhysicalGhost_OnExplosiveTriggerEnter(Engine::Collider& collider);
    Engine::Ref<SkipDrone> InitDrone();
    void LoadFileRecordings();

    DebugControllerVH& host;
    bool haveRecords = false;
    bool havePlayerRecord = false;
    Engine::Ref<Shared::VessaTarget> playerRecordVessaTaget;
    Engine::Ref<SkipDrone> skipDrone;
};

}  // namespace Vessa
