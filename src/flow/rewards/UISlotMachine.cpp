/*
 * Carries a borrowed slot machine from where it stands to a fixed pose before the screen's own
 * camera, darkens the world behind it, and then offers the buttons. SetDetails begins this: it
 * takes the camera and the visual, records the starting pose, and either jumps to the end or runs
 * a timed show through SetSlotsTransition and SetBackgroundTransition. Presses leave through the
 * actions from SetActions, while HideSpin and SetPrizeDetails wait for calls from outside. Hide
 * stops both the show and the camera.
 */
#include "flow/rewards/UISlotMachine.h"

#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/machines/SlotsBehaviour.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(UISlotMachine);

namespace {
constexpr float slotsShowAt = 0.2f;  // s into the show
constexpr float slotsSeconds = 0.3f;
constexpr float backgroundStart = 0.4f;
constexpr float backgroundSeconds = 0.2f;
constexpr float spinShown = 0.6f;
}  // namespace

void UISlotMachine::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("theCamera", theCamera)("background", background)("buttonSpin", buttonSpin)("buttonCollect", buttonCollect);
    fields("prizesContainer", prizesContainer);
    // One row for each reel, in the order the binding below unpacks it: cell, label, coin, ticket,
    // rewarded ticket. Index 0 holds the names ending in 1, and a column moved here must move
    // there too.
    static constexpr std::array<std::array<std::string_view, 5>, 3> names{{
        {"prize1", "prizeLabel1", "prizeIconCoin1", "prizeIconTicket1", "prizeIconRVTicket1"},
        {"prize2", "prizeLabel2", "prizeIconCoin2", "prizeIconTicket2", "prizeIconRVTicket2"},
        {"prize3", "prizeLabel3", "prizeIconCoin3", "prizeIconTicket3", "prizeIconRVTicket3"},
    }};
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const auto& [cell, label, coin, ticket, rvTicket] = names[i];
        PrizeCell& prize = prizes[i];
        fields(cell, prize.cell)(label, prize.label)(coin, prize.iconCoin)(ticket, prize.iconTicket);
        fields(rvTicket, prize.iconRVTicket);
    }
}

void UISlotMachine::Init() {
    UIItem::Init();
    // The camera stands in the world: under the canvas it would take on the canvas's pixels as its scale.
    if (theCamera) {
        Engine::Transform& camera = theCamera->GetTransform();
        camera.SetParent(nullptr, false);
        camera.SetLocalScale(1.0f);
        // Stays off until SetDetails has a view to copy, and goes off again in Hide.
        theCamera->SetEnabled(false);
    }
    if (buttonSpin) buttonSpin->AddListener(*this, &UISlotMachine::OnButtonSpin);
    if (buttonCollect) buttonCollect->AddListener(*this, &UISlotMachine::OnButtonCollect);
}

void UISlotMachine::OnDestroy() {
    if (theCamera) Engine::Destroy(theCamera->Object());
    UIItem::OnDestroy();
}

void UISlotMachine::OnButtonSpin() {
    if (OnSpin) OnSpin();
}

void UISlotMachine::OnButtonCollect() {
    if (OnCollect) OnCollect();
}

void UISlotMachine::SetActions(Engine::Action<> onSpin, Engine::Action<> onCollect) {
    OnSpin = std::move(onSpin);
    OnCollect = std::move(onCollect);
}

void UISlotMachine::LateUpdate() {
    // The machine keeps the perspective of the game's view.
    if (!copyCamera || !theCamera) return;
    theCamera->GetTransform().SetPosition(copyCamera->GetTransform().Position());
    theCamera->GetTransform().SetRotation(copyCamera->GetTransform().Rotation());
}

void UISlotMachine::SetDetails(Engine::Ref<Engine::Camera> camera, Engine::Ref<SlotsBehaviour> visual, bool animated) {
    copyCamera = camera;
    slots = visual;
    if (theCamera) theCamera->SetEnabled(true);
    if (copyCamera && theCamera) {
        // The field of view is copied only here, while position and rotation are copied again on
        // each LateUpdate.
        theCamera->fieldOfView = copyCamera->fieldOfView;
        // Called by hand so that the camera already stands at the game's view when the machine is
        // attached to it below; the starting pose would otherwise be measured from wherever the
        // camera was left.
        LateUpdate();
    }
    if (slots && theCamera) {
        Engine::Transform& transform = slots->GetTransform();
        TelvaneX::Utils::SetLayerWithChildren(transform, Layers::UI3D);
        // Before the screen it casts no shadow on the world behind the veil.
        for (const auto& renderer : slots->Object().GetComponentsInChildren<Engine::Renderer>(true))
            renderer->castShadows = false;
        transform.SetParent(&theCamera->GetTransform(), true);
        // Read after the change of parent, so that it is in the camera's space like slotsEnd and
        // the two can be blended.
        slotsStart = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    }
    ShowCollect(false);
    // Without the animation both transitions are put at their end and Spin is there at once.
    if (!animated) {
        SetSlotsTransition(1.0f);
        SetBackgroundTransition(1.0f);
        if (buttonSpin) buttonSpin->Show(true);
        return;
    }
    if (buttonSpin) buttonSpin->Hide(true);
    SetSlotsTransition(0.0f);
    SetBackgroundTransition(0.0f);
    // The steps overlap: the machine moves from 0.2 to 0.5 s, the veil darkens from 0.4 to 0.6 s,
    // and Spin appears at 0.6 s, when both are done.
    showAni.Start(*this)
        .At(slotsShowAt)
        .Progress(slotsSeconds, Engine::Ease::Linear, [this](float v) { SetSlotsTransition(v); })
        .At(backgroundStart)
        .Progress(backgroundSeconds, Engine::Ease::OutSine, [this](float v) { SetBackgroundTransition(v); })
        .At(spinShown)
        .Call([this] {
            if (buttonSpin) buttonSpin->Show(false);
        });
}

void UISlotMachine::SetBackgroundTransition(float value) {
    if (!background) return;
    // The tint comes from the shared material, or is black without one. The result is written to
    // this renderer's overrides, so the shared material keeps its own colour.
    Color colour = background->SharedMaterial() ? background->SharedMaterial()->GetColor("_Color") : Color::black;
    // Full progress stops at backgroundAlpha, so the world still shows faintly; a value of 0.5
    // gives an alpha of 0.425.
    colour.a = Math::Clamp01(value) * backgroundAlpha;
    background->Overrides().SetColor("_Color", colour);
}

void UISlotMachine::SetSlotsTransition(float value) {
    if (!slots) return;
    const float c = Math::Clamp01(value);
    Engine::Transform& transform = slots->GetTransform();
    transform.SetLocalPosition(Math::Lerp(slotsStart.position, slotsEnd.position, c));
    transform.SetLocalScale(Math::Lerp(slotsStart.scale, slotsEnd.scale, c));
    // The turn is eased here, while position and scale follow the value evenly. That is why the
    // show passes linear progress: easing it there as well would ease the turn twice.
    transform.SetLocalRotation(
        Math::Lerp(slotsStart.rotation, slotsEnd.rotation, Engine::Eased(0.0f, 1.0f, value, Engine::Ease::OutSine)));
}

void UISlotMachine::HideSpin() {
    if (buttonSpin) buttonSpin->Hide(false);
}

void UISlotMachine::ShowCollect(bool state) {
    // Hidden in both cases, so that a Collect left from before goes at once and a new one starts
    // from hidden.
    if (buttonCollect) buttonCollect->Hide(true);
    if (prizesContainer) prizesContainer->SetActive(state);
    if (!state) return;
    if (buttonCollect) buttonCollect->Show(false);
}

void UISlotMachine::SetPrizeDetails(const SlotsReward& reward) {
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const PrizeCell& cell = prizes[i];
        // All three icons go off first, since an earlier spin may have lit a different one in this
        // cell.
        for (const auto& icon : {cell.iconCoin, cell.iconTicket, cell.iconRVTicket}) {
            if (icon) icon->SetActive(false);
        }
        // A reel with CoinsFew and an amount of 70 shows "+70" beside the coin icon.
        std::string text = fmt::format("+{}", reward.amounts[i]);
        Engine::Ref<Engine::SceneObject> icon;
        switch (reward.prize[i]) {
            case SlotsPrize::CoinsFew:
            case SlotsPrize::CoinsMany: icon = cell.iconCoin; break;
            case SlotsPrize::TicketsFew:
            case SlotsPrize::TicketsMany: icon = cell.iconTicket; break;
            case SlotsPrize::RVTicket: icon = cell.iconRVTicket; break;
            // A reel that won nothing leaves its cell empty.
            case SlotsPrize::Nothing:
            // Clearing the text keeps "+0" off the label, and icon stays null, so none is lit.
            case SlotsPrize::Jackpot: text.clear(); break;
        }
        if (icon) icon->SetActive(true);
        if (cell.label) cell.label->SetText(text);
    }
    Refresh();
}

void UISlotMachine::Hide(bool instant) {
    // Killed first, or a screen closed within the first 0.6 s would still have its Spin button
    // shown by the last step.
    showAni.Kill();
    copyCamera = nullptr;
    if (theCamera) theCamera->SetEnabled(false);
    UIItem::Hide(instant);
}

}  // namespace Vessa
