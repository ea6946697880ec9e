#pragma once

#include "engine/scene/Component.h"

/// A portal's picture that slides behind its window as the camera moves, so that it seems to lie far away.
class RotatePortalImage final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Transform> WriteStencilTransform;
    Engine::Ref<Engine::Transform> DebugCube;
    float offset = 3.0f;

private:
    void Start() override;
    void Update() override;

    Quaternion initialRotation = Math::identity;
    Vector3 initialLocalPos{0.0f};
};
