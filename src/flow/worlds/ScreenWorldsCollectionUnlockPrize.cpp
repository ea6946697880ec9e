#include "flow/worlds/ScreenWorldsCollectionUnlockPrize.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollectionUnlockPrize);

namespace {

constexpr float rewardScaleFrom = 0.2f;
constexpr float rewardScaleTo = 1.25f;
constexpr float bgAlpha = 0.9f;
constexpr float raysAlpha = 0.16f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void ScreenWorldsCollectionUnlockPrize::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonContinue", buttonContinue)("title", title)("windowBg", windowBg)("rewardRays", rewardRays);
    fields("rewardContainer", rewardContainer)("prizeSphere", prizeSphere)("prizeCoins", prizeCoins);
    fields("prizeTickets", prizeTickets)("prizeRVTickets", prizeRVTickets)("prizeCoinsLabel", prizeCoinsLabel);
    fields("prizeTicketsLabel", prizeTicketsLabel)("prizeRVTicketsLabel", prizeRVTicketsLabel);
}

void ScreenWorldsCollectionUnlockPrize::Init() {
    if (buttonContinue) buttonContinue->AddListener(*this, [this] { OnContinue(); });
    UIItem::Init();
}

void ScreenWorldsCollectionUnlockPrize::OnDisable() {
    showAni.Kill();
    UIItem::OnDisable();
}

void ScreenWorldsCollectionUnlockPrize::SetDetails(PrizeType prizeType, int amount, VessaSphereModels sphere,
                                                   const Engine::Ref<Engine::RectTransform>& target) {
    if (prizeSphere) {
        prizeSphere->Object().SetActive(prizeType == PrizeType::Sphere);
        if (sphere != VessaSphereModels::none) prizeSphere->sprite = SphereSprites::GetSprite(sphere);
    }
    SetActive(prizeCoins, prizeType == PrizeType::Coins);
    SetActive(prizeTickets, prizeType == PrizeType::Tickets);
    SetActive(prizeRVTickets, prizeType == PrizeType::RVTickets);
    const std::string plus = fmt::format("+{}", amount);
    if (prizeCoinsLabel) prizeCoinsLabel->text = plus;
    if (prizeTicketsLabel) prizeTicketsLabel->text = plus;
    if (prizeRVTicketsLabel) prizeRVTicketsLabel->text = plus;
    if (!rewardContainer) return;
    Engine::Transform& reward = rewardContainer->GetTransform();
    const Vector3 to = rewardRays ? rewardRays->GetTransform().LocalPosition() : reward.LocalPosition();
    const Vector3 from = target ? GetTransform().InverseTransformPoint(target->GetTransform().Position()) : to;
    if (buttonContinue) buttonContinue->Hide(true);
    SetActive(title, false);
    if (rewardRays) rewardRays->color.a = 0.0f;
    if (windowBg) windowBg->color.a = 0.0f;
    const Engine::Ref<Engine::Transform> rewardRef = &reward;
    showAni.Start(*this).Progress(transitionSeconds, Engine::Ease::Linear, [rewardRef, from, to](float v) {
        if (!rewardRef) return;
        rewardRef->SetLocalPosition(Math::Lerp(from, to, Engine::Eased(Engine::Ease::InSine, v)));
        rewardRef->SetLocalScale(Math::Lerp(rewardScaleFrom, rewardScaleTo, Engine::Eased(Engine::Ease::OutSine, v)));
    });
    if (windowBg) showAni.At(0.3f).Fade(windowBg, bgAlpha, 0.2f, Engine::Ease::InSine);
    if (rewardRays) showAni.At(revealAt).Fade(rewardRays, raysAlpha, 0.3f, Engine::Ease::OutSine);
    showAni.At(revealAt).Call([this] {
        SetActive(title, true);
        if (buttonContinue) buttonContinue->Show(false);
    });
}

}  // namespace Vessa
