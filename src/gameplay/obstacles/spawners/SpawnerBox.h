#pragma once

#include "gameplay/obstacles/spawners/SpawnerObject.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

/// A crate that a spawner lets out, `size` large.
class SpawnerBox final : public SpawnerObject {
public:
    static constexpr float density = 3.0f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;
    void Init(Pool& ownPool) override;
    void Spawn() override;

    Vector3 size{1.0f};
    /// A crate made to its size; without one the template's unit crate is scaled.
    Engine::Asset<Engine::Mesh> mesh;
    Engine::Ref<Engine::Collider> theCollider;

private:
    void OnLevelEnablePhysics(bool state) override;
};

}  // namespace Vessa
