#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Rect.h"

/// Immediate-mode controls for developers' tools, drawn over everything. Call them from `Component::OnGui`, which runs
/// once a frame. Unlike everywhere else, a rectangle is in pixels from the screen's upper left, with y downwards.
namespace Engine::Gui {

struct Style {
    float fontSize = 0;          // pixels; 0 is the size last set
    Color color = Color::white;  // of the text
    /// Of the text in its rectangle, from (0, 0) at the upper left to (1, 1). Labels start there; the rest are centred.
    std::optional<Vector2> align;
    std::optional<Color> background;

    /// So that a scene can give a tool's texts their look.
    void Describe(Fields& fields) {
        fields("fontSize", fontSize)("color", color)("align", align)("background", background);
    }
};

/// Holds until the end of the frame. It begins as 2 % of the screen's height.
void SetFontSize(float pixels);

// Controls at a place. Text wraps, and on a button shrinks to fit.

void Label(const Rect& rect, std::string_view text, const Style& style = {});
void Box(const Rect& rect, std::string_view text = {}, const Style& style = {});
/// True in the frame in which a finger lets go of it.
bool Button(const Rect& rect, std::string_view text, const Style& style = {});
/// Returns the new value.
bool Toggle(const Rect& rect, bool value, std::string_view text, const Style& style = {});

/// A panel that a drag or the wheel scrolls. The controls that `content` makes without a place fill it from the top.
void Window(const Rect& rect, std::string_view title, const std::function<void()>& content, const Style& style = {});
/// Sets controls side by side; those of no given width are one of `columns` wide.
void Row(int columns, const std::function<void()>& content);
void Space(float pixels);
void Label(std::string_view text, const Style& style = {});
/// A size of 0 is the width there is, or a height that suits the font.
bool Button(std::string_view text, Vector2 size = {}, const Style& style = {});
bool Toggle(bool value, std::string_view text, Vector2 size = {}, const Style& style = {});
float Slider(float value, float min, float max, Vector2 size = {});
/// A style's background fills the field, behind its text in the style's colour.
std::string TextField(std::string text, Vector2 size = {}, const Style& style = {});
/// Whether a finger holds the control made last, and whether it let go of it in this frame.
bool LastHeld();
bool LastLetGo();
/// A closed list that shows the chosen entry and opens on a tap. Returns the index chosen.
int DropDown(int index, const std::vector<std::string>& options, Vector2 size = {});

// What the last frame showed. These positions are the screen's usual ones, from the lower left.

/// Whether a touch there belongs to the GUI and not to the game under it.
bool Covers(const Vector2& position);
/// Whether one of its text fields takes what is typed.
bool Editing();
/// The middle of the visible button or toggle with this text, named as `Shows` names it, its lines joined by spaces;
/// failing that, of the first whose line reads so.
std::optional<Vector2> FindButton(std::string_view text);
/// How many times a finger has taken hold of one of its controls: a tap that leaves it as it was fell beside them.
int Holds();
/// Whether a text, or one of its lines, reads as this, whatever the case, the double quotes and the spaces or comma at
/// its ends: `RaceId: 7` finds the line `  "RaceId": 7,` of a JSON text.
bool Shows(std::string_view text);

// For the runtime.

void RunFrame();
void Reset();

}  // namespace Engine::Gui
