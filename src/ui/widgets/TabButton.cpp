/*
 * Passes a click on to its window as its own index and changes nothing by itself. The window
 * answers by calling SetSelected on its tabs, and the colours, the order and the size of the label
 * change only there.
 */
#include "ui/widgets/TabButton.h"

#include "engine/canvas/controls/Button.h"
#include "ui/widgets/TabbedWindow.h"

REGISTER_COMPONENT(TabButton);

void TabButton::Describe(Engine::Fields& fields) {
    fields("tabbedWindow", tabbedWindow)("index", index);
    fields("imageBorder", border.graphic)("imageBg", background.graphic)("label", label.graphic);
    fields("colorSelectedImageBorder", border.selected)("colorNotSelectedImageBorder", border.notSelected);
    fields("colorSelectedImageBg", background.selected)("colorNotSelectedImageBg", background.notSelected);
    fields("colorSelectedLabel", label.selected)("colorNotSelectedLabel", label.notSelected);
}

void TabButton::Awake() {
    Engine::Button& button = Object().GetOrAddComponent<Engine::Button>();
    // SetSelected colours the parts, so the button's own tinting is turned off.
    button.tintsTarget = false;
    button.onClick.Add(*this, [this] { tabbedWindow->OnTabButton(index); });
}

void TabButton::SetSelected(bool selected) {
    constexpr float selectedLabelScale = 1.2f;
    // Getting or adding the button lets this work even before Awake has run.
    Object().GetOrAddComponent<Engine::Button>().SetInteractable(!selected);
    // With tabs 0, 1 and 2 and the second selected, the siblings end up as 2, 0, 1: unselected
    // tabs go to the start one by one, and the selected one ends up last, over the others.
    selected ? GetTransform().SetAsLastSibling() : GetTransform().SetAsFirstSibling();
    for (const Part* part : {&border, &background, &label}) {
        if (part->graphic) part->graphic->color = selected ? part->selected : part->notSelected;
    }
    if (label.graphic) label.graphic->GetTransform().SetLocalScale(selected ? selectedLabelScale : 1.0f);
}
