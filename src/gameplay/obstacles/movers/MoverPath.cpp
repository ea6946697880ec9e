#include "gameplay/obstacles/movers/MoverPath.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Vessa {

void MoverPath::Describe(Engine::Fields& fields) {
    fields("path", path)("levelLocation", levelLocation);
}

void MoverPath::TakeLevelLocation(const Engine::Transform& mover) {
    // The parent's pose in the world, not its local one: the pose found along the path goes to a rigid body, which
    // is moved in world space, and a level's part may sit deeper than one step under the scene (a section of a
    // composite course), where the local pose would put it off its course.
    const Engine::Transform* parent = mover.Parent();
    levelLocation = parent ? OrientedPoint(*parent) : OrientedPoint::zero;
}

void MoverPath::ReportIfEmpty(std::string_view moverName) const {
    if (path.empty()) Engine::Log::Error("\"{}\" has no path to travel and stays where it is", moverName);
}

std::optional<OrientedPoint> MoverPath::PoseAt(float progress) const {
    if (path.empty()) return std::nullopt;
    const float u = Math::Clamp(progress, 0.0f, 1.0f);
    OrientedPoint point = path.back();
    if (u < 1.0f && path.size() > 1) {
        const float along = u * static_cast<float>(path.size() - 1);
        const auto index = static_cast<size_t>(along);
        point = OrientedPoint::Lerp(path[index], path[index + 1], along - static_cast<float>(index));
    }
    return levelLocation.TransformOrientedPoint(point);
}

}  // namespace Vessa
