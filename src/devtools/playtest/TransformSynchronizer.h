#pragma once

#include "engine/scene/Component.h"

/// Keeps its object where the target is, after every frame's updates; it turns and scales it not.
class TransformSynchronizer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("target", target); }

    Engine::Ref<Engine::Transform> target;

private:
    void LateUpdate() override {
        if (target) GetTransform().SetPosition(target->Position());
    }
};
