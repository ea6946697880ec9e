#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Vessa {

class WorldSpaceCameraFlash;

/// Sets off the circus sky's camera flashes one after another, each at a random spot on a ring round the sky, the
/// higher ones farther out.
class CameraFlashesController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] Vector3 CalculateLocalPosition(float u, float v) const;

private:
    void Start() override;
    void Update() override;

    float yMin = 10.0f;  // m
    float yMax = 40.0f;
    float radiusMin = 80.0f;
    float radiusMax = 160.0f;
    Vector2 flashesIntervalRange{0.1f, 1.0f};  // s
    std::vector<Engine::Ref<WorldSpaceCameraFlash>> cameraFlashes;
    float elapsed = 0.0f;
    float interval = 0.0f;
    Engine::RandomGenerator random{201};
};

}  // namespace Vessa
