/*
 * Switches a world's card between its states and reports presses with the world's id. HideDetails,
 * SetSeleted, SetSelectable and SetBuyable each set the selected label and all three buttons, so
 * they can follow one another in any order. The id is a described field, and the callbacks from
 * SetActions receive it.
 */
#include "flow/worlds/UIEnvironmentItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/buttons/UIButton.h"

REGISTER_COMPONENT(UIEnvironmentItem);

void UIEnvironmentItem::Describe(Engine::Fields& fields) {
    fields("environment", environment)("preview", preview)("gradient", gradient);
    fields("labelSelected", labelSelected)("labelSelect", labelSelect)("labelCoins", labelCoins)("labelTry", labelTry);
    fields("buttonSelect", buttonSelect)("buttonBuy", buttonBuy)("buttonTry", buttonTry);
}

// The three buttons are used without a check here and in the state methods, so they must be
// assigned before Init.
void UIEnvironmentItem::Init() {
    buttonSelect->AddListener(*this, &UIEnvironmentItem::OnButtonSelect);
    buttonBuy->AddListener(*this, &UIEnvironmentItem::OnButtonBuy);
    buttonTry->AddListener(*this, &UIEnvironmentItem::OnButtonTry);
    UIItem::Init();
}

void UIEnvironmentItem::SetActions(Engine::Action<int> onSelect, Engine::Action<int> onBuy, Engine::Action<int> onTry) {
    OnSelect = std::move(onSelect);
    OnBuy = std::move(onBuy);
    OnTry = std::move(onTry);
}

void UIEnvironmentItem::HideDetails() {
    labelSelected->Object().SetActive(false);
    for (const auto& button : {buttonSelect, buttonBuy, buttonTry}) button->Hide(true);
}

void UIEnvironmentItem::SetSeleted() {
    labelSelected->Object().SetActive(true);
    for (const auto& button : {buttonSelect, buttonBuy, buttonTry}) button->Hide(true);
}

void UIEnvironmentItem::SetSelectable() {
    labelSelected->Object().SetActive(false);
    buttonSelect->Show(true);
    buttonBuy->Hide(true);
    buttonTry->Hide(true);
}

// A price out of reach still shows the buy button, only not interactable. With 500 coins,
// haveCoins false and isTried true, the card shows 500, a disabled buy button and the selected
// label, but no try button.
void UIEnvironmentItem::SetBuyable(int coins, bool haveCoins, bool isTried) {
    buttonSelect->Hide(true);
    buttonBuy->Show(true);
    buttonBuy->SetInteractable(haveCoins);
    labelCoins->SetText(std::to_string(coins));
    // A new price changes the width of the text, so the layout around it is rebuilt at once.
    if (const auto parent = labelCoins->GetTransform().Parent()) Engine::Layout::RebuildAll(parent->Object());
    labelSelected->Object().SetActive(false);
    buttonTry->Hide(true);
    if (isTried) {
        labelSelected->Object().SetActive(true);
    } else {
        buttonTry->Show(true);
    }
}

// A callback that is not set makes the press do nothing, here and in the two handlers below.
void UIEnvironmentItem::OnButtonSelect() {
    if (OnSelect) OnSelect(environment);
}

void UIEnvironmentItem::OnButtonBuy() {
    if (OnBuy) OnBuy(environment);
}

void UIEnvironmentItem::OnButtonTry() {
    if (OnTry) OnTry(environment);
}
