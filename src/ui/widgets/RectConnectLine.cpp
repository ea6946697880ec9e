/*
 * Lays three thin rectangles end to end between two anchors: level to x = 0 in this object's
 * space, along that axis, then level to the target. Refresh works from where the rectangles are at
 * that moment and nothing here repeats it, so it has to be called again after an end moves.
 * ShowAnimated shares out its time by the widths that Refresh left, which is why RefreshAnimated
 * calls them in that order.
 */
#include "ui/widgets/RectConnectLine.h"

#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(RectConnectLine);

void RectConnectLine::Describe(Engine::Fields& fields) {
    fields("lineHeight", lineHeight)("rectFrom", from.rect)("rectFromAnchor", from.anchor);
    fields("rectTo", to.rect)("rectToAnchor", to.anchor);
    fields("lineFrom", segments[0])("lineMiddle", segments[1])("lineTo", segments[2]);
}

void RectConnectLine::Refresh() {
    // Until both ends and all three segments are set, the line keeps the layout it had.
    if (!from.rect || !to.rect || std::ranges::count(segments, nullptr, &Engine::Ref<Engine::RectTransform>::Get) > 0)
        return;
    const Vector2 start = PointOf(from);
    const Vector2 end = PointOf(to);
    const std::array corners{start, Vector2(0.0f, start.y), Vector2(0.0f, end.y), end};
    // With start (-100, 50) and end (80, -30) the runs are (100, 0), (0, -80) and (80, 0), turned
    // by 0, -90 and 0 degrees.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Vector2 run = corners[i + 1] - corners[i];
        segments[i]->SetSize({Math::length(run), lineHeight});
        segments[i]->GetTransform().SetLocalPosition({corners[i], 0.0f});
        segments[i]->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(run.y, run.x) * Math::radToDeg});
    }
}

void RectConnectLine::RefreshAnimated(float duration) {
    Refresh();
    ShowAnimated(duration);
}

void RectConnectLine::ShowAnimated(float duration) {
    Object().SetActive(true);
    float length = 0.0f;
    for (const auto& segment : segments) length += segment->Width();
    growth.Start(*this);
    for (const auto& segment : segments) {
        segment->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
        // A segment gets the share of the time that it has of the length: widths of 100, 80 and 80
        // in 2.6 seconds take 1, 0.8 and 0.8 seconds.
        growth.ScaleX(segment, 1.0f, duration * Math::InverseLerp(0.0f, length, segment->Width()),
                      Engine::Ease::Linear);
    }
}

void RectConnectLine::OnDisable() {
    // The tween is stopped before the scales are put back, so a line hidden halfway does not keep
    // its segments squeezed.
    growth.Kill();
    for (const auto& segment : segments) {
        if (segment) segment->GetTransform().SetLocalScale(1.0f);
    }
}

Vector2 RectConnectLine::PointOf(const End& end) const {
    const Engine::Rect rect = end.rect->LocalRect();
    // An anchor of (1, 0) gives the middle of the right edge, and (0, 0) the centre.
    const Vector3 point(rect.Center() + end.anchor * rect.Size() * 0.5f, 0.0f);
    return GetTransform().InverseTransformPoint(end.rect->GetTransform().TransformPoint(point));
}
