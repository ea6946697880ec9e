#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// An object's place in the tree and in space. World values are worked out when asked for, and kept until something
/// moves.
class Transform final : public Owner {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& Object() const { return object; }

    [[nodiscard]] const Vector3& LocalPosition() const { return localPosition; }
    [[nodiscard]] const Quaternion& LocalRotation() const { return localRotation; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    [[nodiscard]] const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Math::Euler(angles)); }
    void SetLocalScale(const Vector3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    [[nodiscard]] Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    [[nodiscard]] Quaternion Rotation() const { return World().rotation; }
    [[nodiscard]] Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The world scale along the object's own axes; not exact where a turned child hangs under a stretched parent.
    [[nodiscard]] Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& angles) { SetRotation(Math::Euler(angles)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    [[nodiscard]] Vector3 Right() const { return Rotation() * Math::right; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Math::up; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Math::forward; }

    /// Turns about the object's own axes.
    void Rotate(const Vector3& angles) { SetLocalRotation(localRotation * Math::Euler(angles)); }
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& upwards = Math::up);

    [[nodiscard]] const Matrix4& LocalToWorld() const { return World().matrix; }
    [[nodiscard]] Matrix4 WorldToLocal() const;
    // Points take position, rotation and scale; vectors leave out the position; directions take only the rotation.
    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const {
        return Math::MultiplyPoint(LocalToWorld(), point);
    }
    [[nodiscard]] Vector3 TransformVector(const Vector3& vector) const {
        return Math::MultiplyVector(LocalToWorld(), vector);
    }
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const {
        return InverseTransformVector(point - Position());
    }
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& vector) const;
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Math::Inverse(Rotation()) * direction;
    }

    /// Changes whenever the world pose may have changed, so that others can keep what they derive from it.
    [[nodiscard]] std::uint32_t Version() const { return World().version; }
    /// Adds this transform to `log` when it or an ancestor next moves, once until its world pose is read again.
    /// Physics follows thousands of resting colliders this way without looking at any of them. Null ends it.
    void ReportMovesTo(std::vector<Ref<Transform>>* log);

    [[nodiscard]] Transform* Parent() const { return parent; }
    [[nodiscard]] Transform& Root();
    /// Null makes it a root. It becomes the last child.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    /// True for itself too.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    /// The live list: copy it before a loop that adds, moves or destroys children.
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] Transform& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// Follows a path of children's names, like "Arm/Hand".
    [[nodiscard]] Ref<Transform> Find(std::string_view path) const;
    /// The nearest descendant of that name.
    [[nodiscard]] Ref<Transform> FindDescendant(std::string_view name) const;

    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class SceneGraph;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (isStale) Refresh();
        return world;
    }
    void Refresh() const;
    void MarkMoved();

    SceneObject& object;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<Ref<Transform>>* moveLog = nullptr;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Math::one;
    mutable WorldPose world;
    /// When set, it is set in all descendants too.
    mutable bool isStale = true;
};

}  // namespace Engine
