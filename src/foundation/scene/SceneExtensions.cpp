/*
 * Helpers that change transforms, child objects and layers. The single-axis setters read the whole
 * vector, replace one component and write it back through the transform's own setter. The unscaled
 * conversions go through an OrientedPoint, and the layer functions pass their work on to Utils.
 */
#include "foundation/scene/SceneExtensions.h"

#include "foundation/math/OrientedPoint.h"
#include "foundation/util/Utils.h"

namespace TelvaneX {
namespace {

using Engine::Transform;

// Returns a changed copy, so nothing reaches the transform until the caller writes it back.
Vector3 WithX(const Vector3& vector, float x) {
    return {x, vector.y, vector.z};
}

Vector3 WithY(const Vector3& vector, float y) {
    return {vector.x, y, vector.z};
}

Vector3 WithZ(const Vector3& vector, float z) {
    return {vector.x, vector.y, z};
}

}  // namespace

inline namespace TransformExtensions {

void Reset_(Transform& transform) {
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(Math::one);
}

// For an unrotated transform at (10, 0, 0) with scale 2, the point (1, 0, 0) gives (11, 0, 0),
// where a scaled conversion would give 12.
Vector3 TransformPointUnscaled_(const Transform& transform, const Vector3& position) {
    return OrientedPoint(transform).TransformPoint(position);
}

// The way back of the function above: (11, 0, 0) gives (1, 0, 0) for the same transform.
Vector3 InverseTransformPointUnscaled_(const Transform& transform, const Vector3& position) {
    return OrientedPoint(transform).InverseTransformPoint(position);
}

// clang-format off
void SetPositionX_(Transform& t, float x) { t.SetPosition(WithX(t.Position(), x)); }
void SetPositionY_(Transform& t, float y) { t.SetPosition(WithY(t.Position(), y)); }
void SetPositionZ_(Transform& t, float z) { t.SetPosition(WithZ(t.Position(), z)); }
void SetLocalPositionX_(Transform& t, float x) { t.SetLocalPosition(WithX(t.LocalPosition(), x)); }
void SetLocalPositionY_(Transform& t, float y) { t.SetLocalPosition(WithY(t.LocalPosition(), y)); }
void SetLocalPositionZ_(Transform& t, float z) { t.SetLocalPosition(WithZ(t.LocalPosition(), z)); }
// The two other angles are written back as EulerAngles reports them, so they pass through a read
// and a write as well.
void SetEulerAnglesX_(Transform& t, float x) { t.SetEulerAngles(WithX(t.EulerAngles(), x)); }
void SetEulerAnglesY_(Transform& t, float y) { t.SetEulerAngles(WithY(t.EulerAngles(), y)); }
void SetEulerAnglesZ_(Transform& t, float z) { t.SetEulerAngles(WithZ(t.EulerAngles(), z)); }
void SetLocalEulerAnglesX_(Transform& t, float x) { t.SetLocalEulerAngles(WithX(t.LocalEulerAngles(), x)); }
void SetLocalEulerAnglesY_(Transform& t, float y) { t.SetLocalEulerAngles(WithY(t.LocalEulerAngles(), y)); }
void SetLocalEulerAnglesZ_(Transform& t, float z) { t.SetLocalEulerAngles(WithZ(t.LocalEulerAngles(), z)); }
void SetLocalScaleX_(Transform& t, float x) { t.SetLocalScale(WithX(t.LocalScale(), x)); }
void SetLocalScaleY_(Transform& t, float y) { t.SetLocalScale(WithY(t.LocalScale(), y)); }
void SetLocalScaleZ_(Transform& t, float z) { t.SetLocalScale(WithZ(t.LocalScale(), z)); }
// clang-format on

}  // namespace TransformExtensions

void TransformUtils::DestroyChildren(const Transform& transform) {
    // Looping over the live list works because these objects are destroyed only at the end of the
    // frame. Until then the children are still there to be found.
    for (const Transform* child : transform.Children()) Engine::Destroy(child->Object());
}

void TransformUtils::DestroyImmediateChildren(const Transform& transform) {
    // Immediate destruction changes the child list during the loop, so the loop runs over a copy.
    const std::vector<Engine::Ref<Transform>> children(transform.Children().begin(), transform.Children().end());
    for (const auto& child : children) {
        // Destroying one child can take another with it, which leaves an empty reference in the
        // copy.
        if (child) Engine::DestroyImmediate(child->Object());
    }
}

bool GameObjectExtensions::IsInLayerMask_(const Engine::SceneObject& object, Engine::LayerMask mask) {
    return Utils::IsInLayerMask(object.Layer(), mask);
}

void GameObjectExtensions::ChangeLayerInChildren_(Engine::SceneObject& object, int newLayer) {
    Utils::SetLayerWithChildren(object.GetTransform(), newLayer);
}

}  // namespace TelvaneX
