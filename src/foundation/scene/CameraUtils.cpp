/*
 * Camera geometry: the horizontal field of view, and a world point in line with an interface
 * element.
 */
#include "foundation/scene/CameraUtils.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace TelvaneX {

float CameraUtils::GetHorizontalFieldOfView(const Engine::Camera& camera, bool inDegrees) {
    // The aspect ratio scales the tangent, not the angle: 90 degrees at aspect 2 gives 2 *
    // atan(2), about 127 degrees.
    const float radians = 2.0f * std::atan(std::tan(camera.fieldOfView * Math::degToRad / 2.0f) * camera.Aspect());
    return inDegrees ? radians * Math::radToDeg : radians;
}

Vector3 GeometryUtils::WorldPositionForRectTransform(const Engine::RectTransform& rt, const Engine::Camera& cam,
                                                     float distanceFromCamera) {
    constexpr float parallel = 1e-6f;
    const Vector3 eye = cam.GetTransform().Position();
    const Vector3 direction = Math::Normalized(rt.GetTransform().Position() - eye);
    const float cosine = Math::dot(direction, cam.GetTransform().Forward());
    // Dividing by the cosine turns depth into length along the ray: depth 10 at cosine 0.5 needs
    // 20 units. A ray square to the view never reaches that depth, so the eye is returned.
    return std::abs(cosine) < parallel ? eye : eye + direction * (distanceFromCamera / cosine);
}

}  // namespace TelvaneX
