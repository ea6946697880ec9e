#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Vessa {

/// One animation's hold on a camera that several of them share, such as the one that draws flights over the HUD: the
/// camera is on while anything holds it and goes off when the last hold lets go, so that one flight ending never
/// takes the camera from another still under way.
class CameraUse {
public:
    CameraUse() = default;
    explicit CameraUse(Engine::Ref<Engine::Camera> camera);
    CameraUse(CameraUse&& other) noexcept;
    CameraUse& operator=(CameraUse&& other) noexcept;
    CameraUse(const CameraUse&) = delete;
    CameraUse& operator=(const CameraUse&) = delete;
    ~CameraUse() { Release(); }

    /// Lets go; the camera goes off if nothing else holds it. Letting go twice does nothing.
    void Release();

private:
    Engine::Ref<Engine::Camera> camera;
};

}  // namespace Vessa
