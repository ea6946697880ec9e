/*
 * Builds the controls on Dear ImGui items, drawing most texts and faces by hand inside one
 * screen-sized window. A control first goes through `Prepare`, which creates the session on first
 * use, opens the frame and sets the font. It then takes a given rectangle or one from `NextPlace`,
 * and may enter itself in the session's targets and texts. `RunFrame` resets the font size, runs
 * the GUI callbacks and closes the frame, whose picture `Draw` passes to the painter. The queries
 * at the end search the recorded lists and turn y over where a position goes in or out.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/device/Screen.h"
#include "engine/gui/Painter.h"
#include "engine/gui/Session.h"
#include "engine/render/Graphics.h"
#include "engine/scene/UpdateLists.h"

namespace Engine::Gui {
namespace {

constexpr float defaultFontShare = 0.02f;  // of the screen's height
constexpr float lineHeightPerSize = 1.25f;
constexpr float controlLines = 1.7f;
constexpr float textMargin = 3;  // pixels
constexpr float smallestFont = 7;
constexpr Vector2 centred{0.5f, 0.5f};
constexpr Color panelColor = Color::Hex(0x10142E, 0.85f);
constexpr Color buttonColor = Color::Hex(0x34437F, 0.95f);
constexpr Color switchedOnColor = Color::Hex(0x1F8F3A, 0.95f);

std::optional<Session> session;
std::optional<Painter> painter;
float fontSize = 0;

// Present only while `Row` runs its content, so its presence also tells `NextPlace` and `Label`
// that they are in a row.
struct RowLayout {
    float cellWidth = 0;
    bool isEmpty = true;
};
std::optional<RowLayout> row;

ImVec2 ToGui(const Vector2& vector) {
    return {vector.x, vector.y};
}

Vector2 FromGui(const ImVec2& vector) {
    return {vector.x, vector.y};
}

ImU32 Packed(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// Its own inverse, so it serves both directions: on a screen 1000 high, y 200 becomes 800 and 800
// becomes 200.
Vector2 Flipped(const Vector2& position) {
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

void Draw(const View& /*view*/) {
    if (!session->Picture()) return;
    // Made here and not with the session, because its constructor calls OpenGL and reads the font
    // atlas of the session's context.
    if (!painter) painter.emplace();
    painter->Paint(*session->Picture());
}

/// Every control begins with this.
void Prepare(const Style& style = {}) {
    if (!session) Graphics::OnGui().Add(session.emplace(), Draw);
    session->BeginFrame();
    // Set for each control, since a button may have shrunk the font for its own text. It must
    // follow `BeginFrame`, as ImGui has no current font before its first frame. A size of 20
    // becomes a line height of 25.
    Session::SetFontSize((style.fontSize > 0 ? style.fontSize : fontSize) * lineHeightPerSize);
}

Vector2 Measure(std::string_view text, float width) {
    // The `false` keeps what follows a `##` in the text. A width of 0 or less turns wrapping off.
    return FromGui(ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, width));
}

void DrawText(const Rect& rect, std::string_view text, const Style& style, Vector2 usualAlign) {
    if (text.empty()) return;
    // Only a text whose rectangle meets the clip area is recorded, so `Shows` does not find what
    // is scrolled out of its window.
    if (ImGui::IsRectVisible(ToGui(rect.Min()), ToGui(rect.Max()))) session->texts.emplace_back(text);
    const Vector2 room = rect.Size() - Vector2(2 * textMargin, 0);
    // The alignment shares out the room left over. In a rectangle 106 wide, a text 40 wide has 100
    // - 40 = 60 to spare, and an align of 0.5 starts it at 3 + 30 = 33. A text too large has no
    // slack and starts at the upper left.
    const Vector2 slack = glm::max(room - Measure(text, room.x), 0.0f);
    const Vector2 corner = rect.Min() + Vector2(textMargin, 0) + slack * style.align.value_or(usualAlign);
    const auto draw = [&](Vector2 at, Color color) {
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToGui(at), Packed(color), text.data(),
                                            text.data() + text.size(), room.x);
    };
    // The shadow, one pixel down and right at half the text's opacity, goes first so that the text
    // covers it.
    draw(corner + 1.0f, Color::black.WithAlpha(style.color.a / 2));
    draw(corner, style.color);
}

void Fill(const Rect& rect, const Color& color) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToGui(rect.Min()), ToGui(rect.Max()), Packed(color),
                                              ImGui::GetStyle().FrameRounding);
}

/// Takes the next free place in the window or its row.
Rect NextPlace(Vector2 size) {
    // The first control of a row starts where the cursor is, and later ones move back up beside
    // their forerunner. This comes before the cursor is read, because `SameLine` moves it. The
    // cursor advances only when the caller makes an ImGui item.
    if (row && !std::exchange(row->isEmpty, false)) ImGui::SameLine();
    if (size.x <= 0) size.x = row ? row->cellWidth : ImGui::GetContentRegionAvail().x;
    if (size.y <= 0) size.y = ImGui::GetFontSize() * controlLines;
    const Vector2 corner = FromGui(ImGui::GetCursorScreenPos());
    return Rect::Between(corner, corner + size);
}

Style SwitchStyle(bool value, Style style) {
    if (value) style.background = switchedOnColor;
    return style;
}

/// Readies a slider or text field to fill the next place, and gives the place.
Rect SizeNextField(Vector2 size) {
    Prepare();
    const Rect place = NextPlace(size);
    ImGui::SetNextItemWidth(place.width);
    // ImGui makes a field as high as the font plus twice this padding: a place 42.5 high with a
    // font of 25 needs 8.75. The value stays in the style until the next field sets it.
    ImGui::GetStyle().FramePadding.y = std::max(0.0f, (place.height - ImGui::GetFontSize()) / 2);
    return place;
}

/// A finger that moves up or down in a window scrolls it, and no longer presses the button that it began on.
void ScrollByDragging() {
    const ImGuiIO& io = ImGui::GetIO();
    // The delta stays zero until the pointer has passed ImGui's drag threshold, so a slightly
    // unsteady tap still presses its button. A mainly sideways drag is left to the controls, such
    // as sliders.
    const ImVec2 drag = ImGui::GetMouseDragDelta();
    if (!io.MouseDown[0] || std::abs(drag.y) <= std::abs(drag.x)) return;
    if (!ImGui::GetCurrentWindow()->InnerRect.Contains(io.MouseClickedPos[0])) return;
    // Runs before the window's content, so the button under the finger has lost its hold before it
    // could see the release.
    ImGui::ClearActiveID();
    // Moves by this frame's motion only, as `drag` is the whole way since the press and would be
    // added again in each frame.
    ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
}

}  // namespace

void SetFontSize(float pixels) {
    fontSize = pixels;
}

// Adds no target, so `Covers` stays false over a bare label, even one with a background.
void Label(const Rect& rect, std::string_view text, const Style& style) {
    Prepare(style);
    if (style.background) Fill(rect, *style.background);
    DrawText(rect, text, style, {});
}

void Box(const Rect& rect, std::string_view text, const Style& style) {
    Prepare(style);
    Fill(rect, style.background.value_or(panelColor));
    DrawText(rect, text, style, {centred.x, 0});
    // A target without text: it makes `Covers` true over the panel, while `FindButton` passes it
    // over.
    session->targets.push_back({rect});
}

bool Button(const Rect& rect, std::string_view text, const Style& style) {
    Prepare(style);
    ImGui::SetCursorScreenPos(ToGui(rect.Min()));
    // ImGui supplies the touch handling and the face is drawn by hand below. The size is kept to
    // at least 1 because ImGui asserts on an invisible button of zero size.
    const bool pressed = ImGui::InvisibleButton(session->NextId().c_str(), ToGui(glm::max(rect.Size(), 1.0f)));
    const Color face = style.background.value_or(buttonColor);
    Fill({rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2},
         ImGui::IsItemActive() ? Math::Lerp(face, Color::white, 0.3f) : face);
    // `FindButton` gives out the centre, so a button counts only while its centre is inside the
    // clip area and a tap there can reach it.
    if (ImGui::IsRectVisible(ToGui(rect.Center()), ToGui(rect.Center())))
        session->targets.push_back({rect, std::string(text)});

    // Shrinks a pixel at a time, measuring with the wrap width that `DrawText` uses. At the
    // smallest size the text is drawn even if it still does not fit. The next control's `Prepare`
    // restores the size.
    while (ImGui::GetFontSize() > smallestFont && Measure(text, rect.width - 2 * textMargin).y > rect.height) {
        Session::SetFontSize(ImGui::GetFontSize() - 1);
    }
    DrawText(rect, text, style, centred);
    return pressed;
}

bool Toggle(const Rect& rect, bool value, std::string_view text, const Style& style) {
    // A press turns the value over: unequal to `true` means the opposite value, unequal to `false`
    // leaves it.
    return value != Button(rect, text, SwitchStyle(value, style));
}

void Window(const Rect& rect, std::string_view title, const std::function<void()>& content, const Style& style) {
    Box(rect, title, style);
    // Read after `Box`, which has set the title's font size, so that the content starts right
    // below the title's first line.
    const float titleHeight = title.empty() ? 0 : ImGui::GetFontSize();
    ImGui::SetCursorScreenPos({rect.x, rect.y + titleHeight});
    // The result is ignored because ImGui wants `EndChild` after every `BeginChild`, even if
    // nothing of the child is visible. The flag gives this borderless child its padding.
    ImGui::BeginChild(session->NextId().c_str(), {rect.width, rect.height - titleHeight}, false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding);
    ScrollByDragging();
    Guarded(content);
    ImGui::EndChild();
}

void Row(int columns, const std::function<void()>& content) {
    Prepare();
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // With one gap added, each cell and its gap take an equal share. For 408 pixels, a gap of 8
    // and 4 columns, a cell is 416 / 4 - 8 = 96, and 4 * 96 + 3 * 8 fills the 408 again. Fewer
    // than one column counts as one.
    row = {(ImGui::GetContentRegionAvail().x + gap) / static_cast<float>(std::max(columns, 1)) - gap};
    Guarded(content);
    row.reset();
}

void Space(float pixels) {
    Prepare();
    // Called for its effect alone: inside a row it keeps the space on the same line.
    NextPlace(Vector2(pixels));
    ImGui::Dummy({pixels, pixels});
}

void Label(std::string_view text, const Style& style) {
    Prepare(style);
    Rect place = NextPlace({});
    // In a row a label is at least as high as a control, so that its text lines up with the
    // buttons beside it. Elsewhere it is as high as its wrapped text.
    place.height = std::max(row ? place.height : 0, Measure(text, place.width - 2 * textMargin).y);
    ImGui::Dummy(ToGui(place.Size()));
    DrawText(place, text, style, {0, centred.y});
}

bool Button(std::string_view text, Vector2 size, const Style& style) {
    // Needed before `NextPlace`, whose default height depends on the font size. The second
    // `Prepare`, in the other overload, finds the frame already open.
    Prepare(style);
    return Button(NextPlace(size), text, style);
}

bool Toggle(bool value, std::string_view text, Vector2 size, const Style& style) {
    return value != Button(text, size, SwitchStyle(value, style));
}

float Slider(float value, float min, float max, Vector2 size) {
    SizeNextField(size);
    ImGui::SliderFloat(session->NextId().c_str(), &value, min, max);
    return value;
}

int DropDown(int index, const std::vector<std::string>& options, Vector2 size) {
    const Rect place = SizeNextField(size);
    // An index outside the options, such as -1 for no choice, shows an empty field and is returned
    // unchanged until an entry is tapped.
    const char* const shown = index >= 0 && index < static_cast<int>(options.size()) ? options[index].c_str() : "";
    // A list scrolled out of its window is neither seen nor tapped, as a button there is not.
    if (ImGui::IsRectVisible(ToGui(place.Center()), ToGui(place.Center()))) {
        session->targets.push_back({place, shown});
        session->texts.emplace_back(shown);
    }
    if (ImGui::BeginCombo(session->NextId().c_str(), shown)) {
        for (int i = 0; i < static_cast<int>(options.size()); ++i) {
            if (ImGui::Selectable(options[i].c_str(), i == index)) index = i;
            // Each entry can be tapped by its text, as a button can.
            const Vector2 min = FromGui(ImGui::GetItemRectMin());
            session->targets.push_back({Rect::Between(min, FromGui(ImGui::GetItemRectMax())), options[i]});
            session->texts.push_back(options[i]);
        }
        ImGui::EndCombo();
    }
    return index;
}

std::string TextField(std::string text, Vector2 size, const Style& style) {
    SizeNextField(size);
    // The number of colours pushed, which must be popped again exactly: three for the field's
    // states and one for the text, or none without a background.
    int colours = 0;
    if (style.background) {
        const Color& back = *style.background;
        for (const ImGuiCol part : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
            ImGui::PushStyleColor(part, ImVec4(back.r, back.g, back.b, back.a));
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(style.color.r, style.color.g, style.color.b, style.color.a));
        colours = 4;
    }
    ImGui::InputText(session->NextId().c_str(), &text);
    ImGui::PopStyleColor(colours);
    return text;
}

bool LastHeld() {
    // Asks about ImGui's latest item, so it must be called straight after the control. Without a
    // session there is no ImGui context to ask.
    return session && ImGui::IsItemActive();
}

bool LastLetGo() {
    return session && ImGui::IsItemDeactivated();
}

bool Covers(const Vector2& position) {
    return session &&
           std::ranges::any_of(session->targets, [&](const auto& it) { return it.area.Contains(Flipped(position)); });
}

bool Editing() {
    return session && ImGui::GetIO().WantTextInput;
}

namespace {

/// How a script names a text: whatever the case, the double quotes, the line breaks (as spaces) and the spaces or
/// comma at its ends.
std::string Simplified(std::string_view from) {
    while (!from.empty() && (from.front() == ' ' || from.front() == '\r')) from.remove_prefix(1);
    while (!from.empty() && (from.back() == ' ' || from.back() == ',')) from.remove_suffix(1);
    // The ends are trimmed before the quotes are dropped. `Save`, a line break and `All, ` lose
    // the final space and comma and become `SAVE ALL`.
    std::string to;
    for (const char c : from) {
        if (c != '"') to += c == '\n' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return to;
}

}  // namespace

std::optional<Vector2> FindButton(std::string_view text) {
    if (!session) return {};
    const std::string wanted = Simplified(text);
    // A match of the whole text wins over a match of one line, even if the latter was made
    // earlier. Among equals the one made first is taken.
    auto found = std::ranges::find_if(session->targets, [&](const Session::Target& target) {
        return !target.text.empty() && Simplified(target.text) == wanted;
    });
    // A button of several lines, some of which change as it shows, is also found by one of its lines.
    if (found == session->targets.end()) {
        found = std::ranges::find_if(session->targets, [&](const Session::Target& target) {
            return std::ranges::any_of(Split(target.text, '\n'),
                                       [&](std::string_view line) { return Simplified(line) == wanted; });
        });
    }
    return found != session->targets.end() ? std::optional(Flipped(found->area.Center())) : std::nullopt;
}

int Holds() {
    return session ? session->holds : 0;
}

bool Shows(std::string_view text) {
    if (!session) return false;
    const std::string wanted = Simplified(text);
    return std::ranges::any_of(session->texts, [&](const std::string& shown) {
        return Simplified(shown) == wanted || std::ranges::any_of(Split(shown, '\n'), [&](std::string_view line) {
                   return Simplified(line) == wanted;
               });
    });
}

void RunFrame() {
    fontSize = static_cast<float>(Screen::Height()) * defaultFontShare;
    UpdateLists::RunGui();
    // Called even if no control was made, so that the last picture and its recorded controls are
    // dropped.
    if (session) session->EndFrame();
}

void Reset() {
    // The painter goes along with the session because its texture holds the font atlas of that
    // session's context. Both are made anew on the next use.
    painter.reset();
    session.reset();
}

}  // namespace Engine::Gui
