#pragma once

#include "gameplay/pickups/RisingPickup.h"

namespace Vessa {

/// A star, which turns while it waits.
class CollectableStar final : public RisingPickup {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    float aniSpeedRotate = 1.0f;  // °/s
};

}  // namespace Vessa
