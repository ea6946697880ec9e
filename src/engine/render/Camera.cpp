/*
 * Turns a camera's settings and its object's transform into matrices, pixel areas and conversions
 * between world, viewport and screen points. The pixel area gives the aspect, the aspect gives the
 * half size of the view, and that half size serves both the orthographic projection and the point
 * conversions, which do without the projection matrix. Nothing is cached here, so a change of
 * settings, transform or target shows in the next call.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    const auto main =
        std::ranges::find_if(All(), [](Camera* camera) { return camera->Object().CompareTag("MainCamera"); });
    // Null when no listed camera's object has the tag, so callers must check.
    return main != All().end() ? *main : nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("orthographic", orthographic)("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("depth", depth)("cullingMask", cullingMask);
    fields("clearMode", clearMode)("backgroundColor", backgroundColor)("rect", rect);
    fields("shadows", shadows)("fog", fog)("antiAliasing", antiAliasing);
}

// Copies field by field, so a new setting must be added here by hand. The stacking, rehearsal and
// late drawing fields keep their values.
void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    depth = other.depth;
    cullingMask = other.cullingMask;
    clearMode = other.clearMode;
    backgroundColor = other.backgroundColor;
    rect = other.rect;
    targetTexture = other.targetTexture;
    shadows = other.shadows;
    fog = other.fog;
    antiAliasing = other.antiAliasing;
}

void Camera::Render() {
    if (targetTexture) Graphics::DrawToTexture(*this);
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? Vector2Int(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
    // Rounds the edges, not the size, so that neighbouring areas meet without a gap: at 540 pixels
    // across, an edge at 0.333 lands on 180 for both.
    return Rect::Between(glm::round(rect.Min() * size), glm::round(rect.Max() * size));
}

float Camera::Aspect() const {
    // At least one pixel each way, so that an empty area cannot cause a division by zero.
    const Vector2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

Matrix4 Camera::WorldToCamera() const {
    // Composed without the object's scale, which therefore does not stretch the picture.
    return glm::affineInverse(Math::Compose(GetTransform().Position(), GetTransform().Rotation()));
}

Matrix4 Camera::Projection() const {
    if (!orthographic) return glm::perspective(fieldOfView * Math::degToRad, Aspect(), nearClipPlane, farClipPlane);
    const Vector2 half = HalfSizeAt(0.0f);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

View Camera::GetView() const {
    const Transform& transform = GetTransform();
    const Rect pixels = PixelRect();
    return {this,
            Projection() * WorldToCamera(),
            transform.Position(),
            transform.Right(),
            transform.Up(),
            transform.Forward(),
            {pixels.x, pixels.y, pixels.width, pixels.height}};
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::degToRad * 0.5f);
    return {half * Aspect(), half};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = Math::MultiplyPoint(WorldToCamera(), point);
    const Vector2 half = HalfSizeAt(local.z);
    // A perspective view has no size at distance 0, so such a point counts as the middle.
    // Otherwise -half to half becomes 0 to 1: with a half width of 10, a local x of 5 gives 0.75.
    return {half.y == 0.0f ? Vector2(0.5f) : Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    const Vector3 inViewport = WorldToViewportPoint(point);
    return {pixels.Min() + Vector2(inViewport) * pixels.Size(), inViewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vector2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), point.z});
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    // The same pixel at both clip distances gives two points on the ray; this works for
    // perspective and orthographic views alike.
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    return {origin, Math::Normalized(ScreenToWorldPoint({point, farClipPlane}) - origin)};
}

}  // namespace Engine
