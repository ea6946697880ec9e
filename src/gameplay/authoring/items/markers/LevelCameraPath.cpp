/*
 * Bakes a `CameraPath` onto the level object, either from points given beforehand or from the
 * path's own sampling. While it is edited, the item only holds itself upright, unscaled and first
 * among its siblings.
 */
#include "gameplay/authoring/items/markers/LevelCameraPath.h"

#include "gameplay/camera/CameraPath.h"
#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCameraPath);

void LevelCameraPath::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("curveResolution", curveResolution)("lengthResolution", lengthResolution);
    fields("pointsStep", pointsStep)("calculationRadius", calculationRadius);
}

void LevelCameraPath::RefreshLocation() {
    PointItem::RefreshLocation();
    // The base class places the item first; its turn is then cleared, so this has to follow that
    // call.
    GetTransform().SetRotation(Math::identity);
}

void LevelCameraPath::RefreshShape() {
    // It is baked first, while the ground that it looks for still has its colliders on.
    GetTransform().SetAsFirstSibling();
    LevelObject().GetTransform().SetLocalScale(1.0f);
}

void LevelCameraPath::Bake() {
    auto& path = HandOver().GetOrAddComponent<CameraPath>();
    // The level and the sampling settings are written before InitPointsPath, which is not passed
    // them.
    path.level = GetLevel();
    path.curveResolution = curveResolution;
    path.lengthResolution = lengthResolution;
    path.pointsStep = pointsStep;
    path.calculationRadius = calculationRadius;
    if (points.empty()) {
        path.InitPointsPath();
    } else {
        path.InitPointsPath(points, std::move(isOnGround));
    }
}

}  // namespace Vessa
