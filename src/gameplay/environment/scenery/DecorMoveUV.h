#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Vessa {

/// Scrolls the texture of one material of its object's renderer at a steady rate: water that flows, a belt or a
/// banner that runs. It works on the renderer's own copy, so the shared material stays as it is.
class DecorMoveUV final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useUnscaledTime = false;
    Vector2 moveSpeed = Math::zero;  // of the texture's offset, a second
    int materialIndex = 0;

private:
    void Start() override;
    void Update() override;

    Engine::Asset<Engine::Material> material;
};

}  // namespace Vessa
