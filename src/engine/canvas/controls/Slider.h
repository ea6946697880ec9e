#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A value between two ends, shown by the length of a fill and the place of a handle within their parents. Disabled, it
/// still shows its value, and so serves as a progress bar.
class Slider final : public Control, public DragHandler {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);
    [[nodiscard]] float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    [[nodiscard]] float MinValue() const { return minValue; }
    [[nodiscard]] float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    [[nodiscard]] Ref<RectTransform> Fill() const { return fill; }

    void OnPointerDown(const PointerEvent& event) override;
    [[nodiscard]] bool WantsDrag(Vector2 /*direction*/) const override { return Reacts(); }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

    Event<float> onValueChanged;
    bool wholeNumbers = false;

private:
    void Awake() override;
    void Follow(Vector2 screenPoint);
    void Show() const;

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool vertical = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

}  // namespace Engine
