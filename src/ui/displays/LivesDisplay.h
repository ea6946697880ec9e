#pragma once

#include "progress/economy/LivesRewardType.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/AmountAnimation.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The lives counter, with its refill timer, its boosts and a panel that explains it.
class LivesDisplay final : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void Hide(bool instant) override;

    void SetValue(int value, int maxValue);
    void SetValueAnimated(int value, int maxValue, float delay);
    void SetTime(Engine::TimeSpan time);
    void SetFull();
    void SetBoostActive(LivesRewardType rewardType, bool state);
    void SetBoostTime(LivesRewardType rewardType, Engine::TimeSpan remainingTime, float totalSeconds);

    void StartAniPlus1(float delay);
    void StartAniBlink();
    void StopAniBlink();
    void ShowHelp(Engine::Action<> onHelpContinue);
    /// The lives shown, -1 before the first.
    [[nodiscard]] int CurrentValue() const { return currentValue; }

    /// One life more is shown: the picture of the spare ball pops.
    Engine::Event<> OnLifeGained;

private:
    /// A timed boost's indicator: a radial fill and, after it, an icon.
    struct Boost {
        LivesRewardType type;
        Engine::Ref<Engine::Transform> indicator;
        Color color;

        [[nodiscard]] Engine::Image& Fill() const;
        [[nodiscard]] Engine::Image& Icon() const;
    };

    Boost* FindBoost(LivesRewardType type);
    void SetPlus1Alpha(float alpha);
    void SetAlpha(float alpha);

    Engine::Ref<UIItem> displayHelp;
    Engine::Ref<UIButton> buttonHelpContinue;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> labelTime;
    std::array<Boost, 3> boosts{
        {{LivesRewardType::BoostSpeed}, {LivesRewardType::Boost2X}, {LivesRewardType::BoostMax}}};
    Engine::Ref<Engine::Text> goBoostInfinite;
    float scaleTo = AmountAnimation::defaultPulseScale;
    Engine::Ref<Engine::RectTransform> plus1Container;
    Vector2 plus1InitPos;

    int currentValue = -1;
    int currentMaxValue = 0;
    AmountAnimation animation{*this, currentValue};
    Engine::Tween aniPlus1;
    Engine::Tween aniBlink;
};

}  // namespace Vessa
