#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// One button of a selector's row. It reports its id when pressed; while it is the chosen one it is greyed and can't
/// be pressed again. It is drawn with the developers' GUI by whoever lays out its row.
class SelectorButton : public Engine::Component {
public:
    using ButtonSelected = Engine::Event<int>;
    static constexpr Color selectedColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Describe(Engine::Fields& fields) override;

    void SetId(int value) { id = value; }
    [[nodiscard]] int GetId() const { return id; }
    void SetOffsetDisplayValue(int value) { offsetDisplayValue = value; }
    /// The caption: the id plus the display offset.
    virtual void SetText();
    /// Tells the listeners which button was pressed.
    virtual void Button_OnClick();
    void Select();
    void Deselect();

    [[nodiscard]] const std::string& Caption() const { return text; }
    [[nodiscard]] bool IsInteractable() const { return interactable; }
    [[nodiscard]] Color ImageColor() const { return color; }
    /// A button while it can be pressed, which calls `Button_OnClick` when it is; a grey plate while it can't. Nothing
    /// reaches the listeners while the component is disabled. `prefix` goes before the caption on the screen.
    void Draw(const Engine::Rect& rect, const Engine::Gui::Style& style = {}, std::string_view prefix = {});

    ButtonSelected OnButtonSelected;

protected:
    void Start() override;

    std::string text;
    int offsetDisplayValue = 1;
    int id = 0;

private:
    bool interactable = true;
    Color color = Color::white;
};

/// A button of the playtest's level grid, which shows and reports its level.
class SelectorButtonLevel final : public SelectorButton {
public:
    using ButtonLevelSelected = Engine::Event<int, int, int, std::string>;

    void Describe(Engine::Fields& fields) override;

    void SetLevelID(int value) { levelID = value; }
    void SetLevelVersion(int value) { levelVersion = value; }
    void SetLevelPrefix(std::string value) { levelPrefix = std::move(value); }
    [[nodiscard]] int GetLevelID() const { return levelID; }
    [[nodiscard]] int GetLevelVersion() const { return levelVersion; }
    [[nodiscard]] const std::string& GetLevelPrefix() const { return levelPrefix; }

    /// The caption is the level's id.
    void SetText() override;
    /// Reports the button's id with its level.
    void Button_OnClick() override;

    ButtonLevelSelected OnButtonLevelSelected;

private:
    int levelID = 0;
    int levelVersion = 0;
    std::string levelPrefix;
};

/// A row or grid of buttons of which one at most is chosen.
class Selector final : public Engine::Component {
public:
    /// Keeps the button and makes it a child of the selector's object, where it stood under its old parent.
    void AddButton(Engine::Ref<SelectorButton> button);
    void DeselectAll();
    /// Chooses the first button with this id; with none, nothing is chosen.
    void Select(int id);
    /// The id of the chosen button, or -1.
    [[nodiscard]] int GetSelectedIndex() const { return selectedIndex; }
    [[nodiscard]] const std::vector<Engine::Ref<SelectorButton>>& Buttons() const { return buttons; }

private:
    std::vector<Engine::Ref<SelectorButton>> buttons;
    int selectedIndex = -1;
};

}  // namespace Vessa
