#include "ui/buttons/UIButtonAnimation.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(UIButtonAnimation);

void UIButtonAnimation::Describe(Engine::Fields& fields) {
    fields("shine", shine)("labelRT", labelRT);
}

void UIButtonAnimation::DoPressAnimation() {
    OnDisable();
    ResetPositions();
}

void UIButtonAnimation::Awake() {
    restPosition = GetTransform().LocalPosition();
    if (labelRT) labelRestPosition = labelRT->LocalPosition();
}

void UIButtonAnimation::OnEnable() {
    constexpr float bobHeight = 20.0f;
    constexpr float bobSeconds = 0.5f;
    ResetPositions();
    Engine::Tween(*this)
        .MoveY(GetTransform(), restPosition.y + bobHeight, bobSeconds, Engine::Ease::InSine)
        .Join()
        .MoveY(labelRT, labelRestPosition.y + bobHeight, bobSeconds, Engine::Ease::InSine)
        .Yoyo();
    if (shine) Engine::Tween(*this).MoveX(shine, -ShineReach(), 3.0f).Delay(0.5f).Loop();
}

void UIButtonAnimation::OnDisable() {
    Engine::Tween::KillAll(*this);
}

void UIButtonAnimation::ResetPositions() {
    GetTransform().SetLocalPosition({restPosition, 0.0f});
    if (shine) shine->SetLocalPosition({ShineReach(), 0.0f, 0.0f});
    if (labelRT) labelRT->SetLocalPosition({labelRestPosition, 0.0f});
}

float UIButtonAnimation::ShineReach() const {
    constexpr float margin = 30.0f;
    return Engine::RectTransform::Of(Object()).Width() + margin;
}
