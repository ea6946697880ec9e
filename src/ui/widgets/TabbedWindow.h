#pragma once

#include "engine/scene/Component.h"

class TabButton;

/// A row of tabs, each a third of its width, of which one is selected.
class TabbedWindow final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetSelection(int index);
    [[nodiscard]] int CurrentSelection() const { return currentSelection; }
    void OnTabButton(int index);

    /// Raised when the player picks another tab.
    Engine::Event<int> OnTabSelected;

private:
    void Start() override { SetSelection(currentSelection); }
    void Update() override;

    std::vector<Engine::Ref<TabButton>> tabButtons;
    int currentSelection = 0;
};
