/*
 * Keeps a value within its range and turns pointer positions into such values. Presses and drags
 * go through `Follow` to `SetValue`, which stores the value, moves the fill and handle by their
 * anchors, and only then notifies listeners.
 */
#include "engine/canvas/controls/Slider.h"

namespace Engine {
namespace {

void SetSpan(RectTransform& rect, int axis, float from, float to) {
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value)("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
    fields("vertical", vertical)("fill", fill)("handle", handle);
}

void Slider::SetValue(float newValue, bool notify) {
    if (std::isnan(newValue)) newValue = minValue;
    // Rounding comes before clamping, so the ends win even when they are not whole: with a maximum
    // of 2.5, 2.7 becomes 3 and then 2.5.
    newValue = Math::Clamp(wholeNumbers ? Math::Round(newValue) : newValue, minValue, maxValue);
    const bool changed = std::exchange(value, newValue) != newValue;
    // Needed even when the value is unchanged, as `SetRange` may have moved its share of the
    // range.
    Show();
    if (changed && notify) onValueChanged(newValue);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Follow(event.position);
}

void Slider::Awake() {
    Control::Awake();
    Show();
}

void Slider::Follow(Vector2 screenPoint) {
    if (!Reacts()) return;
    const RectTransform& track =
        handle ? RectTransform::Of(handle->GetTransform().Parent()->Object()) : GetRectTransform();
    const Rect rect = track.LocalRect();
    const int axis = vertical ? 1 : 0;
    // On a track from 0 to 200, a pointer at 60 gives the share 0.3, and in a range from 0 to 10
    // the value 3.
    const float share = Math::InverseLerp(rect.Min()[axis], rect.Max()[axis], track.ScreenToLocal(screenPoint)[axis]);
    SetValue(Math::Lerp(minValue, maxValue, share));
}

void Slider::Show() const {
    const int axis = vertical ? 1 : 0;
    const float share = NormalizedValue();
    // Both anchors meet in one point along the axis, while those across it stay as they were.
    if (handle) SetSpan(*handle, axis, share, share);
    if (fill) {
        SetSpan(*fill, axis, 0.0f, share);
        fill->Object().SetActive(share > 0.0f);
    }
}

}  // namespace Engine
