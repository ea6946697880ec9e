#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Vessa {

/// A dot that blinks, half a second on and half off, for as long as its object is enabled: an owner shows and hides
/// the badge by activating its object.
class UINotificationBadge final : public Engine::Component {
public:
    static constexpr float blinkSeconds = 0.5f;

    void StartNotification();
    void StopNotification();

private:
    void Awake() override;
    void OnEnable() override { StartNotification(); }
    void OnDisable() override { StopNotification(); }
    void SetDot(bool shown);

    Engine::Ref<Engine::Image> image;
    Engine::Tween tweenNotification;
};

}  // namespace Vessa
