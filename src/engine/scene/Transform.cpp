/*
 * Stores each pose relative to its parent and works out the world pose on demand. Local setters
 * end in MarkMoved, which flags the whole subtree as stale; the next world read goes through
 * World() and Refresh, which brings the ancestors up to date first. World setters convert their
 * argument into the parent's space and hand it to the local setters.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {
namespace {

/// An axis that is scaled to nothing maps everything to 0.
Vector3 Reciprocal(const Vector3& scale) {
    // Gives (0.5, 0, 0.25) for (2, 0, 4), so a flat axis yields neither infinity nor NaN.
    const auto invert = [](float value) { return std::abs(value) < 1e-12f ? 0.0f : 1.0f / value; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    if (position == localPosition) return;
    localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

// Projects each column of the world matrix onto the matching world axis. Unlike a column's length,
// the dot product keeps the sign of a mirrored axis. Under a parent scaled (2, 1, 1), an unturned
// child scaled 3 has the column (6, 0, 0) and reads 6 on x.
Vector3 Transform::LossyScale() const {
    if (!parent) return localScale;
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    const glm::mat3 scaled(LocalToWorld());
    return {glm::dot(axes[0], scaled[0]), glm::dot(axes[1], scaled[1]), glm::dot(axes[2], scaled[2])};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? Math::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Math::AngleAxis(angle, axis);
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& upwards) {
    if (!Math::Approximately(target, Position())) SetRotation(Math::LookRotation(target - Position(), upwards));
}

Matrix4 Transform::WorldToLocal() const {
    return {Vector4(InverseTransformVector(Math::right), 0.0f), Vector4(InverseTransformVector(Math::up), 0.0f),
            Vector4(InverseTransformVector(Math::forward), 0.0f), Vector4(InverseTransformPoint(Math::zero), 1.0f)};
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    // The outermost ancestor is undone first, the reverse of the order in which Refresh stacks the
    // levels.
    const Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return (Math::Inverse(localRotation) * inParent) * Reciprocal(localScale);
}

void Transform::ReportMovesTo(std::vector<Ref<Transform>>* log) {
    // MarkMoved returns early on a stale transform, so without this refresh the next move would go
    // unlogged.
    if (isStale) Refresh();
    moveLog = log;
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent || !IsAlive()) return;
    if (newParent && (newParent->IsChildOf(*this) || !newParent->IsAlive())) {
        Log::Error("\"{}\" can't be put under \"{}\"", object.Name(), newParent->object.Name());
        return;
    }

    // Read before Relink, because a refresh afterwards would use the new parent. It also leaves
    // the stale flag clear, which MarkMoved below needs to log the move.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const Ref<Transform> oldParent = parent;
    SceneGraph::Relink(*this, newParent);
    MarkMoved();
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // At local scale 1, LossyScale tells what the ancestors contribute along the axes just
        // set. If 6 is wanted and they give 2, the local scale becomes 3.
        SetLocalScale(Math::one);
        SetLocalScale(scale * Reciprocal(LossyScale()));
    }
    SceneGraph::AnnounceNewParent(*this, oldParent);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // Children may share a name: when the path fails below one, the next is tried.
    for (Transform* child : children) {
        if (child->object.Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    std::vector<Transform*> queue = children;
    // Breadth first, hence the nearest match. An index survives the insert, which may move the
    // queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* const candidate = queue[i];
        if (candidate->object.Name() == name) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return {};
}

int Transform::SiblingIndex() const {
    const auto& siblings = SceneGraph::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SceneGraph::SiblingsOf(*this);
    if (std::erase(siblings, this) == 0) return;
    // The index counts the list without this transform: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    SceneGraph::AnnounceChildrenChanged(parent);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::Refresh() const {
    world.matrix = Math::Compose(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    if (parent) {
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
    }
    // Counts refreshes, not moves: ten moves between two reads raise it by one.
    ++world.version;
    isStale = false;
}

void Transform::MarkMoved() {
    // Descendants of a stale transform are stale already, so repeated moves between reads end
    // here.
    if (isStale) return;
    isStale = true;
    if (moveLog) moveLog->emplace_back(this);
    for (Transform* child : children) child->MarkMoved();
}

}  // namespace Engine
