#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// A camera that stands wherever the game camera stands, for effects that draw from its eye.
class TempCopyCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> target;

private:
    void LateUpdate() override;
};
