/*
 * Turns anchors, pivot, size and margins into the local position of the object's Transform, and
 * passes changes of shape down to the children. `placedAt` records where the Transform was last
 * put; if it is elsewhere now, something else moved it, and AnchoredPosition works that move in.
 * Setters that change the anchors or margins therefore call Place first, to take up such a move
 * under the old values, and Reshaped afterwards.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Align.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasOrder.h"

namespace Engine {
namespace {

struct StretchPreset {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Fractions of the parent with y upwards. Where min and max agree on an axis, that axis does not
// stretch: StretchTop follows the parent's width only.
constexpr std::array stretchPresets{
    StretchPreset{"Stretch", {0, 0}, {1, 1}},
    StretchPreset{"StretchTop", {0, 1}, {1, 1}},
    StretchPreset{"StretchMiddle", {0, 0.5f}, {1, 0.5f}},
    StretchPreset{"StretchBottom", {0, 0}, {1, 0}},
    StretchPreset{"StretchLeft", {0, 0}, {0, 1}},
    StretchPreset{"StretchCenter", {0.5f, 0}, {0.5f, 1}},
    StretchPreset{"StretchRight", {1, 0}, {1, 1}},
};

}  // namespace

REGISTER_COMPONENT(RectTransform);

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>([](RectTransform& rect) { rect.ApplyMargins({}); });
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", anchorField)("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot);
    fields("position", anchoredPosition)("size", sizeDelta)("margins", marginsField)("placedAt", placedAt);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin && max == anchorMax) return;
    Place();
    anchorMin = min;
    anchorMax = max;
    Reshaped();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot) return;
    Place();
    pivot = value;
    Reshaped();
}

// Before the first placing, the parent's present rectangle may not be the one that `placedAt` was
// worked out from, so only the distance moved since then is added. With position 10, `placedAt` 60
// and the Transform at 75, that gives 25.
Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 local(GetTransform().LocalPosition());
    if (local == placedAt) return anchoredPosition;
    return isPlaced ? local - AnchorPoint() : anchoredPosition + local - placedAt;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    MoveTransform();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    // The Transform marks the pivot, which a new size leaves in place, so only the children need
    // placing.
    if (std::exchange(sizeDelta, delta) != delta) PlaceChildren(GetTransform());
}

Vector2 RectTransform::Size() const {
    // Anchors from 0 to 1 in a parent 400 wide with a delta of -40 give 360. With equal anchors
    // the parent plays no part.
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().Size() * (anchorMax - anchorMin);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetMargins(const Insets& margins) {
    Place();
    ApplyMargins(margins);
    Reshaped();
}

Rect RectTransform::LocalRect() const {
    // The pivot is the origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const Transform* const parent = GetTransform().Parent();
    // Objects without a rectangle in between are passed over. With none above, the empty result
    // puts the anchor point at the origin.
    const auto rect = parent ? parent->Object().GetComponentInParent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vector3 RectTransform::WorldCenter() const {
    return GetTransform().TransformPoint({LocalRect().Center(), 0.0f});
}

Vector2 RectTransform::ScreenPoint(Vector2 fractions) const {
    const Vector3 world = GetTransform().TransformPoint({(fractions - pivot) * Size(), 0.0f});
    const auto canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const auto canvas = Object().GetComponentInParent<Canvas>();
    const Vector3 world = canvas ? canvas->ScreenToWorld(screenPoint) : Vector3(screenPoint, 0.0f);
    return GetTransform().InverseTransformPoint(world);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::MoveToScreenPoint(Vector2 screenPoint) {
    // The move below leaves `placedAt` behind, and that difference is how AnchoredPosition learns
    // of the new place.
    Place();
    GetTransform().SetPosition(Object().GetComponentInParent<Canvas>()->ScreenToWorld(screenPoint));
}

void RectTransform::Awake() {
    // Inactive children too, whose places others read before they ever wake.
    if (!isPlaced) {
        Place();
        PlaceChildren(GetTransform());
    }
}

int RectTransform::ExecutionOrder() const {
    return CanvasOrder::rectangles;
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: in a parent from -200 to 200, anchors 0 and 1
    // with pivot 0.25 give -100.
    return parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::ApplyMargins(const Insets& margins) {
    // Margins mean nothing to a single point, so such a rectangle is first stretched over its
    // whole parent. If only one axis has equal anchors, that axis keeps its size and position.
    if (anchorMin == anchorMax) {
        anchorMin = Vector2(0.0f);
        anchorMax = Vector2(1.0f);
    }
    const Vector2 lower(margins.left, margins.bottom);
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // Margins of 10 left and 30 right with pivot 0.5 give a delta of -40 and a position of
        // -10. In a parent from -200 to 200 the rectangle then runs from -190 to 170.
        sizeDelta[axis] = -margins.Sum()[axis];
        anchoredPosition[axis] = lower[axis] + sizeDelta[axis] * pivot[axis];
    }
}

void RectTransform::Place() {
    // Not idle: it takes up any outside move, then places again from the parent's present
    // rectangle.
    SetAnchoredPosition(AnchoredPosition());
}

void RectTransform::MoveTransform() {
    isPlaced = true;
    placedAt = AnchorPoint() + anchoredPosition;
    GetTransform().SetLocalPosition({placedAt, GetTransform().LocalPosition().z});
}

void RectTransform::Reshaped() {
    MoveTransform();
    PlaceChildren(GetTransform());
}

void RectTransform::PlaceChildren(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        if (const auto rect = child->Object().GetComponent<RectTransform>()) {
            // Read before Place, which sets `isPlaced`. With equal anchors the size does not
            // depend on the parent, so the children of a rectangle placed before keep their places
            // within it.
            const bool childrenStay = rect->isPlaced && rect->anchorMin == rect->anchorMax;
            rect->Place();
            if (childrenStay) continue;
        }
        // Also goes down through objects without a rectangle, since those below them still measure
        // themselves against one further up.
        PlaceChildren(*child);
    }
}

void RectTransform::ReadAnchor(const Json& json) {
    if (json.IsArray()) {
        const Vector4 span =
            json.Size() == 2 ? Vector4(ValueOf<Vector2>(json), ValueOf<Vector2>(json)) : ValueOf<Vector4>(json);
        anchorMin = {span.x, span.y};
        anchorMax = {span.z, span.w};
    } else if (const auto align = ParseEnum<Align>(json.AsString())) {
        // A named point moves the pivot as well, so the matching corner or edge of the rectangle
        // sits on it. An array leaves the pivot alone.
        anchorMin = anchorMax = pivot = Fractions(*align);
    } else {
        const auto* preset = std::ranges::find(stretchPresets, json.AsString(), &StretchPreset::name);
        if (preset == stretchPresets.end()) json.Fail(R"(expected an anchor like "TopLeft", "Center" or "StretchTop")");
        anchorMin = preset->min;
        anchorMax = preset->max;
        pivot = (anchorMin + anchorMax) / 2.0f;
    }
    // Starts a stretched rectangle flush with its anchors.
    if (anchorMin != anchorMax) ApplyMargins({});
}

}  // namespace Engine
