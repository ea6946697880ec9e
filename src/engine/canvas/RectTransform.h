#pragma once

#include "engine/canvas/Insets.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A rectangle on a canvas, hung on anchors in the nearest rectangle above it. It keeps the x and y of its object's
/// `Transform` at its pivot; moving that transform moves the rectangle just as well.
class RectTransform final : public Component {
public:
    /// A template's shorthand for several values at once. It holds none itself, so a clone has nothing to copy.
    struct Shorthand {
        Shorthand& operator=(const Shorthand&) { return *this; }

        RectTransform& rect;
        void (RectTransform::*read)(const Json&);
    };

    /// The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    // Anchors are fractions of the parent's rectangle and the pivot is one of its own, from the lower left.
    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax; }
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(Vector2 point) { SetAnchors(point, point); }
    void SetPivot(Vector2 value);

    /// From the anchors to the pivot.
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the span of its anchors: the size itself where they lie together.
    [[nodiscard]] Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// Along each stretched axis, keeps these distances from the anchors. One that is not stretched at all comes to
    /// fill its parent.
    void SetMargins(const Insets& margins);

    /// In its own space, whose origin is the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// The rectangle that the anchors refer to.
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector3 WorldCenter() const;

    // Screen points are pixels. They go by the canvas that the rectangle lies on.

    /// Where a place in the rectangle, given in fractions, shows on the screen.
    [[nodiscard]] Vector2 ScreenPoint(Vector2 fractions = Vector2(0.5f)) const;
    [[nodiscard]] Vector2 ScreenToLocal(Vector2 screenPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// Puts the pivot there.
    void MoveToScreenPoint(Vector2 screenPoint);

private:
    void Awake() override;
    void OnEnable() override { Place(); }
    void OnParentChanged() override { Place(); }
    [[nodiscard]] int ExecutionOrder() const override;

    [[nodiscard]] Vector2 AnchorPoint() const;
    void ReadAnchor(const Json& json);
    void ReadMargins(const Json& json) { ApplyMargins(ValueOf<Insets>(json)); }
    void ApplyMargins(const Insets& margins);
    void Place();
    void MoveTransform();
    void Reshaped();
    static void PlaceChildren(const Transform& parent);

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f};
    Shorthand anchorField{*this, &RectTransform::ReadAnchor};
    Shorthand marginsField{*this, &RectTransform::ReadMargins};
    /// Where the transform was last put, by which it shows that someone else has moved it since.
    Vector2 placedAt;
    bool isPlaced = false;
};

template <>
struct FieldTraits<RectTransform::Shorthand> {
    static void Read(RectTransform::Shorthand& field, const Json& json, const ReadContext&) {
        if (!json.IsNull()) (field.rect.*field.read)(json);
    }
    static Json Write(const RectTransform::Shorthand&) { return {}; }
};

}  // namespace Engine
