#pragma once

#include "gameplay/obstacles/spawners/SpawnerObject.h"

namespace Vessa {

/// A heavy ball that a spawner lets out, `size` across.
class SpawnerBall final : public SpawnerObject {
public:
    static constexpr float density = 8.0f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;
    void Init(Pool& ownPool) override;
    void Spawn() override;

    float size = 1.0f;
    Engine::Ref<Engine::Collider> theCollider;

private:
    void OnLevelEnablePhysics(bool state) override;
};

}  // namespace Vessa
