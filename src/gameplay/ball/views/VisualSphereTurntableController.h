#pragma once

#include "gameplay/ball/views/VisualSphereBaseController.h"

namespace Engine {
class Camera;
}

namespace Vessa {

/// Shows a ball that turns slowly about its own up axis, on a spawnpoint or before a camera.
class VisualSphereTurntableController : public VisualSphereBaseController {
public:
    /// The point `distance` along the camera's ray through a point of the screen, in the camera's own space.
    static Vector3 CameraLocalPoint(const Engine::Camera& camera, const Vector3& screenPos, float distance);

    [[nodiscard]] float RotationSpeed() const { return rotationSpeed; }
    /// Degrees a second about its own up axis.
    void SetRotationSpeed(float degreesPerSecond) { rotationSpeed = degreesPerSecond; }

protected:
    explicit VisualSphereTurntableController(float degreesPerSecond) : rotationSpeed(degreesPerSecond) {}

    /// Makes the view a child of the camera, on its layer, keeping its pose in the world.
    void MoveUnder(Engine::Camera& camera);

    float rotationSpeed;  // degrees a second

private:
    void Update() override;
};

/// A copy of the player's ball on a spawnpoint of the course: a spare ball to collect. A glow beside it on the
/// spawnpoint tells it from the obstacles; it is seen while the ball is, and goes with this controller.
class VisualSphereSpawnpointController final : public VisualSphereTurntableController {
public:
    VisualSphereSpawnpointController() : VisualSphereTurntableController(90.0f) {}

    [[nodiscard]] Engine::Ref<Engine::SceneObject> Glow() const { return glow; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::SceneObject> glow;
};

/// A ball on a screen, drawn by one of the cameras over the interface.
class VisualSphereUIController : public VisualSphereTurntableController {
public:
    VisualSphereUIController() : VisualSphereTurntableController(-20.0f) {}

    void SetDetails(Engine::Ref<Engine::Camera> camera, const Vector3& screenPosition, const Vector3& scale,
                    float camDistance);
    void SetDetails(Engine::Ref<Engine::Camera> camera, const Vector3& screenPosition, float scale, float camDistance) {
        SetDetails(camera, screenPosition, Vector3(scale), camDistance);
    }
    /// The camera that draws it, which it stands under.
    [[nodiscard]] Engine::Ref<Engine::Camera> Camera() const { return cam; }

protected:
    /// The tilt towards the viewer.
    [[nodiscard]] virtual Quaternion Tilt() const { return Math::identity; }

private:
    Engine::Ref<Engine::Camera> cam;
    Vector3 screenPos;
    Vector3 finalPos;
    Vector3 finalScale;
};

/// The prize ball of the worlds collection, tipped towards the viewer.
class VisualSphereUIPrizeController final : public VisualSphereUIController {
protected:
    [[nodiscard]] Quaternion Tilt() const override { return Math::Euler(-22.0f, 0.0f, 0.0f); }
};

/// A ball drawn into a texture by a camera of its own.
class VisualSphereRTController final : public VisualSphereTurntableController {
public:
    VisualSphereRTController() : VisualSphereTurntableController(-20.0f) {}

    void SetDetails(Engine::Ref<Engine::Camera> camera);

private:
    Engine::Ref<Engine::Camera> cam;
};

}  // namespace Vessa
