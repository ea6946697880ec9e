#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include "engine/device/SharedLibrary.h"

/// The windowing library and its picture codecs, opened at the first window, event or picture that needs them: a run
/// that draws nothing and decodes no picture never maps them, nor the display's, sound's and codecs' libraries that
/// they bring along. Call them as `Sdl::Get().createWindow(...)`.
namespace Engine::Sdl {

struct Library {
    SharedLibrary library{"libSDL2-2.0.so.0"};
    decltype(&SDL_GetError) getError = library.Find<decltype(&SDL_GetError)>("SDL_GetError");
    decltype(&SDL_free) free = library.Find<decltype(&SDL_free)>("SDL_free");
    decltype(&SDL_GetPrefPath) getPrefPath = library.Find<decltype(&SDL_GetPrefPath)>("SDL_GetPrefPath");
    decltype(&SDL_OpenURL) openUrl = library.Find<decltype(&SDL_OpenURL)>("SDL_OpenURL");
    decltype(&SDL_SetClipboardText) setClipboardText =
        library.Find<decltype(&SDL_SetClipboardText)>("SDL_SetClipboardText");
    decltype(&SDL_GetRelativeMouseMode) getRelativeMouseMode =
        library.Find<decltype(&SDL_GetRelativeMouseMode)>("SDL_GetRelativeMouseMode");
    decltype(&SDL_SetRelativeMouseMode) setRelativeMouseMode =
        library.Find<decltype(&SDL_SetRelativeMouseMode)>("SDL_SetRelativeMouseMode");
    decltype(&SDL_InitSubSystem) initSubSystem = library.Find<decltype(&SDL_InitSubSystem)>("SDL_InitSubSystem");
    decltype(&SDL_WasInit) wasInit = library.Find<decltype(&SDL_WasInit)>("SDL_WasInit");
    decltype(&SDL_GetHint) getHint = library.Find<decltype(&SDL_GetHint)>("SDL_GetHint");
    decltype(&SDL_SetHint) setHint = library.Find<decltype(&SDL_SetHint)>("SDL_SetHint");
    decltype(&SDL_SetHintWithPriority) setHintWithPriority =
        library.Find<decltype(&SDL_SetHintWithPriority)>("SDL_SetHintWithPriority");
    decltype(&SDL_GetCurrentVideoDriver) getCurrentVideoDriver =
        library.Find<decltype(&SDL_GetCurrentVideoDriver)>("SDL_GetCurrentVideoDriver");
    decltype(&SDL_CreateWindow) createWindow = library.Find<decltype(&SDL_CreateWindow)>("SDL_CreateWindow");
    decltype(&SDL_DestroyWindow) destroyWindow = library.Find<decltype(&SDL_DestroyWindow)>("SDL_DestroyWindow");
    decltype(&SDL_SetWindowMinimumSize) setWindowMinimumSize =
        library.Find<decltype(&SDL_SetWindowMinimumSize)>("SDL_SetWindowMinimumSize");
    decltype(&SDL_GetWindowFromID) getWindowFromId =
        library.Find<decltype(&SDL_GetWindowFromID)>("SDL_GetWindowFromID");
    decltype(&SDL_GetWindowSize) getWindowSize = library.Find<decltype(&SDL_GetWindowSize)>("SDL_GetWindowSize");
    decltype(&SDL_PollEvent) pollEvent = library.Find<decltype(&SDL_PollEvent)>("SDL_PollEvent");
    decltype(&SDL_GL_SetAttribute) glSetAttribute = library.Find<decltype(&SDL_GL_SetAttribute)>("SDL_GL_SetAttribute");
    decltype(&SDL_GL_CreateContext) glCreateContext =
        library.Find<decltype(&SDL_GL_CreateContext)>("SDL_GL_CreateContext");
    decltype(&SDL_GL_SetSwapInterval) glSetSwapInterval =
        library.Find<decltype(&SDL_GL_SetSwapInterval)>("SDL_GL_SetSwapInterval");
    decltype(&SDL_GL_GetDrawableSize) glGetDrawableSize =
        library.Find<decltype(&SDL_GL_GetDrawableSize)>("SDL_GL_GetDrawableSize");
    decltype(&SDL_GL_SwapWindow) glSwapWindow = library.Find<decltype(&SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    decltype(&SDL_RWFromFile) rwFromFile = library.Find<decltype(&SDL_RWFromFile)>("SDL_RWFromFile");
    decltype(&SDL_RWFromConstMem) rwFromConstMem = library.Find<decltype(&SDL_RWFromConstMem)>("SDL_RWFromConstMem");
    decltype(&SDL_RWclose) rwClose = library.Find<decltype(&SDL_RWclose)>("SDL_RWclose");
    decltype(&SDL_CreateRGBSurfaceWithFormat) createRgbSurfaceWithFormat =
        library.Find<decltype(&SDL_CreateRGBSurfaceWithFormat)>("SDL_CreateRGBSurfaceWithFormat");
    decltype(&SDL_ConvertSurfaceFormat) convertSurfaceFormat =
        library.Find<decltype(&SDL_ConvertSurfaceFormat)>("SDL_ConvertSurfaceFormat");
    decltype(&SDL_FreeSurface) freeSurface = library.Find<decltype(&SDL_FreeSurface)>("SDL_FreeSurface");
};

/// The codecs, a library of their own over the one above.
struct Codecs {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_LoadPNG_RW) loadPng = library.Find<decltype(&IMG_LoadPNG_RW)>("IMG_LoadPNG_RW");
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = library.Find<decltype(&IMG_LoadSizedSVG_RW)>("IMG_LoadSizedSVG_RW");
    decltype(&IMG_SavePNG) savePng = library.Find<decltype(&IMG_SavePNG)>("IMG_SavePNG");
};

/// Opens the library at the first call. Throws std::runtime_error when the system lacks it.
const Library& Get();
const Codecs& GetCodecs();

/// Whether anything has opened the library yet: until then no window, video or event can be.
bool IsOpen();

}  // namespace Engine::Sdl
