/*
 * Keeps the title in step with the map: Start hooks the scroll camera's drag and snap events and
 * the window's opening and closing, and the handlers pass their words to Say, with NameOf turning
 * a snap point into a name.
 */
#include "devtools/ScrollMapShowcase.h"

#include "engine/canvas/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/framework/ScrollCamera.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

REGISTER_COMPONENT(ScrollMapShowcase);

void ScrollMapShowcase::Describe(Engine::Fields& fields) {
    fields("scroll", scroll)("buttonOpen", buttonOpen)("window", window)("answer", answer)("names", names);
}

void ScrollMapShowcase::Start() {
    window->Hide(true);
    buttonOpen->AddListener(*this, [this] {
        window->Show(false);
        Say("WINDOW OPEN");
    });
    window->OnWindowClose.Add(*this, [this] { Say(NameOf(scroll->CurrentSnapPointIndex())); });
    ScrollCamera::OnDragStarted.Add(*this, [this] { Say("SCROLLING"); });
    scroll->OnStartSnappingToPointIndex.Add(*this, [this](int point) { Say("TO " + NameOf(point)); });
    scroll->OnSnappedToPointIndex.Add(*this, [this](int point) { Say(NameOf(point)); });
    scroll->interactable = true;
    // Runs after the listeners are in place, so an event it raises would reach the title.
    scroll->GoTo(scroll->GetPosition().x, true);
}

void ScrollMapShowcase::Say(std::string_view words) {
    answer->SetText(words);
}

std::string ScrollMapShowcase::NameOf(int point) const {
    // With three names, point 1 gives the second, while 3 gives "POINT 3".
    return point >= 0 && point < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(point)]
                                                                : fmt::format("POINT {}", point);
}

}  // namespace Vessa
