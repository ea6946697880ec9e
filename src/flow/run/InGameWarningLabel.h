#pragma once

#include <string_view>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// A red warning over the run, such as "NO INTERNET\nCONNECTION": it blinks three times and fades away by itself.
class InGameWarningLabel final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;

    void SetLabel(std::string_view text, Color color);
    [[nodiscard]] const Engine::Ref<Engine::Text>& Label() const { return label; }
    /// A warning never has an outline.
    void SetAlpha(float value);
    /// From the show to the moment it hides itself.
    [[nodiscard]] float Duration() const { return 4 * durationFadeOut + 3 * durationFadeIn; }

private:
    Engine::Ref<Engine::Text> label;
    Engine::Tween seqAlpha;
    float scale = 0.8f;
    float posY = 250.0f;
    float fadeTo = 0.2f;
    float durationFadeOut = 0.5f;  // s
    float durationFadeIn = 0.5f;   // s
    Engine::Ease easeFadeOut = Engine::Ease::Linear;
    Engine::Ease easeFadeIn = Engine::Ease::Linear;
};

}  // namespace Vessa
