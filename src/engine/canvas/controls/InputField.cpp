/*
 * Edits a line of text in whichever field the shared `editing` reference names, so at most one
 * field has the keyboard. While it does, `Update` takes typed characters first, then keys, then
 * touches elsewhere. Edits go through `SetValue`, which applies the limit, puts the caret back in
 * range and raises the event; `Show` brings the label and placeholder up to date.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/text/Utf8.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr float blinkSeconds = 1.0f;

Ref<InputField> editing;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value)("characterLimit", characterLimit)("content", content)("label", label)("placeholder",
                                                                                                 placeholder);
}

void InputField::SetValue(std::string_view text, bool notify) {
    const std::string limited(characterLimit > 0 ? Utf8::Prefix(text, characterLimit) : text);
    const bool changed = std::exchange(value, limited) != limited;
    MoveCaret(caret);
    // Handlers get the local copy, which stays as it is even if one of them sets the value again.
    if (changed && notify) onValueChanged(limited);
}

Ref<InputField> InputField::Editing() {
    return editing;
}

void InputField::BeginEditing() {
    if (IsEditing() || !Reacts()) return;
    // The old field must end before `editing` changes; otherwise its `IsEditing` would be false
    // and it would skip `onEndEdit`.
    if (editing) editing->EndEditing();
    editing = this;
    valueBeforeEditing = value;
    MoveCaret(Utf8::Length(value));
}

void InputField::EndEditing() {
    if (!IsEditing()) return;
    // Cleared first, so that `Show` hides the caret and a handler of `onEndEdit` finds the editing
    // over.
    editing = nullptr;
    Show();
    onEndEdit(std::string(value));
}

void InputField::OnPointerClick(const PointerEvent&) {
    BeginEditing();
}

void InputField::Awake() {
    Control::Awake();
    Show();
}

void InputField::Update() {
    if (!IsEditing()) return;
    Type(Input::TypedText());
    ReadKeys();
    // If a key has just ended the editing, this call returns at once and `onEndEdit` is not raised
    // twice.
    if (WasTouchedElsewhere()) EndEditing();
    Show();
}

bool InputField::Accepts(char32_t character) const {
    if (content == Content::Any) return character >= U' ';
    if (character == U'-') return caret == 0 && !value.starts_with('-');
    if (character == U'.') return content == Content::Decimal && value.find('.') == std::string::npos;
    return character >= U'0' && character <= U'9';
}

bool InputField::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetRectTransform().ContainsScreenPoint(touch.position);
    });
}

void InputField::Type(std::string_view typed) {
    while (!typed.empty() && (characterLimit == 0 || Utf8::Length(value) < characterLimit)) {
        // Must come before `Take`, which moves `typed` past the character.
        const std::string_view bytes = Utf8::Prefix(typed, 1);
        if (Accepts(Utf8::Take(typed))) Replace(caret, 0, bytes);
    }
}

void InputField::ReadKeys() {
    if (Input::GetKeyRepeated(Key::Backspace) && caret > 0) Replace(caret - 1, 1, {});
    if (Input::GetKeyRepeated(Key::Delete)) Replace(caret, 1, {});
    if (Input::GetKeyRepeated(Key::LeftArrow)) MoveCaret(caret - 1);
    if (Input::GetKeyRepeated(Key::RightArrow)) MoveCaret(caret + 1);
    if (Input::GetKeyDown(Key::Home)) MoveCaret(0);
    if (Input::GetKeyDown(Key::End)) MoveCaret(Utf8::Length(value));
    // Restored before the editing ends, so `onEndEdit` reports the old text.
    if (Input::GetKeyDown(Key::Escape)) SetValue(valueBeforeEditing);
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Return)) EndEditing();
}

void InputField::Replace(int first, int count, std::string_view text) {
    // Turns character positions into byte offsets. In "aéb", replacing one character from position
    // 1 gives 1 and 3, as "é" has two bytes in UTF-8.
    const std::size_t from = Utf8::Prefix(value, first).size();
    const std::size_t to = Utf8::Prefix(value, first + count).size();
    // Set before `SetValue`, which clamps the caret to the new text.
    caret = first + Utf8::Length(text);
    SetValue(std::string(value).replace(from, to - from, text));
}

void InputField::MoveCaret(int position) {
    caret = Math::Clamp(position, 0, Utf8::Length(value));
    // Restarts the blink, so the caret shows for half a second after each move, then hides for the
    // next half.
    caretMovedAt = Time::UnscaledNow();
    Show();
}

void InputField::Show() const {
    if (placeholder) placeholder->SetActive(value.empty() && !IsEditing());
    if (!label) return;
    const bool showsCaret =
        IsEditing() && Math::Repeat(Time::UnscaledNow() - caretMovedAt, blinkSeconds) < blinkSeconds / 2.0f;
    label->text = value;
    // Tags that the player types appear as plain characters.
    label->richText = false;
    label->caret = showsCaret ? std::optional(caret) : std::nullopt;
}

}  // namespace Engine
