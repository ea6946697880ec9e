#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Component;
}  // namespace Engine

namespace Vessa {

/// Who draws a sky behind a game camera. While anything does, the camera clears only its depth; when the last one lets
/// go, the camera clears as it did before the first came.
class SkyCameraClaims {
public:
    static void Claim(Engine::Camera* camera, Engine::Component* owner);
    static void Release(Engine::Camera* camera, Engine::Component* owner);
    [[nodiscard]] static int OwnerCount(const Engine::Camera& camera);
};

}  // namespace Vessa
