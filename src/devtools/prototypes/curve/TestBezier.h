#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/BezierCurve.h"
#include "engine/scene/Component.h"

/// Rides a camera along a curve beside a ball: the curve is sampled every tenth of a unit of its length, and each
/// frame the camera stands on the sample nearest to the ball, looking along the curve.
class TestBezier final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void InitPoints();
    /// The first of the nearest samples.
    [[nodiscard]] int ClosestIndex(const Vector3& position) const;
    /// Towards the next sample, or from the one before at the last; zero where the two coincide.
    [[nodiscard]] Vector3 DirectionAt(int index) const;
    [[nodiscard]] Vector3 GetCurveDirection(const Engine::BezierCurve& curve, float at) const;
    /// 0 for a step above 1, or of 0 or less, which would never end.
    [[nodiscard]] float GetClosestT(const Engine::BezierCurve& curve, const Vector3& position) const;

    Engine::Ref<Engine::BezierCurve> curve;
    Engine::Ref<Engine::SceneObject> ball;
    Engine::Ref<Engine::SceneObject> camera;
    std::optional<std::vector<Vector3>> points;
    bool refreshPoints = true;
    float dStep = 0.01f;
    float cStep = 0.1f;
    float t = 0;

private:
    void Update() override;
};

namespace Utils {

/// "(x, y, z)" with `precision` decimals each, with a point between the whole and the decimals.
std::string ToString(const Vector3& vertex, int precision);

}  // namespace Utils
