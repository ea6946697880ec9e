/*
 * Owns the ImGui context and runs its frames. The first `BeginFrame` of a frame feeds in the
 * screen size, time and input, empties the recorded lists and opens the window that holds the
 * controls. `EndFrame` closes it, counts new holds and keeps the picture. If no `BeginFrame` came
 * before it, it leaves no picture and empty lists.
 */
#include "engine/gui/Session.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>

#include "engine/canvas/text/Font.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace Engine::Gui {
namespace {

constexpr float bakedFontSize = 48;                                            // pixels; other sizes are scaled from it
// Pairs of first and last character, ended by 0. ImGui keeps only the pointer until the atlas is
// built, so the array must outlive the constructor.
constexpr std::array<ImWchar, 5> glyphRanges{0x20, 0x17F, 0x2010, 0x2027, 0};  // Latin, and dashes and dots

constexpr auto editingKeys = std::to_array<std::pair<ImGuiKey, Key>>({
    {ImGuiKey_LeftArrow, Key::LeftArrow},
    {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
});

void FeedInput(ImGuiIO& io) {
    const auto touches = Input::Touches();
    const Vector2 pointer = touches.empty() ? Input::MousePosition() : touches.front().position;
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    // The first touch stands in for the mouse. In its last frame it is still listed but over, so
    // ImGui sees the release at the finger's final place.
    io.MouseDown[0] = touches.empty() ? Input::GetMouseButton(MouseButton::Left) : !touches.front().IsOver();
    io.MouseWheel = Input::MouseScroll().y;
    for (const auto& [name, key] : editingKeys) {
        // Maps ImGui's keys to themselves, so that its own names can index `KeysDown`.
        io.KeyMap[name] = name;
        io.KeysDown[name] = Input::GetKey(key);
    }
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

}  // namespace

Session::Session() : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    if (const std::string file = Font::LettersFile(); std::filesystem::exists(file)) {
        ImFontConfig config;
        config.OversampleH = 1;  // wider glyphs would be read from a blurrier mipmap
        io.Fonts->AddFontFromFileTTF(file.c_str(), bakedFontSize, &config, glyphRanges.data());
    }
    io.Fonts->TexGlyphPadding = 4;  // keeps neighbours out of the smaller mipmaps
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = style.ChildRounding = style.GrabRounding = 6;
    style.WindowBorderSize = 0;
    style.GrabMinSize = style.ScrollbarSize = 20;
}

Session::~Session() {
    ImGui::DestroyContext(context);
}

void Session::BeginFrame() {
    // Every control calls this, but only the frame's first call goes further.
    if (std::exchange(inFrame, true)) return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // ImGui asserts that time moves on, so a delta of 0 becomes a millisecond.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 0.001f);
    FeedInput(io);
    targets.clear();
    texts.clear();
    // Counting afresh gives the same control the same id in each frame, as long as the controls
    // before it stay the same in number.
    controlCount = 0;

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    // The `false` replaces the window's own clip area, which its padding makes smaller, by the
    // whole screen.
    ImGui::PushClipRect({0, 0}, io.DisplaySize, false);
}

void Session::EndFrame() {
    picture = nullptr;
    if (!std::exchange(inFrame, false)) {
        texts.clear();
        return targets.clear();
    }
    ImGui::PopClipRect();
    ImGui::End();
    // A touch on a window's empty space holds the window, as if to move it, and no control. A field being edited
    // stays held until another control is.
    const ImGuiContext& gui = *ImGui::GetCurrentContext();
    const bool onControl = gui.ActiveId != 0 && (!gui.ActiveIdWindow || gui.ActiveId != gui.ActiveIdWindow->MoveId);
    const ImGuiID control = onControl ? gui.ActiveId : 0;
    // Counts only a change to another control: ids 0, 5, 5, 0, 7 in successive frames make two
    // holds.
    if (std::exchange(held, control) != control && control != 0) ++holds;
    ImGui::Render();
    picture = ImGui::GetDrawData();
}

std::string Session::NextId() {
    // ImGui does not display what follows `##`, so the id never appears as a label.
    return "##" + std::to_string(++controlCount);
}

void Session::SetFontSize(float pixels) {
    ImFont* const font = ImGui::GetFont();
    // Scales the baked font: 24 pixels from a font baked at 48 give 0.5. `SetCurrentFont` makes
    // ImGui take up the new scale at once.
    font->Scale = std::max(pixels, 1.0f) / font->FontSize;
    ImGui::SetCurrentFont(font);
}

}  // namespace Engine::Gui
