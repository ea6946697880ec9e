#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Changes the player's ball for a while: it acts from its first frame and undoes itself when its time is up, then
/// goes. Whoever adds one calls `Init` at once.
class PowerupBehaviour : public Engine::Component {
public:
    void Init(float powerupDuration);

    [[nodiscard]] float RemainingTime() const { return remainingTime; }

protected:
    virtual void OnActivate();
    virtual void OnDeactivate();

private:
    void Start() final;
    void Update() final;

    float duration = 0.0f;       // s
    float remainingTime = 0.0f;  // s
    bool inited = false;
};

}  // namespace Vessa
