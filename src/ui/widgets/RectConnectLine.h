#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

/// An elbow line of three segments from one rectangle to another, by way of its own vertical axis.
/// Each segment has its pivot at its start. An anchor is in half sizes from its rectangle's centre.
class RectConnectLine final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetTargetFrom(Engine::Ref<Engine::RectTransform> rect, const Vector2& anchor) { from = {rect, anchor}; }
    void SetTargetTo(Engine::Ref<Engine::RectTransform> rect, const Vector2& anchor) { to = {rect, anchor}; }
    void Refresh();
    void RefreshAnimated(float duration);
    /// Grows the segments one after another, at an even speed.
    void ShowAnimated(float duration);
    void Hide() { Object().SetActive(false); }

private:
    struct End {
        Engine::Ref<Engine::RectTransform> rect;
        Vector2 anchor;
    };

    void OnDisable() override;
    [[nodiscard]] Vector2 PointOf(const End& end) const;

    float lineHeight = 2.0f;
    End from;
    End to;
    std::array<Engine::Ref<Engine::RectTransform>, 3> segments;
    Engine::Tween growth;
};
