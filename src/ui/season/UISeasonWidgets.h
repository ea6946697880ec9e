#pragma once

// The small pieces that every season's screens are made of: the bar to a hundred items with its three milestones,
// the badge of the days left, and the timer of the item doubler.

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

class TextTimer;

namespace Vessa {

/// The items collected, as a number and a filling bar, with a marker at each milestone not yet collected.
class UISeasonProgressBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetProgress(int value);
    /// Counts up from `from` to `to`, easing in, after `delay`.
    void SetProgress(int from, int to, float duration, float delay);
    /// The markers of the first `completed` milestones go.
    void SetCompletedMilestones(int completed);
    void StopAni() { ani.Kill(); }
    /// The end of the fill, where collected items land.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> Handle() const;

    [[nodiscard]] int Amount() const { return amount; }

    Engine::Ref<Engine::Text> progressLabel;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::RectTransform> progressHandle;
    float progressSliderMin = 0.0f;
    float progressSliderMax = 1.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> milestones;
    int amountMin = 0;
    int amountMax = 100;

private:
    void OnDisable() override { StopAni(); }
    void SetAmount(int value);

    int amount = 0;
    Engine::Tween ani;
};

/// The time left in the season, or a word of its own once it is over.
class UISeasonBadge : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(Engine::DateTime endTime);

    Engine::Ref<Engine::Text> timerDescription;
    Engine::Ref<Engine::Text> noTimerDescription;
    Engine::Ref<TextTimer> textTimer;

private:
    void LateUpdate() override;
};

/// The item doubler: a countdown while it runs, or a plain "x2" while a doubled item flies.
class UISeasonDoublerTimer : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(Engine::DateTime endTime);
    void Show(Engine::TimeSpan remaining);
    void ShowWithoutTimer();
    void Hide(bool instant) override;
    void SetAction(Engine::Action<> onComplete) { OnComplete = std::move(onComplete); }

    [[nodiscard]] bool HasTimer() const { return hasTimer; }

    Engine::Ref<Engine::Text> labelDoubleSmall;
    Engine::Ref<Engine::Text> labelDoubleBig;
    Engine::Ref<TextTimer> textTimer;

private:
    void LateUpdate() override;

    Engine::Action<> OnComplete;
    bool hasTimer = false;
};

}  // namespace Vessa
