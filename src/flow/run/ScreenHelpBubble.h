#pragma once

#include "ui/framework/UIItem.h"

namespace Engine {
class Canvas;
}

namespace Vessa {

/// A speech bubble that points a new player at a button: the balls of the garage, or the skip when a checkpoint has
/// beaten them a few times. Its bubbles come from its template, each placed beside what it points at, or kept beside
/// the element that it is given to follow.
class ScreenHelpBubble final : public UIItem {
public:
    enum class Bubble { Balls, Skip, SkipDroneActivate, SkipDroneUse };

    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    /// Shows that bubble, animated, beside `anchor` when one is given; a kind that the template lacks shows the
    /// current bubble again.
    void Show(Bubble bubble, Engine::Ref<Engine::RectTransform> anchor = {});
    /// Puts `item` where `anchor` stands on the screen.
    void RefreshAnchoring(Engine::RectTransform& item, const Engine::RectTransform* anchor) const;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    [[nodiscard]] Engine::Ref<UIItem> BubbleOf(Bubble bubble) const;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<UIItem> bubbleBalls;
    Engine::Ref<UIItem> bubbleSkip;
    Engine::Ref<UIItem> bubbleSkipDroneActivate;
    Engine::Ref<UIItem> bubbleSkipDroneUse;
    Engine::Ref<Engine::RectTransform> anchor;
    Engine::Ref<UIItem> curretBubble;
};

}  // namespace Vessa
