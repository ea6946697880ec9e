/*
 * Shows the lives, the time and the boosts on a button, as its owner passes them in. SetValue()
 * writes the count, and an animated count reaches it step by step. Boosts found in `boosts` have a
 * fill and an icon, while the infinite one takes the place of the count. Init() has to run first,
 * because it records the icon colours and the resting place of the "+1" that later calls go back
 * to.
 */
#include "ui/displays/LivesDisplay.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

constexpr Color colorBoostInactive{0.5f, 0.5f, 0.5f};

}  // namespace

REGISTER_COMPONENT(LivesDisplay);

void LivesDisplay::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("displayHelp", displayHelp)("buttonHelpContinue", buttonHelpContinue)("text", text)("labelTime", labelTime);
    // Each field name is tied to a fixed slot, so the types held by `boosts` must keep this order.
    fields("goBoostSpeed", boosts[0].indicator)("goBoost2X", boosts[1].indicator)("goBoostMax", boosts[2].indicator);
    fields("goBoostInfinite", goBoostInfinite)("scaleTo", scaleTo)("plus1Container", plus1Container);
}

void LivesDisplay::Init() {
    UIButton::Init();
    for (Boost& boost : boosts) {
        boost.Fill().fillAmount = 0.0f;
        // Recorded before SetBoostActive() can grey the icon, which later gets this colour back.
        boost.color = boost.Icon().color;
    }
    plus1InitPos = plus1Container->AnchoredPosition();
    SetPlus1Alpha(0.0f);
    displayHelp->Hide(true);
}

void LivesDisplay::Hide(bool instant) {
    UIButton::Hide(instant);
    animation.CancelWaitingCount();
    aniPlus1.Kill();
    // A "+1" stopped in mid-flight would otherwise stay visible.
    SetPlus1Alpha(0.0f);
    StopAniBlink();
}

void LivesDisplay::SetValue(int value, int maxValue) {
    if (value == currentValue && maxValue == currentMaxValue) return;
    // Only a rise of exactly one counts as a life gained: 3 to 4 does, a direct jump from 3 to 5
    // does not, and a count through 3, 4, 5 does twice. OnLifeGained() runs while `currentValue`
    // still holds the old number.
    if (value == currentValue + 1) {
        StartAniPlus1(0.1f);
        OnLifeGained();
    }
    // A maximum below 1 leaves the limit out: 4 with 0 reads "4", and 4 with 5 adds "/5" at size
    // 30.
    text->text = maxValue < 1 ? std::to_string(value) : fmt::format("{0}<size=30>/{1}</size>", value, maxValue);
    currentValue = value;
    currentMaxValue = maxValue;
    animation.Pulse(text->GetTransform(), scaleTo);
}

void LivesDisplay::SetValueAnimated(int value, int maxValue, float delay) {
    animation.CountTo(value, delay, AmountAnimation::Steps::OnePerUnit, [this, maxValue](int amount) {
        SetValue(amount, maxValue);
        UIPublicEvents::FireUICoinsAdded();
    });
}

void LivesDisplay::SetTime(Engine::TimeSpan time) {
    labelTime->text = fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}

void LivesDisplay::SetFull() {
    labelTime->text = "FULL";
}

void LivesDisplay::SetBoostActive(LivesRewardType rewardType, bool state) {
    if (const Boost* const boost = FindBoost(rewardType)) {
        boost->Icon().color = state ? boost->color : colorBoostInactive;
    } else if (rewardType == LivesRewardType::BoostInfinite) {
        // The infinite boost hides the number and lends its colour to the time label.
        goBoostInfinite->Object().SetActive(state);
        text->Object().SetActive(!state);
        labelTime->color = state ? goBoostInfinite->color : Color::white;
    }
}

void LivesDisplay::SetBoostTime(LivesRewardType rewardType, Engine::TimeSpan remainingTime, float totalSeconds) {
    const Boost* const boost = FindBoost(rewardType);
    if (!boost) return;
    SetBoostActive(rewardType, remainingTime.ticks > 0);
    // The fill is the share of time left: 30 s of 120 s gives 0.25.
    boost->Fill().fillAmount = Math::InverseLerp(0.0f, totalSeconds, static_cast<float>(remainingTime.TotalSeconds()));
}

void LivesDisplay::StartAniPlus1(float delay) {
    constexpr float rise = 40.0f;
    SetPlus1Alpha(0.0f);
    plus1Container->SetAnchoredPosition(plus1InitPos);
    // The fade is set at 0.9 s and lasts 0.1 s, to end with the rise of 1 s. Its last alpha, 0,
    // also deactivates the container.
    aniPlus1.Start(*this)
        .Delay(delay)
        .Call([this] { SetPlus1Alpha(1.0f); })
        .Value(plus1InitPos.y, plus1InitPos.y + rise, 1.0f, Engine::Ease::OutSine,
               [this](float y) { plus1Container->SetAnchoredY(y); })
        .At(0.9f)
        .Value(1.0f, 0.0f, 0.1f, Engine::Ease::Linear, [this](float alpha) { SetPlus1Alpha(alpha); });
}

void LivesDisplay::StartAniBlink() {
    StopAniBlink();
    // A round takes 0.8 s. The waits at its two ends join up across the loop, so the display is
    // seen for 0.4 s and hidden for 0.4 s.
    aniBlink.Start(*this)
        .Wait(0.2f)
        .Call([this] { SetAlpha(0.0f); })
        .Wait(0.4f)
        .Call([this] { SetAlpha(1.0f); })
        .Wait(0.2f)
        .Loop();
}

void LivesDisplay::StopAniBlink() {
    // Hide() comes here too, and with no blink running the alpha must be left as it is.
    if (!aniBlink.IsActive()) return;
    aniBlink.Kill();
    SetAlpha(1.0f);
}

void LivesDisplay::ShowHelp(Engine::Action<> onHelpContinue) {
    constexpr float readingSeconds = 2.0f;
    displayHelp->Show(false);
    buttonHelpContinue->Hide(true);
    // SetAction() replaces the earlier callback, so after repeated calls only the latest one runs.
    // The button itself stays hidden until the reading time is over.
    buttonHelpContinue->SetAction({*this, [this, onHelpContinue = std::move(onHelpContinue)] {
                                       displayHelp->Hide(false);
                                       onHelpContinue();
                                   }});
    Engine::DelayedCall(*this, readingSeconds, [this] { buttonHelpContinue->Show(false); });
}

Engine::Image& LivesDisplay::Boost::Fill() const {
    // An indicator needs its children in a fixed order, the fill first and the icon second, each
    // with an image.
    return *indicator->Child(0).Object().GetComponent<Engine::Image>();
}

Engine::Image& LivesDisplay::Boost::Icon() const {
    return *indicator->Child(1).Object().GetComponent<Engine::Image>();
}

LivesDisplay::Boost* LivesDisplay::FindBoost(LivesRewardType type) {
    const auto found = std::ranges::find(boosts, type, &Boost::type);
    // The pointer leads into `boosts` itself, and null means that the type has no slot there.
    return found == boosts.end() ? nullptr : &*found;
}

void LivesDisplay::SetPlus1Alpha(float alpha) {
    plus1Container->Object().GetOrAddComponent<Engine::CanvasGroup>().alpha = alpha;
    // An alpha of nearly zero also switches the object off, and a higher one switches it on again.
    plus1Container->Object().SetActive(alpha > 0.0001f);
}

void LivesDisplay::SetAlpha(float alpha) {
    Object().GetOrAddComponent<Engine::CanvasGroup>().alpha = alpha;
}

}  // namespace Vessa
