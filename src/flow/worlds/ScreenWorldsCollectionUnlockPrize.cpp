/*
 * Presents a prize that flies from a given place to the middle of its rays while it grows, then
 * offers a button to continue. SetDetails does the whole job in one call: it picks the object for
 * the prize type, works out both ends of the flight, hides the title, rays and button, and starts
 * the tween that reveals them. A sphere prize is a 3D ball moved in step with the flat container,
 * through a controller held until the screen is disabled.
 */
#include "flow/worlds/ScreenWorldsCollectionUnlockPrize.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "ui/buttons/UIButton.h"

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
    fields("rewardContainer", rewardContainer)("prizeSphere", prizeSphere)("prizeSphereTarget", prizeSphereTarget);
    fields("prizeCoins", prizeCoins);
    fields("prizeTickets", prizeTickets)("prizeRVTickets", prizeRVTickets)("prizeCoinsLabel", prizeCoinsLabel);
    fields("prizeTicketsLabel", prizeTicketsLabel)("prizeRVTicketsLabel", prizeRVTicketsLabel);
}

void ScreenWorldsCollectionUnlockPrize::Init() {
    if (buttonContinue) buttonContinue->AddListener(*this, [this] { OnContinue(); });
    UIItem::Init();
}

void ScreenWorldsCollectionUnlockPrize::OnDisable() {
    showAni.Kill();
    // Just the reference is dropped; the ball isn't destroyed here.
    prizeSphereController = nullptr;
    UIItem::OnDisable();
}

void ScreenWorldsCollectionUnlockPrize::SetDetails(PrizeType prizeType, int amount,
                                                   Engine::Ref<VisualSphereUIPrizeController> sphereController,
                                                   const Engine::Ref<Engine::RectTransform>& target) {
    prizeSphereController = std::move(sphereController);
    SetActive(prizeSphere, prizeType == PrizeType::Sphere);
    SetActive(prizeCoins, prizeType == PrizeType::Coins);
    SetActive(prizeTickets, prizeType == PrizeType::Tickets);
    SetActive(prizeRVTickets, prizeType == PrizeType::RVTickets);
    // An amount of 50 reads "+50". The three labels get the same text, as the prize type alone
    // decides which object shows.
    const std::string plus = fmt::format("+{}", amount);
    if (prizeCoinsLabel) prizeCoinsLabel->text = plus;
    if (prizeTicketsLabel) prizeTicketsLabel->text = plus;
    if (prizeRVTicketsLabel) prizeRVTicketsLabel->text = plus;
    // Without a container there is no flight or reveal, and the title and button stay as they are.
    if (!rewardContainer) return;
    Engine::Transform& reward = rewardContainer->GetTransform();
    // The flight ends at the rays, or where the container already stands if there are none. Both
    // ends serve as local positions of the container, while the start is worked out in this
    // screen's space, so the container and rays need to sit directly under this screen.
    const Vector3 to = rewardRays ? rewardRays->GetTransform().LocalPosition() : reward.LocalPosition();
    // Without a target, start and end are the same, and the prize just grows in place.
    const Vector3 from = target ? GetTransform().InverseTransformPoint(target->GetTransform().Position()) : to;
    const Engine::Ref<Engine::Camera> sphereCamera =
        prizeSphereController ? prizeSphereController->Camera() : Engine::Ref<Engine::Camera>{};
    // Prizes without a controller have no camera, so the ball's path isn't computed for them.
    if (sphereCamera) {
        // The ball flies between the same places of the screen as the flat prize does, at its own depth.
        const auto depthOf = [&](const Engine::RectTransform& place) {
            return VisualSphereTurntableController::CameraLocalPoint(*sphereCamera, Vector3(place.ScreenPoint(), 0.0f),
                                                                     sphereDistance);
        };
        spherePosTo = depthOf(rewardRays ? rewardRays->GetRectTransform() : *rewardContainer);
        spherePosFrom = target ? depthOf(*target) : spherePosTo;
    }
    if (buttonContinue) buttonContinue->Hide(true);
    SetActive(title, false);
    if (rewardRays) rewardRays->color.a = 0.0f;
    if (windowBg) windowBg->color.a = 0.0f;
    // The tween outlives this call, so it keeps a reference to the container instead of using the
    // local one.
    const Engine::Ref<Engine::Transform> rewardRef = &reward;
    // One function moves both the flat prize and the ball, which keeps them together. The flight
    // starts slowly while the growth starts fast: halfway through, the prize has covered about 29%
    // of the path but its scale is already about 0.94 of the final 1.25.
    const auto transition = [this, rewardRef, from, to](float v) {
        const float inSine = Engine::Eased(Engine::Ease::InSine, v);
        const float outSine = Engine::Eased(Engine::Ease::OutSine, v);
        if (rewardRef) {
            rewardRef->SetLocalPosition(Math::Lerp(from, to, inSine));
            rewardRef->SetLocalScale(Math::Lerp(rewardScaleFrom, rewardScaleTo, outSine));
        }
        // Read from the member at each step, so the ball is skipped for a flat prize and once the
        // controller or its camera is gone.
        if (!prizeSphereController || !prizeSphereController->Camera()) return;
        Engine::Transform& ball = prizeSphereController->GetTransform();
        ball.SetLocalPosition(Math::Lerp(spherePosFrom, spherePosTo, inSine));
        ball.SetLocalScale(Math::Lerp(sphereScaleFrom, sphereScaleTo, outSine));
        prizeSphereController->SetRotationSpeed(Math::Lerp(sphereSpinFrom, sphereSpinTo, outSine));
    };
    transition(0.0f);  // from the first frame, not one later
    showAni.Start(*this).Progress(transitionSeconds, Engine::Ease::Linear, transition);
    if (windowBg) showAni.At(0.3f).Fade(windowBg, bgAlpha, 0.2f, Engine::Ease::InSine);
    if (rewardRays) showAni.At(revealAt).Fade(rewardRays, raysAlpha, 0.3f, Engine::Ease::OutSine);
    // The title and button appear as the rays begin to fade in, so the player can't continue from
    // here before the reveal.
    showAni.At(revealAt).Call([this] {
        SetActive(title, true);
        if (buttonContinue) buttonContinue->Show(false);
    });
}

}  // namespace Vessa
