// The commands that know only the device: time, raw input and the background.

#include "Commands.h"
#include "engine/core/Enum.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace Drive {
namespace {

using namespace Engine;

void Drag(Driver& driver, Arguments& arguments) {
    const Vector2 from = arguments.Position();
    const Vector2 to = arguments.Position();
    driver.Drag(from, to, arguments.Number());
}

/// The mouse glides over the window with no button held, as a player's hand moves it.
void MoveMouse(Driver& driver, Arguments& arguments) {
    const Vector2 from = arguments.Position();
    const Vector2 to = arguments.Position();
    driver.MoveMouse(from, to, arguments.Number());
}

void PressKey(Driver& driver, Arguments& arguments) {
    std::string name = arguments.Word();
    if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    const auto key = ParseEnum<Key>(name);
    if (!key) throw Failure(fmt::format("there is no key \"{}\"", name));
    for (const bool isDown : {true, false}) {
        Input::Feed::KeyChange(*key, isDown);
        driver.Step();
    }
}

void Leave(Driver&, Arguments&) {
    Input::Feed::CancelFingers();
    Application::SetInBackground(true);
}

void Return(Driver& driver, Arguments&) {
    Application::SetInBackground(false);
    driver.Step();
}

/// As when the player drags the window's edge: the next frame is laid out and drawn at the new size.
void Resize(Driver& driver, Arguments& arguments) {
    const float width = arguments.Number();
    const float height = arguments.Number();
    Screen::SetSize({static_cast<int>(width), static_cast<int>(height)});
    driver.Step();
}

void MoveClock(Driver&, Arguments& arguments) {
    const float seconds = arguments.Number();
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    if (seconds > 0.0f) Time::Skip(seconds);
}

const bool added = AddCommands({
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); }},
    {"tap-at", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Position()); }},
    {"drag", Drag},
    {"move-mouse", MoveMouse},
    {"key", PressKey},
    {"background", Leave},
    {"foreground", Return},
    {"clock", MoveClock},
    {"resize", Resize},
    {"link", [](Driver&, Arguments& arguments) { Application::OnDeepLink(arguments.Word()); }},
});

}  // namespace
}  // namespace Drive
