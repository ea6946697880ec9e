#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

/// What a camera sees.
namespace TelvaneX::CameraUtils {

float GetHorizontalFieldOfView(const Engine::Camera& camera, bool inDegrees);

}  // namespace TelvaneX::CameraUtils

namespace TelvaneX::GeometryUtils {

/// The point at that depth before the camera which lines up with an element of the interface.
Vector3 WorldPositionForRectTransform(const Engine::RectTransform& rt, const Engine::Camera& cam,
                                      float distanceFromCamera);

}  // namespace TelvaneX::GeometryUtils
