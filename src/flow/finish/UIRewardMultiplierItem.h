/*
 * Declares a component that switches three graphics between two sets of colours. Its owner sets
 * the state and reads the item's rectangle to learn where it ends.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// One multiplier of the arrow toy's row, lit while the arrow stands over it.
class UIRewardMultiplierItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetHighlighted(bool state);
    [[nodiscard]] bool IsHighlighted() const { return isHighlighted; }
    [[nodiscard]] Engine::RectTransform& Rect() const;

private:
    void Awake() override;
    void Apply(Color bgColor, Color fgColor, Color labelColor);

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> fg;
    Engine::Ref<Engine::Text> label;
    // All six colours start white, so the two states look alike until the template gives them
    // different ones.
    Color bgColorNormal = Color::white;
    Color bgColorHighlight = Color::white;
    Color fgColorNormal = Color::white;
    Color fgColorHighlight = Color::white;
    Color labelColorNormal = Color::white;
    Color labelColorHighlight = Color::white;
    // Must match the colours last applied, since a call with the same state is skipped.
    bool isHighlighted = false;
};

}  // namespace Vessa
