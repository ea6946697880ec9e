#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"

namespace Engine {

/// One line of text that the player types. A tap begins the editing; Return or a touch elsewhere ends it, and Escape
/// ends it with the text as it was.
class InputField final : public Control {
public:
    enum class Content { Any, Integer, Decimal };

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& Value() const { return value; }
    void SetValue(std::string_view text, bool notify = true);

    [[nodiscard]] bool IsEditing() const { return Editing() == this; }
    /// The field that has the keyboard, if any.
    static Ref<InputField> Editing();
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    /// In characters, not bytes; 0 for none.
    int characterLimit = 0;
    Content content = Content::Any;

private:
    void Awake() override;
    void OnDisable() override { EndEditing(); }
    void Update() override;

    [[nodiscard]] bool Accepts(char32_t character) const;
    [[nodiscard]] bool WasTouchedElsewhere() const;
    void Type(std::string_view typed);
    void ReadKeys();
    /// Puts `text` in the place of `count` characters, and the caret after it.
    void Replace(int first, int count, std::string_view text);
    void MoveCaret(int position);
    void Show() const;

    std::string value;
    Ref<Text> label;
    Ref<SceneObject> placeholder;

    std::string valueBeforeEditing;
    int caret = 0;
    float caretMovedAt = 0.0f;
};

}  // namespace Engine
