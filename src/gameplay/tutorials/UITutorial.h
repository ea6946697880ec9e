#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// The overlay of the in-level lessons: a hand that shows a swipe on the screen, a caption at the bottom (and one at
/// the top) and a vignette that darkens the edges. There is one, made on first use and kept while the game runs. While
/// the game stands still, as under the pause screen, it steps out of sight, and comes back as it was.
class UITutorial final : public Engine::Component {
public:
    /// The scene's "UITutorial", or a new one.
    static UITutorial& Instance();

    void Describe(Engine::Fields& fields) override;

    /// Puts the hand's fingertip there, in pixels from the lower left; a point off the canvas hides it.
    void SetHandAtScreenPoint(Vector2 screenPoint);
    /// The hand shows only above an alpha of 0.01.
    void SetHandAlpha(float alpha);
    /// Fades the vignette in or out over a second.
    void SetVignetteActive(bool state);
    /// Its background shows when `bgAlpha` is above 0.001, fading in over half a second when it was hidden.
    void SetActiveLabelBottom(bool state, std::string_view text, float bgAlpha);
    void SetActiveLabelTop(bool state, std::string_view text);

    [[nodiscard]] bool IsHandVisible() const;
    [[nodiscard]] std::string BottomText() const;
    [[nodiscard]] float VignetteAlpha() const { return vignetteAlpha; }

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::Image> handImage;
    Engine::Ref<Engine::Image> vignette;
    Engine::Ref<Engine::Text> labelTop;
    Engine::Ref<Engine::Text> labelBottom;
    Engine::Ref<Engine::Image> labelBottomBg;

private:
    void Awake() override;
    void LateUpdate() override;
    void SetVignetteAlpha(float alpha);

    Engine::Tween vignetteAni;
    Engine::Tween labelBottomBgAni;
    float vignetteAlpha = 0.0f;
};

}  // namespace Vessa
