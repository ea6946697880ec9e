#pragma once

/// Turns what the desktop reports into input, screen sizes, trips to the background and quitting.
namespace Engine::DesktopEvents {

/// Does nothing until a window is open.
void Poll();

}  // namespace Engine::DesktopEvents
