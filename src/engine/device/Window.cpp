#include "engine/device/Window.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/device/Sdl.h"
#include "engine/render/gl/Functions.h"

namespace Engine::Window {
namespace {

constexpr int smallestSide = 240;  // pixels

SDL_Window* current = nullptr;
bool shown = false;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, Sdl::Get().getError()));
}

/// Keeps the window and its context until the program ends, and then leaves them to the system. Closing them on the way
/// out would hang when the display has gone away: the library then exits from inside one of its own calls, and the
/// close would wait for the lost display for ever.
class Surface {
public:
    Surface(const char* title, int width, int height, Uint32 flags) {
        gl::LoadFunctions();
        Sdl::Get().glSetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        Sdl::Get().glSetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        Sdl::Get().glSetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            Sdl::Get().glSetAttribute(channel, 8);
        }
        Sdl::Get().glSetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_Window* const window = Sdl::Get().createWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                                           height, flags | SDL_WINDOW_OPENGL);
        if (window == nullptr) Fail("cannot open a window");
        if (Sdl::Get().glCreateContext(window) == nullptr) {
            const std::string error = Sdl::Get().getError();
            Sdl::Get().destroyWindow(window);
            throw std::runtime_error(fmt::format("cannot start OpenGL ES 3: {}", error));
        }
        current = window;
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { current = nullptr; }
};

void StartVideo() {
    if (Sdl::Get().initSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

constexpr std::string_view noDisplay = "no display: set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

void Open(const std::string& title, int width, int height) {
    // Probing for a compositor without its folder makes the library print a line of its own.
    const bool mayHaveDisplay = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("XDG_RUNTIME_DIR");
    if (!mayHaveDisplay && Sdl::Get().getHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error(std::string(noDisplay));
    }
    StartVideo();
    // Without a display SDL falls back on a driver that shows nothing, which only suits those who asked for it.
    const std::string_view driver = Sdl::Get().getCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && Sdl::Get().getHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error(std::string(noDisplay));
    }
    static const Surface surface(title.c_str(), width, height, SDL_WINDOW_RESIZABLE);
    Sdl::Get().setWindowMinimumSize(current, smallestSide, smallestSide);
    Sdl::Get().glSetSwapInterval(0);  // The runtime paces the frames.
    shown = true;
}

bool IsOpen() {
    return shown && current != nullptr;
}

Vector2Int Size() {
    Vector2Int size(0);
    Sdl::Get().glGetDrawableSize(current, &size.x, &size.y);
    return size;
}

void Present() {
    Sdl::Get().glSwapWindow(current);
}

void EnsureContext() {
    if (HasContext()) return;
    Sdl::Get().setHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events of a hidden window, so SDL must not turn signals into them.
    Sdl::Get().setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    static const Surface surface("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool HasContext() {
    return current != nullptr;
}

}  // namespace Engine::Window
