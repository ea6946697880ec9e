/*
 * Keeps rows of buttons of which at most one is chosen. A press travels from Draw to
 * Button_OnClick and on to the button's listeners; it does not mark the button itself, which
 * happens when Select is called on the selector.
 */
#include "devtools/playtest/Selector.h"

#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

REGISTER_COMPONENT(SelectorButton);
REGISTER_COMPONENT(SelectorButtonLevel);
REGISTER_COMPONENT(Selector);

void SelectorButton::Describe(Engine::Fields& fields) {
    fields("id", id)("offsetDisplayValue", offsetDisplayValue);
}

void SelectorButton::Start() {
    SetText();
}

void SelectorButton::SetText() {
    // With the default offset of 1, the button with id 0 reads "1".
    text = std::to_string(id + offsetDisplayValue);
}

void SelectorButton::Button_OnClick() {
    if (OnButtonSelected.HasHandlers()) OnButtonSelected(id);
}

void SelectorButton::Select() {
    color = selectedColor;
    interactable = false;
}

void SelectorButton::Deselect() {
    color = Color::white;
    interactable = true;
}

// The enabled test comes after the GUI call, so the button of a disabled component is still drawn
// and only its press is dropped.
void SelectorButton::Draw(const Engine::Rect& rect, const Engine::Gui::Style& style, std::string_view prefix) {
    const std::string caption = std::string(prefix) + text;
    if (!interactable) {
        Engine::Gui::Box(rect, caption, {.fontSize = style.fontSize, .color = Color::black, .background = color});
    } else if (Engine::Gui::Button(rect, caption, style) && IsActiveAndEnabled()) {
        Button_OnClick();
    }
}

void SelectorButtonLevel::Describe(Engine::Fields& fields) {
    SelectorButton::Describe(fields);
    fields("levelID", levelID)("levelVersion", levelVersion)("levelPrefix", levelPrefix);
}

void SelectorButtonLevel::SetText() {
    text = std::to_string(levelID);
}

void SelectorButtonLevel::Button_OnClick() {
    // This replaces the base's report, so listeners of OnButtonSelected hear nothing from a press
    // on a level button.
    if (OnButtonLevelSelected.HasHandlers()) OnButtonLevelSelected(id, levelID, levelVersion, levelPrefix);
}

void Selector::AddButton(Engine::Ref<SelectorButton> button) {
    if (!button) return;
    button->GetTransform().SetParent(&GetTransform(), false);
    buttons.push_back(std::move(button));
}

void Selector::DeselectAll() {
    selectedIndex = -1;
    for (const Engine::Ref<SelectorButton>& button : buttons)
        if (button) button->Deselect();
}

void Selector::Select(int id) {
    // Clearing first leaves the index at -1 when no button has this id.
    DeselectAll();
    for (const Engine::Ref<SelectorButton>& button : buttons) {
        if (button && button->GetId() == id) {
            button->Select();
            selectedIndex = id;
            return;
        }
    }
}

}  // namespace Vessa
