/*
 * Presents the pachinko board, the piggy bank and their labels, from arrival through play to the
 * breaking of the bank. Two cameras render into textures shown as canvas pictures, and the board
 * and the piggy hang under the main camera, so their poses are local to it. SetDetails records the
 * start poses and runs the arrival, which finishes in ShowEnd; only then is the board made ready
 * for a drop. ShowBreakPiggy later plays the second half on the same showAni timeline and finishes
 * in BreakPresentationEnd. The rewards panel has its own tween, started by
 * StartShowBreakRewardsAni.
 */
#include "flow/finish/UIPachinko.h"

#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "flow/finish/UIPachinkoPiggy.h"
#include "flow/finish/UIPachinkoPrize.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/machines/pachinko/PachinkoBehaviour.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/rewards/UIConfettiParticles.h"

namespace Vessa {

REGISTER_COMPONENT(UIPachinko);

namespace {
// How far above their resting places the shadow and the piggy start their arrival.
constexpr float shadowDrop = 600.0f;
constexpr float piggyRise = 5.0f;
// Seconds into the break's timeline. Both must stay below breakShowSeconds, because the length of
// each motion is the difference between the two.
constexpr float breakMoveFrom = 1.3f;
constexpr float breakBackgroundFrom = 1.45f;
constexpr float coinVisibleBelow = 0.1f;
constexpr float counterLiftWithPrizes = -15.0f;
// The rewards panel's height, and what each kind of reward adds to it.
constexpr float rewardsHeightBase = 275.0f;
// Unlike the tickets and the ball, this is a full height that replaces the base, so coins make the
// panel 120 taller.
constexpr float rewardsHeightCoins = 395.0f;
constexpr float rewardsHeightTickets = 120.0f;
constexpr float rewardsHeightBall = 210.0f;
}  // namespace

void UIPachinko::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("boardPicture", boardPicture)("frontPicture", frontPicture)("pictureSize", pictureSize);
    fields("background", background)("buttonDrop", buttonDrop)("buttonClaimBreak", buttonClaimBreak);
    fields("piggyShadow", piggyShadow)("piggyCoins", piggyCoins)("piggyCoinsContainer", piggyCoinsContainer);
    fields("piggyCoinParticlesTarget", piggyCoinParticlesTarget)("piggyBreakBackground", piggyBreakBackground);
    fields("piggyBreakRewards", piggyBreakRewards)("piggyBreakRewardsSphere", piggyBreakRewardsSphere);
    fields("piggyBreakRewardsCoins", piggyBreakRewardsCoins)("piggyBreakRewardsRVTickets", piggyBreakRewardsRVTickets);
    fields("piggyBreakRewardsTickets", piggyBreakRewardsTickets)("targetsPrizeContainer", targetsPrizeContainer);
    fields("targetsPrizeLabels", targetsPrizeLabels)("prizes", prizes)("labelPercent", labelPercent);
    fields("pachinkoPosition1", pachinkoPosition1)("pachinkoRotation1", pachinkoRotation1);
    fields("pachinkoScale1", pachinkoScale1)("coinParticles", coinParticles);
    fields("hammerLocationGame", hammerLocationGame)("hammerLocationBreak", hammerLocationBreak);
    fields("hammerScaleGame", hammerScaleGame)("hammerScaleBreak", hammerScaleBreak);
    fields("confettiParticles", confettiParticles)("piggyPrizeOffset", piggyPrizeOffset);
    fields("rewardsPanelScale", rewardsPanelScale);
}

void UIPachinko::Init() {
    UIItem::Init();
    if (buttonDrop) buttonDrop->AddListener(*this, &UIPachinko::OnButtonDrop);
    if (buttonClaimBreak) buttonClaimBreak->AddListener(*this, &UIPachinko::OnButtonClaimBreak);
    // The laid-out position is the shadow's end point. It is read here, before SetBoardTransition
    // first moves the shadow away from it.
    if (piggyShadow) {
        piggyShadowPosition1 = piggyShadow->AnchoredPosition();
        piggyShadowPosition0 = piggyShadowPosition1 + Vector2{0.0f, shadowDrop};
    }
    if (piggyBreakRewards) piggyBreakRewardsRT = piggyBreakRewards->GetComponent<Engine::RectTransform>();
}

// Stops both timelines, so no late callback shows buttons or prizes on a hidden screen, and
// switches the cameras off so they stop drawing into their textures. StartPictures turns them on
// again.
void UIPachinko::Hide(bool instant) {
    showAni.Kill();
    rewardsAni.Kill();
    for (const Engine::Ref<Engine::Camera>& camera : {theCamera, frontCamera}) {
        if (camera) camera->SetEnabled(false);
    }
    UIItem::Hide(instant);
}

void UIPachinko::SetActions(Engine::Action<> drop, Engine::Action<> claimBreak) {
    onDrop = std::move(drop);
    onClaimBreak = std::move(claimBreak);
}

void UIPachinko::OnButtonDrop() {
    if (onDrop) onDrop();
}

void UIPachinko::OnButtonClaimBreak() {
    if (onClaimBreak) onClaimBreak();
}

// Gives an empty reference for an index outside the list, which the callers test for.
Engine::Ref<UIPachinkoPrize> UIPachinko::Prize(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < prizes.size() ? prizes[at] : Engine::Ref<UIPachinkoPrize>();
}

// Has to come before SetDetails, which places the piggy and works out its arrival from the piggy's
// own locations.
void UIPachinko::SetPiggy(Engine::Ref<UIPachinkoPiggy> value) {
    piggy = value;
    if (!piggy || !theCamera) return;
    piggy->GetTransform().SetParent(&theCamera->GetTransform(), false);
    TelvaneX::Utils::SetLayerWithChildren(piggy->GetTransform(), Layers::UI3DGame);
}

void UIPachinko::StartPictures() {
    const auto start = [this](const Engine::Ref<Engine::Camera>& camera, Engine::Asset<Engine::RenderTexture>& texture,
                              const Engine::Ref<Engine::Image>& picture) {
        if (!camera) return;
        // Each texture is made on the first showing and reused afterwards, so a later change of
        // pictureSize does not reach an existing one.
        if (!texture) texture = std::make_shared<Engine::RenderTexture>(pictureSize.x, pictureSize.y, true);
        camera->targetTexture = texture;
        camera->SetEnabled(true);
        if (picture) picture->SetTexture(texture);
    };
    start(theCamera, boardTexture, boardPicture);
    start(frontCamera, frontTexture, frontPicture);
}

// Sets up a board and brings it in, or shows it in place when not animated. The order matters: the
// camera takes its pose before the board is hung under it, the start pose is read after that, and
// the transitions that use these poses come last.
void UIPachinko::SetDetails(Engine::Ref<PachinkoBehaviour> board, bool animated) {
    pachinko = board;
    // Until ShowEnd sets this again, SetIsPrizeAlive only stores its flag and leaves the prize's
    // visibility alone.
    showEnded = false;
    StartPictures();
    if (copyCamera && theCamera) {
        theCamera->GetTransform().SetPositionAndRotation(copyCamera->GetTransform().Position(),
                                                         copyCamera->GetTransform().Rotation());
    }
    if (pachinko && theCamera) {
        Engine::Transform& transform = pachinko->GetTransform();
        transform.SetParent(&theCamera->GetTransform(), true);
        pachinko->SetupLayers();
        // The hammer strikes in front of the break's backdrop, with the piggy bank.
        if (const auto hammer = pachinko->HammerContainer()) {
            TelvaneX::Utils::SetLayerWithChildren(*hammer, Layers::UI3DGame);
        }
        // Read after the change of parent, because SetBoardTransition blends in the camera's local
        // space.
        pachinkoPosition0 = transform.LocalPosition();
        pachinkoRotation0 = transform.LocalRotation();
        pachinkoScale0 = transform.LocalScale();
    }
    if (piggy) {
        piggy->SetLocation(piggy->LocationGame());
        piggyPosition1 = piggy->LocationGame().position;
        piggyPosition0 = piggyPosition1 + piggyRise * Math::up;
    }
    // Clears what an earlier break left behind: backdrop, rewards, floor, claim button and
    // confetti. It also returns the hammer to its game pose, which needs the new board to be set
    // already.
    ShowBreakPiggy(false);
    ShowPrizes(false);
    ShowButtons(false);
    if (piggyCoins) piggyCoins->Hide(true);
    if (labelPercent) labelPercent->Object().SetActive(false);
    if (!animated) {
        SetBoardTransition(1.0f);
        SetBackgroundTransition(1.0f);
        ShowEnd();
        return;
    }
    SetBoardTransition(0.0f);
    SetBackgroundTransition(0.0f);
    // The motions overlap: the board moves from 0.2 to 0.5 s, and the background fades in from 0.4
    // to 0.6 s.
    showAni.Start(*this)
        .At(0.2f)
        .Value(0.0f, 1.0f, 0.3f, Engine::Ease::Linear, [this](float v) { SetBoardTransition(v); })
        .At(0.4f)
        .Value(0.0f, 1.0f, 0.2f, Engine::Ease::OutSine, [this](float v) { SetBackgroundTransition(v); })
        .At(showSeconds)
        .Call([this] { ShowEnd(); });
}

// Moves board, piggy and shadow together, from their start at 0 to their resting places at 1. At
// 0.5 the piggy is still 2.5 above its place and the shadow 300.
void UIPachinko::SetBoardTransition(float value) {
    const float v = Math::Clamp01(value);
    if (pachinko) {
        Engine::Transform& transform = pachinko->GetTransform();
        transform.SetLocalPosition(Math::Lerp(pachinkoPosition0, pachinkoPosition1, v));
        transform.SetLocalScale(Math::Lerp(pachinkoScale0, pachinkoScale1, v));
        // Only the turn is eased here; position and scale follow the value as it comes.
        transform.SetLocalRotation(
            Math::Lerp(pachinkoRotation0, pachinkoRotation1, Engine::Eased(Engine::Ease::OutSine, v)));
    }
    if (piggy) piggy->GetTransform().SetLocalPosition(Math::Lerp(piggyPosition0, piggyPosition1, v));
    if (piggyShadow) piggyShadow->SetAnchoredPosition(Math::Lerp(piggyShadowPosition0, piggyShadowPosition1, v));
}

void UIPachinko::SetBackgroundTransition(float value) {
    // A full transition reaches backgroundAlpha, not full opacity.
    if (background) background->color.a = Math::Clamp01(value) * backgroundAlpha;
}

// Ends the arrival, whether animated or not: brings up the controls and labels and readies the
// board for its first drop.
void UIPachinko::ShowEnd() {
    showEnded = true;
    ShowButtons(true);
    ShowPrizes(true);
    // Must be cleared, or LateUpdate would move the camera off its resting pose again.
    copyCamera = {};
    if (theCamera) {
        Engine::Transform& camera = theCamera->GetTransform();
        // The board hangs under this camera, so it travels along and keeps its place in the
        // picture.
        camera.SetPositionAndRotation(restingCameraPosition, Math::identity);
        camera.SetLocalScale(1.0f);
    }
    PlaceOverBoard();
    if (targetsPrizeContainer) targetsPrizeContainer->Object().SetActive(true);
    if (piggyCoins) piggyCoins->Show(false);
    if (pachinko) {
        pachinko->SetActivePhysicalBoard(true);
        pachinko->PrepareToDrop(1);
    }
    if (labelPercent) labelPercent->Object().SetActive(true);
}

// Finds where a world point appears on the board's picture, measured from the picture's centre.
// Viewport coordinates run from 0 to 1, so (0.75, 0.5) on a picture of 1000 by 800 gives (250, 0).
// Without a camera or picture the result is the centre.
Vector2 UIPachinko::CanvasPointOf(const Vector3& world) const {
    if (!theCamera || !boardPicture) return Math::zero;
    const Vector3 viewport = theCamera->WorldToViewportPoint(world);
    const Vector2 size = boardPicture->GetComponent<Engine::RectTransform>()->Size();
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

// Lays the canvas labels over the 3D things they belong to. It works from the poses of the moment
// and does not follow later motion, so it is called once the board has arrived.
void UIPachinko::PlaceOverBoard() {
    if (!pachinko) return;
    for (std::size_t i = 0; i < targetsPrizeLabels.size(); ++i) {
        const auto target = pachinko->TargetAt(static_cast<int>(i));
        // A label with no target on this board keeps its position.
        if (!target || !targetsPrizeLabels[i]) continue;
        targetsPrizeLabels[i]->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
            CanvasPointOf(target->Position()));
    }
    if (const auto strip = pachinko->ProgressStrip(); strip && labelPercent) {
        labelPercent->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
            CanvasPointOf(strip->GetTransform().Position()));
    }
    const Vector2 piggyPoint = piggy ? CanvasPointOf(piggy->GetTransform().Position()) : Math::zero;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        UIPachinkoPrize* prize = prizes[i];
        if (!prize) continue;
        if (const auto piece = pachinko->VisualPrizeAt(static_cast<int>(i))) {
            prize->positionGame = CanvasPointOf(piece->Position());
        }
        // The first prize goes left of the piggy, any other right. With the piggy at (0, -100) and
        // an offset of (150, 80), that gives (-150, -20) and (150, -20), with (0, -20) as the
        // middle.
        const float side = i == 0 ? -1.0f : 1.0f;
        prize->positionPiggy = piggyPoint + Vector2{side * piggyPrizeOffset.x, piggyPrizeOffset.y};
        prize->positionPiggyMiddle = piggyPoint + Vector2{0.0f, piggyPrizeOffset.y};
        prize->Refresh();
    }
}

void UIPachinko::LateUpdate() {
    // Keeps the view matched to the copied camera during the arrival; once ShowEnd has cleared
    // copyCamera this does nothing.
    if (copyCamera && theCamera) {
        theCamera->GetTransform().SetPositionAndRotation(copyCamera->GetTransform().Position(),
                                                         copyCamera->GetTransform().Rotation());
    }
}

void UIPachinko::ShowPrizes(bool state) {
    if (targetsPrizeContainer) targetsPrizeContainer->Object().SetActive(state);
    for (const Engine::Ref<UIPachinkoPrize>& prize : prizes) {
        // Showing the prizes brings back only those still alive; hiding takes them all.
        if (prize) prize->Object().SetActive(state && prize->isPrizeAlive);
    }
}

void UIPachinko::SetTargetsCoins(const std::vector<int>& targetCoins) {
    // Stops at the shorter list, so surplus labels keep their text and surplus amounts are
    // ignored.
    for (std::size_t i = 0; i < targetsPrizeLabels.size() && i < targetCoins.size(); ++i) {
        if (targetsPrizeLabels[i]) targetsPrizeLabels[i]->text = std::to_string(targetCoins[i]);
    }
    // New numbers may be wider or narrower, so the layout around the labels is built again.
    if (!targetsPrizeLabels.empty() && targetsPrizeLabels[0]) {
        if (Engine::Transform* parent = targetsPrizeLabels[0]->GetTransform().Parent()) {
            Engine::Layout::RebuildAll(parent->Object());
        }
    }
}

void UIPachinko::SetIsPrizeAlive(int index, bool state) {
    const Engine::Ref<UIPachinkoPrize> prize = Prize(index);
    if (!prize) return;
    prize->isPrizeAlive = state;
    if (showEnded) prize->Object().SetActive(state);
}

void UIPachinko::SetPrizeDetails(int index, float progress, PachinkoUserData::PrizeType prizeType,
                                 const Engine::Asset<Engine::Sprite>& ballSprite, bool animated, bool bothInPiggy) {
    const Engine::Ref<UIPachinkoPrize> prize = Prize(index);
    if (!prize) return;
    prize->SetProgress(progress);
    prize->SetPrizeType(prizeType, ballSprite);
    // The threshold leaves room for float rounding: 0.9995 counts as collected, 0.99 does not.
    prize->SetCollected(progress > 0.999f, animated, !bothInPiggy);
}

void UIPachinko::SetPiggyCoins(int amount, int piggyPrizesCount, bool animated, float delay) {
    if (piggyCoins) animated ? piggyCoins->SetValueAnimated(amount, delay) : piggyCoins->SetValue(amount);
    if (piggyCoinsContainer) {
        // Only the height changes: the counter moves by -15 while prizes sit with the piggy and
        // returns to 0 without them.
        piggyCoinsContainer->SetAnchoredPosition(
            {piggyCoinsContainer->AnchoredPosition().x, piggyPrizesCount > 0 ? counterLiftWithPrizes : 0.0f});
    }
}

void UIPachinko::SetProgress(float progress) {
    // Rounds to the nearest whole percent, with exact halves going to the even number by default:
    // 0.125 shows 12% and 0.375 shows 38%. The value is not clamped.
    if (labelPercent) labelPercent->text = fmt::format("{}%", static_cast<int>(std::nearbyint(progress * 100.0f)));
}

void UIPachinko::ShowButtons(bool showDrop) {
    if (buttonDrop) buttonDrop->Show(showDrop, true);
}

void UIPachinko::FlyCoinsFromTarget(int index, float seconds) {
    const auto at = static_cast<std::size_t>(index);
    // The index is checked on both sides before use, so an unknown target simply sends no coins.
    if (!coinParticles || index < 0 || at >= targetsPrizeLabels.size() || !targetsPrizeLabels[at]) return;
    // One emitter serves every target, so its source is set anew for each flight before it is
    // shown.
    coinParticles->source = targetsPrizeLabels[at]->GetComponent<Engine::RectTransform>();
    coinParticles->target = piggyCoinParticlesTarget;
    coinParticles->Show(seconds, 0.5f);
}

// The break.

void UIPachinko::ShowBreakPiggy(bool state) {
    if (buttonClaimBreak) buttonClaimBreak->Hide(true);
    if (piggyBreakBackground) piggyBreakBackground->Object().SetActive(false);
    if (piggy && piggy->Floor()) piggy->Floor()->SetActive(false);
    if (piggyBreakRewards) piggyBreakRewards->Object().SetActive(false);
    SetHammerTransition(0.0f);
    if (confettiParticles) confettiParticles->Hide();
    if (!state) return;
    if (piggyBreakBackground) piggyBreakBackground->Object().SetActive(true);
    // The backdrop and the panel are made active but left transparent; the timelines fade them in
    // later.
    SetBreakBackgroundTransition(0.0f);
    if (piggyBreakRewards) piggyBreakRewards->Object().SetActive(true);
    SetRewardsTransition(0.0f);
    showAni.Start(*this)
        .At(breakMoveFrom)
        .Value(0.0f, 1.0f, breakShowSeconds - breakMoveFrom, Engine::Ease::Linear,
               [this](float v) { SetBreakTransition(v); })
        .At(breakBackgroundFrom)
        .Value(0.0f, 1.0f, breakShowSeconds - breakBackgroundFrom, Engine::Ease::OutSine,
               [this](float v) { SetBreakBackgroundTransition(v); })
        .At(breakShowSeconds)
        .Call([this] { BreakPresentationEnd(); });
}

void UIPachinko::SetBreakTransition(float value) {
    if (piggy) {
        piggy->SetLocation(OrientedPoint::Lerp(piggy->LocationGame(), piggy->LocationBreak(), value));
        // The coin shows only during the first tenth of the move.
        piggy->SetActiveCoin(value < coinVisibleBelow);
    }
    SetHammerTransition(value);
}

// Blends the hammer container from its game pose at 0 to its break pose at 1. The swing follows
// the same value: the formula gives hammerSwingGame at 0 and hammerSwingBreak at 1.
void UIPachinko::SetHammerTransition(float value) {
    if (!pachinko) return;
    const float v = Math::Clamp01(value);
    if (const auto hammer = pachinko->HammerContainer()) {
        hammer->SetLocalPosition(Math::Lerp(hammerLocationGame.position, hammerLocationBreak.position, v));
        hammer->SetLocalRotation(Math::Slerp(hammerLocationGame.rotation, hammerLocationBreak.rotation, v));
        hammer->SetLocalScale(Math::Lerp(hammerScaleGame, hammerScaleBreak, v));
    }
    pachinko->SetHammerSwing(hammerSwingGame - (hammerSwingGame - hammerSwingBreak) * v);
}

void UIPachinko::SetBreakBackgroundTransition(float value) {
    if (piggyBreakBackground) piggyBreakBackground->color.a = Math::Clamp01(value) * breakBackgroundAlpha;
}

void UIPachinko::BreakPresentationEnd() {
    // The floor was kept off while the piggy moved and appears once it stands in its break
    // location.
    if (piggy && piggy->Floor()) piggy->Floor()->SetActive(true);
    if (buttonClaimBreak) buttonClaimBreak->Show(false);
    if (pachinko) pachinko->StartAniHammerPrepareToHit();
    if (piggy) piggy->AnimateBreak();
}

float UIPachinko::BreakRewardsHeight() const {
    return piggyBreakRewardsRT ? piggyBreakRewardsRT->Size().y : 0.0f;
}

// Shows a line for each reward won and fits the panel to them. Coins, two tickets and a ball give
// 395 + 120 + 210 = 725, while nothing at all leaves 275. Several tickets still take one line, so
// the amount does not change the height.
void UIPachinko::SetPiggyBreakRewards(int coins, int tickets, int rvTickets, VessaSphereModels sphere) {
    float height = rewardsHeightBase;
    const auto show = [](const auto& item, bool state) {
        if (item) item->Object().SetActive(state);
    };
    show(piggyBreakRewardsCoins, coins >= 1);
    show(piggyBreakRewardsTickets, tickets > 0);
    show(piggyBreakRewardsRVTickets, rvTickets > 0);
    show(piggyBreakRewardsSphere, sphere != VessaSphereModels::none);
    if (coins >= 1) {
        if (piggyBreakRewardsCoins) piggyBreakRewardsCoins->SetValue(coins);
        height = rewardsHeightCoins;
    }
    if (tickets > 0) {
        if (piggyBreakRewardsTickets) piggyBreakRewardsTickets->SetValue(tickets, 0);
        height += rewardsHeightTickets;
    }
    if (rvTickets > 0) {
        if (piggyBreakRewardsRVTickets) piggyBreakRewardsRVTickets->SetValue(rvTickets);
        height += rewardsHeightTickets;
    }
    if (sphere != VessaSphereModels::none) {
        if (piggyBreakRewardsSphere) piggyBreakRewardsSphere->sprite = SphereSprites::GetSprite(sphere);
        height += rewardsHeightBall;
    }
    if (piggyBreakRewardsRT) {
        // The width is kept; the layout is rebuilt after the new height is set so that the lines
        // spread over it.
        piggyBreakRewardsRT->SetSize({piggyBreakRewardsRT->Size().x, height});
        Engine::Layout::RebuildAll(piggyBreakRewardsRT->Object());
    }
}

// Expects ShowBreakPiggy(true) to have activated the panel and the rewards to be set.
void UIPachinko::StartShowBreakRewardsAni(float delay, float duration) {
    rewardsAni.Start(*this)
        .Wait(delay)
        .Value(0.0f, 1.0f, duration, Engine::Ease::OutSine, [this](float v) { SetRewardsTransition(v); })
        .At(delay + 0.2f * duration)
        .Call([this] {
            if (confettiParticles) confettiParticles->Show(piggyBreakRewardsRT);
        });
}

void UIPachinko::SetRewardsTransition(float value) {
    if (!piggyBreakRewards) return;
    // Size and opacity grow together, and at 1 the panel stands at rewardsPanelScale.
    piggyBreakRewards->GetTransform().SetLocalScale(rewardsPanelScale * value);
    piggyBreakRewards->alpha = value;
}

}  // namespace Vessa
