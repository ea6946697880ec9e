#pragma once

#include "ui/displays/AmountAnimation.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

/// The base of the pills that show a balance. They are passive: they change only when their owner says so.
class CurrencyDisplay : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// After `delay` seconds, unless it is shown again first.
    void Hide(float delay, bool instant);

    /// Flies a label like "5x" in from a point of the screen.
    void ShowMultiplier(int value, Color color, const Vector2& screenPos);
    void HideMultiplier();

    /// -1 until the first value is set.
    [[nodiscard]] int CurrentValue() const { return currentValue; }

    Engine::Ref<Engine::Text> text;
    /// Where flying coins and tickets land.
    Engine::Ref<Engine::RectTransform> icon;
    std::string prefix;

protected:
    void Write(int value, std::string label);

    int currentValue = -1;
    AmountAnimation animation{*this, currentValue};

private:
    float scaleTo = AmountAnimation::defaultPulseScale;
    Engine::Ref<Engine::Text> multiplier;
    Vector3 multiplierPos;
    Engine::Tween tweenDelay;
    Engine::Tween tweenMultiplier;
};

}  // namespace Vessa
