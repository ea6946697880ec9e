#include "gameplay/camera/CameraPath.h"

#include <chrono>

#include "engine/physics/Physics.h"
#include "engine/scene/BezierCurve.h"
#include "foundation/scene/SceneExtensions.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/PointsPath.h"

REGISTER_COMPONENT(CameraPath);

namespace {

constexpr float shortestStep = 0.01f;  // m

bool HasGroundBelow(const Vector3& point) {
    constexpr float lift = 0.5f;
    constexpr float reach = 3.0f;
    constexpr float probeRadius = 1.0f;
    const Engine::Ray down{point + Math::up * lift, Math::down};
    return Engine::Physics::Raycast(down, reach) || Engine::Physics::SphereCast(down, probeRadius, reach);
}

}  // namespace

void CameraPath::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("showPoints", showPoints)("curveResolution", curveResolution)("lengthResolution", lengthResolution);
    fields("pointsStep", pointsStep)("calculationRadius", calculationRadius);
    fields("length", length)("cameraPathsIndex", cameraPathsIndex);
}

void CameraPath::InitPointsPath() {
    const auto began = std::chrono::steady_clock::now();
    auto& curve = Object().GetOrAddComponent<Engine::BezierCurve>();
    const std::vector<Vector3> points = Sample(curve);
    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - began;
    Engine::Log::Info("CameraPath points: {}. Generation took: {:.2f} s", points.size(), took.count());

    Engine::DestroyImmediate(curve);
    TelvaneX::TransformUtils::DestroyImmediateChildren(GetTransform());
    std::vector<bool> isOnGround;
    std::ranges::transform(points, std::back_inserter(isOnGround), HasGroundBelow);
    AddToLevel(points, std::move(isOnGround));
}

void CameraPath::InitPointsPath(const std::vector<Vector3>& points, std::vector<bool> isOnGround) {
    length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    AddToLevel(points, std::move(isOnGround));
}

std::vector<Vector3> CameraPath::Sample(Engine::BezierCurve& curve) {
    curve.resolution = std::max(curveResolution, lengthResolution);
    curve.SetDirty();
    length = curve.Length();
    const float step = std::max(pointsStep, shortestStep);
    std::vector<Vector3> points{curve.GetPointAt(0.0f)};
    for (float distance = step; distance <= length - step; distance += step) {
        points.push_back(curve.GetPointAt(distance / length));
    }
    points.push_back(curve.GetPointAt(1.0f));
    return points;
}

void CameraPath::AddToLevel(const std::vector<Vector3>& points, std::vector<bool> isOnGround) {
    auto path = std::make_shared<Vessa::PointsPath>();
    for (const Vector3& point : points) path->points.push_back(level->GetTransform().InverseTransformPoint(point));
    path->isOnGround = std::move(isOnGround);
    path->length = length;
    path->pointsStep = pointsStep;
    path->calculationRadius = calculationRadius;
    cameraPathsIndex = static_cast<int>(level->cameraPaths.size());
    level->cameraPaths.push_back(std::move(path));
}

void CameraPath::OnDestroy() {
    if (level && cameraPathsIndex >= 0 && cameraPathsIndex < std::ssize(level->cameraPaths)) {
        level->cameraPaths[cameraPathsIndex] = nullptr;
    }
    LevelPart::OnDestroy();
}
