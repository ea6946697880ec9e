#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
}

namespace Vessa {

class CoinChest;

/// The chest at the end of a hard section. The ball that reaches it opens it: the lid flies up and its coins burst out.
/// A level reset closes it again.
class CoinChestTarget final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void SetCollected(bool state);
    [[nodiscard]] bool IsCollected() const { return isCollected; }

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<CoinChest> coinChest;

private:
    void OnLevelReset() override { SetCollected(false); }
    void OnLevelEnablePhysics(bool state) override;

    bool isCollected = false;
};

}  // namespace Vessa
