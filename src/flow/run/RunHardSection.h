#pragma once

#include "engine/core/Ref.h"
#include "foundation/math/OrientedPoint.h"

namespace Engine {
class Collider;
}

namespace Vessa {

class GenericVessaSphereTrigger;
class StateGame;

/// The campaign level's hard section: two triggers follow the player's try, the chest at its end pays the coin pot's
/// coins at once, the camera shows the section from above for a while, and then the ball goes back to the main course
/// at its last checkpoint, with the section gone.
class RunHardSection {
public:
    explicit RunHardSection(StateGame& run) : run(run) {}

    /// At the entry, when the level has an active hard section.
    void Setup();
    /// Both triggers go with the section.
    void Clear();
    void OnDeath() { isCurrentlyInHardSection = false; }
    void Gameplay_OnCoinChestTargetReached(Engine::Collider& collider);
    void RewindToLastSpawnpoint();

    /// The pose that the ball is stopped on at the chest, and the camera's fallback over it.
    [[nodiscard]] static OrientedPoint StopPoseAt(const Engine::Transform& chest);
    [[nodiscard]] static OrientedPoint FallbackPanorama(const OrientedPoint& stop);

    bool isCurrentlyInHardSection = false;

private:
    void OnTriggerEnter(GenericVessaSphereTrigger& trigger);
    [[nodiscard]] OrientedPoint RewindTarget() const;

    StateGame& run;
    Engine::Ref<GenericVessaSphereTrigger> hardsectionTriggerStart;
    Engine::Ref<GenericVessaSphereTrigger> hardsectionTriggerMiddle;
    /// From the chest to the end of the rewind, when the overlay keeps taps off.
    bool isShowingPanorama = false;
};

}  // namespace Vessa
