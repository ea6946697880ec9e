#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// What the markers that hang over a ball share: each frame they find the point above the ball on their canvas, keep
/// themselves wholly on it and shrink with the ball's distance from the player's, to half at 12 m. Their camera and
/// ball states come from the templates that carry them.
class BallMarker : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool IsOusideView(const Vector2& localPoint) const;
    /// The point moved inside the canvas by as much as the marker's own half size.
    [[nodiscard]] Vector2 ClampLocalPoint(const Vector2& localPoint) const;
    /// Canvas units between the points half a metre above and below the ball; 0 before the marker has started.
    [[nodiscard]] float GetOnScreenHeight() const;
    [[nodiscard]] bool IsOutsideViewNow() const { return isOusideView; }

protected:
    void Start() override;
    /// The point `above` metres over the ball on the canvas, with the marker sized and placed there; false when there
    /// is nothing to follow.
    bool Follow(float above);

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<Shared::VessaTarget> vessaTargetPlayer;
    bool isOusideView = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> canvasRT;
    Vector2 initialSize{0.0f};

private:
    [[nodiscard]] std::optional<Vector2> ToCanvas(const Vector3& world) const;
};

}  // namespace Vessa
