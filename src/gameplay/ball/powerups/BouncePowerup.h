#pragma once

#include "gameplay/ball/powerups/PowerupBehaviour.h"

namespace Vessa {

/// Makes the ball bounce off what it strikes, for a while.
class BouncePowerup final : public PowerupBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    float bounciness = 1.0f;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    float oldBounceValue = 0.0f;
};

}  // namespace Vessa
