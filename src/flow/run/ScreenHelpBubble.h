#pragma once

#include "ui/framework/UIItem.h"

namespace Vessa {

/// A speech bubble that points a new player at a button: the balls of the garage, or the skip when a checkpoint has
/// beaten them a few times. Its bubbles come from its template, each placed beside what it points at.
class ScreenHelpBubble final : public UIItem {
public:
    enum class Bubble { Balls, Skip, SkipDroneActivate, SkipDroneUse };

    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    /// Shows that bubble, animated; one that the template lacks shows nothing.
    void Show(Bubble bubble);

protected:
    void OnDisable() override;

private:
    [[nodiscard]] Engine::Ref<UIItem> BubbleOf(Bubble bubble) const;

    Engine::Ref<UIItem> bubbleBalls;
    Engine::Ref<UIItem> bubbleSkip;
    Engine::Ref<UIItem> bubbleSkipDroneActivate;
    Engine::Ref<UIItem> bubbleSkipDroneUse;
};

}  // namespace Vessa
