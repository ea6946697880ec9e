#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Camera;
class Renderer;
}  // namespace Engine

/// The ticket that flies up from its display and tears when an offer is claimed. It has a camera of its own.
class RewardedAdTicketAni final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetFromScreenPosition(const Vector2& position) { fromScreenPosition = position; }
    /// During a flight, it starts again.
    void Show();

private:
    [[nodiscard]] Vector3 ScreenToWorld(const Vector2& point) const;
    void SetAlpha(float alpha);

    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> ticket;
    Engine::Ref<Engine::Renderer> ticketL;
    Engine::Ref<Engine::Renderer> ticketR;
    Engine::Ref<Engine::Renderer> ticketSnap;
    Vector2 fromScreenPosition;
    Engine::Tween tweenShow;
};
