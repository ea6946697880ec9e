#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Vessa {

/// The bar of a world's collection: a pale bar fills first, and a bright one follows it, with the percentage.
class LevelWorldsProgressDisplay final : public UIItem {
public:
    static constexpr float rate = 10.0f;  // of the easing, per s

    void Describe(Engine::Fields& fields) override;
    void SetLabel(std::string_view label, Color color);
    void ResetProgress();
    void SetProgress(float value);
    /// Both bars from empty to `value`; with `roundFG` the bright one fills only when the value is a whole bar.
    void SetProgressAnimated(float value, float delayBG, float durationBG, float delayFG, float durationFG,
                             bool roundFG);
    void StopAni();
    [[nodiscard]] float ShownBackground() const;
    [[nodiscard]] float ShownForeground() const;

private:
    void Update() override;

    Engine::Ref<Engine::Slider> sliderBG;
    Engine::Ref<Engine::Slider> sliderFG;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RectTransform> tokensTarget;
    float progress = 0.0f;
    float progressBG = 0.0f;
    float progressFG = 0.0f;
    bool isAnimating = false;
    Engine::Tween ani;
};

}  // namespace Vessa
