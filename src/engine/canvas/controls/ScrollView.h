#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandler.h"

namespace Engine {

/// Lets a finger or the wheel move `content` within its parent. It glides on when let go, and springs back from beyond
/// its ends. Content that is smaller than the view rests at the top left.
class ScrollView final : public CanvasElement, public DragHandler {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool CatchesTouches() const override { return true; }

    /// (0, 0) shows the content's lower left and (1, 1) its upper right. Setting it lays the content out first.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Brings something in the content as near to the middle of the view as the ends allow.
    void CenterOn(const RectTransform& target);
    [[nodiscard]] bool IsDragging() const { return grip.has_value(); }

    [[nodiscard]] bool WantsDrag(Vector2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { grip.reset(); }
    void OnScroll(Vector2 amount) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Units a second.
    Vector2 velocity;
    /// With the normalised position.
    Event<Vector2> onValueChanged;

private:
    void OnDisable() override;
    [[nodiscard]] int ExecutionOrder() const override { return CanvasOrder::layouts + 1; }
    void LateUpdate() override;

    /// The anchored positions between which the content may rest.
    [[nodiscard]] Rect Range() const;
    [[nodiscard]] Vector2 InView(Vector2 screenPoint) const;
    void MoveTo(Vector2 position);
    void JumpTo(Vector2 position);
    void Glide(float seconds);

    /// From the finger to the content.
    std::optional<Vector2> grip;
    Vector2 lastPosition;
};

}  // namespace Engine
