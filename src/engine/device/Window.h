#pragma once

#include <string>

#include "engine/core/Math.h"

/// The game's one window and its OpenGL ES context. Nothing is made until something is shown or drawn.
namespace Engine::Window {

/// Shows a resizable window. Throws if there is no display.
void Open(const std::string& title, int width, int height);
bool IsOpen();
/// The drawable area of the open window, in pixels.
Vector2Int Size();
/// Shows what was drawn into the window.
void Present();

/// Makes sure that OpenGL can be used: without an open window, through one that is never shown.
void EnsureContext();
bool HasContext();

}  // namespace Engine::Window
