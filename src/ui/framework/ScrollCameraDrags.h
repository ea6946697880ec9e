#pragma once

#include "engine/scene/Component.h"

namespace TelvaneX {
class TouchInput;
struct TouchInfo;
}  // namespace TelvaneX

namespace Vessa {

class ScrollCamera;

/// Hands the scroll camera on its object one finger at a time, from its touch to its lift: the camera's drag begins,
/// follows and ends with it. Whether a drag may begin (none while a window is open, none from the interface) is the
/// camera's to say.
class ScrollCameraDrags final : public Engine::Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTouchBegin(const TelvaneX::TouchInfo& touch);
    void OnTouchDrag(const TelvaneX::TouchInfo& touch);
    void OnTouchEnd(const TelvaneX::TouchInfo& touch);

    Engine::Ref<ScrollCamera> scroll;
    Engine::Ref<TelvaneX::TouchInput> touches;
    static constexpr int noFinger = -1;
    int finger = noFinger;
    Vector2 lastPosition{0.0f};
};

}  // namespace Vessa
