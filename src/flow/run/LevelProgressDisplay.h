#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Vessa {

/// A mode's bar of how far along the course the ball has come, with a label over it. The bar eases towards the
/// value it is given, and shrinks below the top of the screen when something else needs the room.
class LevelProgressDisplay : public UIItem {
public:
    static constexpr float rate = 4.0f;  // of the easing, per s

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;

    void SetLabel(std::string_view label, Color color);
    void ResetProgress();
    void SetProgress(float value) { progress = value; }
    virtual void SetSmaller(bool state);
    [[nodiscard]] float ShownProgress() const;

    float progress = 0.0f;

private:
    void Update() override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RectTransform> sliderRT;
    Engine::Ref<Engine::RectTransform> textRT;
    Vector2 initSliderSize{};
    Vector2 initSliderPos{};
    Vector2 initTextPos{};
};

}  // namespace Vessa
