/*
 * Drains SDL's event queue and passes what it recognises on to Input, Screen or Application. Poll
 * feeds Dispatch, which sorts by type and leaves mouse buttons, motion and window changes to
 * handlers of their own. Positions go through ToScreen and key codes through KeyOf, so SDL's units
 * and numbering stay in here. The one thing remembered between events is the last pointer
 * position.
 */
#include "engine/device/DesktopEvents.h"

#include <array>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/Sdl.h"
#include "engine/input/Input.h"

namespace Engine::DesktopEvents {
namespace {

/// A run of keys that both SDL and `Key` number in the same order.
struct KeyRun {
    SDL_Keycode first;
    Key key;
    int count = 1;
};

// A run longer than 1 needs consecutive values on both sides, so reordering Key can break it. The
// keypad's Enter, plus and minus share a Key with their main counterparts.
constexpr auto keyRuns = std::to_array<KeyRun>({
    {SDLK_a, Key::A, 26},           {SDLK_0, Key::Alpha0, 10},
    {SDLK_F1, Key::F1, 12},         {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},  {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},     {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},     {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},     {SDLK_TAB, Key::Tab},
    {SDLK_PLUS, Key::Plus},         {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus},       {SDLK_KP_MINUS, Key::Minus},
    {SDLK_LSHIFT, Key::LeftShift},  {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},      {SDLK_RALT, Key::RightAlt},
});

Key KeyOf(SDL_Keycode code) {
    for (const KeyRun& run : keyRuns) {
        // SDLK_c lies 2 past SDLK_a, so it falls in the first run and gives the value of Key::A
        // plus 2. A run of 1 matches its first code alone.
        if (code >= run.first && code < run.first + run.count)
            return static_cast<Key>(static_cast<int>(run.key) + code - run.first);
    }
    // Keys outside the table still reach Input, as None.
    return Key::None;
}

/// SDL counts window units from the top; the game counts pixels from the bottom.
Vector2 ToScreen(Uint32 windowId, int x, int y) {
    // Stays the screen's own size when the window is not found, which makes the scale below 1.
    Vector2Int size = Screen::Size();
    if (SDL_Window* const window = Sdl::Get().getWindowFromId(windowId))
        Sdl::Get().getWindowSize(window, &size.x, &size.y);
    // In a window of 800 by 600 units with a screen of 1600 by 1200 pixels, the point (200, 150)
    // flips to (200, 450) and scales to (400, 900). The max keeps a window of no size from
    // dividing by zero.
    return Vector2(x, size.y - y) * Vector2(Screen::Size()) / Vector2(glm::max(size, 1));
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    // A locked pointer stops at the window's edge, but its motion goes on.
    static Vector2Int pointer;
    // In relative mode the steps add up from the last known position, and may carry the pointer
    // past the window. The first motion after that mode ends snaps it back to the real place.
    pointer =
        Sdl::Get().getRelativeMouseMode() ? pointer + Vector2Int(event.xrel, event.yrel) : Vector2Int(event.x, event.y);
    Input::Feed::MouseMove(ToScreen(event.windowID, pointer.x, pointer.y));
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    // The extra side buttons number above the right one and would index past the array below.
    if (event.button > SDL_BUTTON_RIGHT) return;
    constexpr std::array buttons{MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    // While the pointer is locked, the event's own position would undo the one that OnMouseMotion
    // has summed, so it is left out.
    if (!Sdl::Get().getRelativeMouseMode()) Input::Feed::MouseMove(ToScreen(event.windowID, event.x, event.y));
    Input::Feed::MouseButtonChange(buttons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED);
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            Vector2Int size = Screen::Size();
            // Asks for pixels, which can outnumber the window's units on a dense display. SetSize
            // may still shrink them.
            Sdl::Get().glGetDrawableSize(Sdl::Get().getWindowFromId(event.windowID), &size.x, &size.y);
            Screen::SetSize(size);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            Input::Feed::CancelFingers();
            Application::SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::OnFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::OnFocus(false); break;
        // Each of these can follow a minimised state, so each ends the stay in the background.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: Application::SetInBackground(false); break;
        default: break;
    }
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        // SDL reports SIGINT and SIGTERM this way too.
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        // SDL keeps the pointer while a button is held, so a drag goes on outside the window.
        case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: Input::Feed::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Input::Feed::KeyChange(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: Input::Feed::Text(event.text.text); break;
        default: break;
    }
}

}  // namespace

void Poll() {
    // Until something opens the library, no window or video is there to have events.
    if (!Sdl::IsOpen() || !Sdl::Get().wasInit(SDL_INIT_VIDEO)) return;
    // Runs until the queue is empty, so one call handles however many events have gathered.
    for (SDL_Event event; Sdl::Get().pollEvent(&event);) Dispatch(event);
}

}  // namespace Engine::DesktopEvents
