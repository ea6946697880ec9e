#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// A dot that blinks for as long as its object is enabled: something new waits behind the button that carries it.
class UINotificationBadge final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override { StartNotification(); }
    void OnDisable() override { StopNotification(); }
    void StartNotification();
    void StopNotification();

    Engine::Ref<Engine::Image> image;
    Engine::Tween tweenNotification;
};
