/*
 * Draws the bar and switches the scene between editing and playing. EDIT changes the mode in
 * place, while PLAY loads the scene again and leaves a note in Bars, which outlives the old bar,
 * for the next Awake to read.
 */
#include "devtools/EditPlayBar.h"

#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"

namespace {

using namespace Engine;

struct Bars {
    int count = 0;
    /// What the scene loaded by PLAY starts as.
    std::optional<bool> nextEditing;
};

constexpr Color barColor = Color::Hex(0x10142E);
constexpr Color editingColor = Color::Hex(0xFFB21E);
constexpr Color playingColor = Color::Hex(0x3FD28A);

}  // namespace

REGISTER_COMPONENT(EditPlayBar);

void EditPlayBar::Describe(Fields& fields) {
    fields("startEditing", startEditing);
}

bool EditPlayBar::IsEditing() {
    return Scene::IsAuthoring() && !Scene::IsPlaying();
}

float EditPlayBar::Height() {
    return Screen::Size().y * 0.055f;
}

void EditPlayBar::Awake() {
    Bars& bars = PerRun<Bars>();
    ++bars.count;
    // The note is taken out as it is read, so it serves one load. After PLAY it is false and
    // overrules startEditing; without a note startEditing decides.
    const bool editing = std::exchange(bars.nextEditing, std::nullopt).value_or(startEditing);
    if (editing) {
        Edit();
    } else {
        Scene::SetMode(false, true);
    }
}

// If a reload wakes the new bar before the old one goes, the count runs 1, 2, 1 and the new bar's
// mode stays.
void EditPlayBar::OnDestroy() {
    // The game plays again once no scene is edited, whichever bar goes last.
    if (--PerRun<Bars>().count == 0) Scene::SetMode(false, true);
}

void EditPlayBar::Edit() {
    Scene::SetMode(true, false);
}

void EditPlayBar::Play() {
    PerRun<Bars>().nextEditing = false;
    Scene::Replace(Scene::ActiveName());
}

void EditPlayBar::OnGui() {
    const Vector2 screen = Screen::Size();
    const float height = Height();
    const float button = screen.x * 0.24f;
    const bool editing = IsEditing();
    Gui::SetFontSize(height * 0.42f);
    Gui::Box({0, 0, screen.x, height}, {}, {.background = barColor});
    Gui::Label({height * 0.3f, 0, screen.x - 2 * button, height}, editing ? "EDITING" : "PLAYING",
               {.color = editing ? editingColor : playingColor, .align = Vector2(0.0f, 0.5f)});
    // The button comes first in the condition, so that it is drawn while editing too.
    if (Gui::Button({screen.x - 2 * button, 0, button, height}, "EDIT",
                    {.color = editing ? editingColor : Color::white}) &&
        !editing)
        Edit();
    if (Gui::Button({screen.x - button, 0, button, height}, "PLAY")) Play();
}
