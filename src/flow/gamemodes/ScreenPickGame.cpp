/*
 * Offers two game modes as cards drawn by their own camera into a texture that the window
 * displays. Show creates the texture and Hide lets it go. DealCards stores the pair, clears the
 * last deal and starts both the shuffle animation and a timed sequence. The sequence brings the
 * faces and the lower buttons, while the arrival events of the cards bring their titles and play
 * buttons. Choices leave through the actions given to SetActions.
 */
#include "flow/gamemodes/ScreenPickGame.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "flow/gamemodes/CardsEvents.h"
#include "foundation/game/GameConfig.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenPickGame);

namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, Localization::Entry entry) {
    Localization::Localize(label.Get(), entry);
}

}  // namespace

void ScreenPickGame::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("textOption1", textOption1)("textOption2", textOption2);
    fields("buttonSelectOption1", buttonSelectOption1)("buttonSelectOption2", buttonSelectOption2);
    fields("buttonSelectOption1Label", buttonSelectOption1Label)("buttonSelectOption2Label", buttonSelectOption2Label);
    fields("buttonSelectOption1Rewarded", buttonSelectOption1Rewarded)("buttonSelectOption2Rewarded",
                                                                       buttonSelectOption2Rewarded);
    fields("buttonSelectOption1RewardedLabel", buttonSelectOption1RewardedLabel)("buttonSelectOption2RewardedLabel",
                                                                                 buttonSelectOption2RewardedLabel);
    fields("buttonContinue", buttonContinue)("buttonContinueLabel", buttonContinueLabel);
    fields("buttonRefresh", buttonRefresh)("buttonRefreshLabel", buttonRefreshLabel);
    fields("cardsRender", cardsRender)("cardsCamera", cardsCamera)("cardsPicture", cardsPicture);
    fields("cardsAnimator", cardsAnimator)("cardsEvents", cardsEvents)("card1", card1)("card2", card2);
    fields("gameModesCardMaterials", gameModesCardMaterials)("cardBackMaterial", cardBackMaterial);
    fields("pictureSize", pictureSize)("standAt", standAt)("showButtonContinue", showButtonContinue);
}

void ScreenPickGame::Init() {
    UIWindow::Init();
    // Builds a handler for card 1 or 2. The plain and the rewarded button of a card report the
    // same number, so the listener has to tell the two cases apart by the mode.
    const auto select = [this](int card) {
        return [this, card] {
            if (OnSelect) OnSelect(card);
        };
    };
    buttonSelectOption1->AddListener(*this, select(1));
    buttonSelectOption1Rewarded->AddListener(*this, select(1));
    buttonSelectOption2->AddListener(*this, select(2));
    buttonSelectOption2Rewarded->AddListener(*this, select(2));
    buttonContinue->AddListener(*this, [this] {
        if (OnContinue) OnContinue();
    });
    buttonRefresh->AddListener(*this, [this] {
        if (OnRefresh) OnRefresh();
    });
}

void ScreenPickGame::SetActions(Engine::Action<int> onSelect, Engine::Action<> onContinue, Engine::Action<> onRefresh) {
    OnSelect = std::move(onSelect);
    OnContinue = std::move(onContinue);
    OnRefresh = std::move(onRefresh);
}

void ScreenPickGame::Show(bool instant) {
    UIWindow::Show(instant);
    if (cardsRender) cardsRender->SetActive(true);
    // Made once per showing: a second Show without a Hide keeps the texture that the camera and
    // the picture already share.
    if (!renderTexture) {
        renderTexture = std::make_shared<Engine::RenderTexture>(pictureSize.x, pictureSize.y, true);
        if (cardsCamera) cardsCamera->targetTexture = renderTexture;
        if (cardsPicture) cardsPicture->texture = renderTexture;
    }
    StandApart();
    // Without localization the labels keep the text they have.
    if (!Localization::instance) return;
    SetLabel(buttonContinueLabel, &Localization::txtNoThanks);
    SetLabel(buttonRefreshLabel, &Localization::txtShuffle);
    for (const auto* label : {&buttonSelectOption1Label, &buttonSelectOption2Label, &buttonSelectOption1RewardedLabel,
                              &buttonSelectOption2RewardedLabel})
        SetLabel(*label, &Localization::txtPlay);
}

void ScreenPickGame::Hide(bool instant) {
    // The texture is let go: a window that is not shown draws no cards.
    if (cardsCamera) cardsCamera->targetTexture = nullptr;
    if (cardsPicture) cardsPicture->texture = nullptr;
    renderTexture = nullptr;
    // A deal still running would otherwise show buttons on a hidden window.
    dealSequence.Kill();
    UIWindow::Hide(instant);
    if (cardsRender) cardsRender->SetActive(false);
}

// Repeated each frame, because a move or a change of scale in the parent would carry the cards
// away from their place.
void ScreenPickGame::LateUpdate() {
    if (isVisible) StandApart();
}

void ScreenPickGame::StandApart() {
    if (!cardsRender) return;
    Engine::Transform& rig = cardsRender->GetTransform();
    rig.SetPositionAndRotation(standAt, Math::identity);
    // Cancels the parent's scale so that the cards keep their world size: under a parent of 0.01
    // the local scale becomes 100. Only x is read, which takes the parent's scale to be uniform,
    // and zero is skipped to avoid dividing by it.
    const float parentScale = rig.Parent() ? rig.Parent()->LossyScale().x : 1.0f;
    if (parentScale != 0.0f) rig.SetLocalScale(1.0f / parentScale);
}

// The line breaks and spaces in the texts place the second line of a title under the first.
std::string ScreenPickGame::Title(GameMode mode) {
    switch (mode) {
        case GameMode::SuperBonus: return Localization::Get(&Localization::txtSuperBonus, "SUPER\n    BONUS");
        case GameMode::Challenge: return Localization::Get(&Localization::txtChallenge, "CHALLENGE");
        case GameMode::Race: return Localization::Get(&Localization::txtRace, "RACE\n ");
        case GameMode::BananaFrenzy: return Localization::Get(&Localization::txtBananaFrenzy, "BANANA\n     FRENZY");
        case GameMode::PortalRun: return Localization::Get(&Localization::txtPortalRun, "PORTAL\n      RUN");
        case GameMode::Football: return Localization::Get(&Localization::txtGoalBall, "GOAL\n     BALL");
        case GameMode::none: break;
    }
    return "";
}

// The pair is stored first because ShowFaces and ShowCardDetails read it later, when the animation
// gets there. The previous sequence is stopped before the buttons are hidden, so it can't show
// them again.
void ScreenPickGame::DealCards(Options pair) {
    options = pair;
    textOption1->text = Title(pair.first);
    textOption2->text = Title(pair.second);
    dealSequence.Kill();
    for (UIButton* const button :
         {buttonContinue.Get(), buttonRefresh.Get(), buttonSelectOption1.Get(), buttonSelectOption2.Get(),
          buttonSelectOption1Rewarded.Get(), buttonSelectOption2Rewarded.Get()})
        button->Hide(true);
    textOption1->Object().SetActive(false);
    textOption2->Object().SetActive(false);
    if (cardsEvents) {
        // The title and play button wait for the card's own arrival event and not for a time in
        // the sequence below.
        cardsEvents->OnArrivedCard1 = {*this, [this] { ShowCardDetails(1); }};
        cardsEvents->OnArrivedCard2 = {*this, [this] { ShowCardDetails(2); }};
    }
    if (cardsAnimator) {
        // Idle is switched off before the shuffle is triggered and comes back at the end of the
        // sequence.
        cardsAnimator->SetBool("playIdle", false);
        cardsAnimator->SetTrigger("stopIdle");
        cardsAnimator->SetTrigger("shuffle");
    }
    // The cards keep their old faces until facesShownAt, and the continue button follows the
    // refresh button by NOTHANKSDELAY.
    dealSequence.Start(*this)
        .At(facesShownAt)
        .Call([this] { ShowFaces(); })
        .At(refreshShownAt)
        .Call([this] { buttonRefresh->Show(false); })
        .At(refreshShownAt + GameConfig::NOTHANKSDELAY)
        .Call([this] {
            // Read when its moment comes, so a change made during the deal still counts.
            if (showButtonContinue) buttonContinue->Show(false);
        })
        .At(idleAt)
        .Call([this] {
            if (cardsAnimator) cardsAnimator->SetBool("playIdle", true);
        });
}

void ScreenPickGame::ShowFaces() {
    const auto dress = [this](Engine::MeshRenderer* card, GameMode mode) {
        // The mode's value less one is the index of its material, so the list must follow the
        // order of the enum: value 3 takes material 2. A mode beyond the list leaves the card's
        // face as it was.
        const auto face = static_cast<size_t>(mode) - 1;
        if (!card || mode == GameMode::none || face >= gameModesCardMaterials.size()) return;
        // Slot 0 stays as it is; the face is in slot 1.
        card->SetSharedMaterials({card->SharedMaterial(0), gameModesCardMaterials[face]});
    };
    dress(card1.Get(), options.first);
    dress(card2.Get(), options.second);
}

void ScreenPickGame::ShowCardDetails(int card) {
    const GameMode mode = card == 1 ? options.first : options.second;
    (card == 1 ? textOption1 : textOption2)->Object().SetActive(true);
    // SuperBonus gets the rewarded button, other modes the plain one. DealCards hid both, so one
    // button shows per card.
    UIButton& button = mode == GameMode::SuperBonus
                           ? *(card == 1 ? buttonSelectOption1Rewarded : buttonSelectOption2Rewarded)
                           : *(card == 1 ? buttonSelectOption1 : buttonSelectOption2);
    button.Show(false);
}

// The title's active flag serves as the state: DealCards clears it and ShowCardDetails sets it.
bool ScreenPickGame::CardDetailsShown(int card) const {
    const Engine::Ref<Engine::Text>& title = card == 1 ? textOption1 : textOption2;
    return title && title->Object().IsActiveSelf();
}

}  // namespace Vessa
