#pragma once

// Samples an authored curve into one of its level's camera paths, which goes again when this does.

#include "gameplay/level/LevelPart.h"

namespace Engine {
class BezierCurve;
}

class CameraPath final : public Vessa::LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Samples the curve, finds the points that have ground under them, and removes the curve.
    void InitPointsPath();
    /// For a path that is known already: world points, `pointsStep` apart.
    void InitPointsPath(const std::vector<Vector3>& points, std::vector<bool> isOnGround);

    bool showPoints = true;
    int curveResolution = 100;
    int lengthResolution = 100;
    float pointsStep = 0.5f;          // m
    float calculationRadius = 50.0f;  // m

private:
    void OnDestroy() override;

    std::vector<Vector3> Sample(Engine::BezierCurve& curve);
    void AddToLevel(const std::vector<Vector3>& points, std::vector<bool> isOnGround);

    float length = 0.0f;
    int cameraPathsIndex = -1;
};
