#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The running program as the device sees it.
namespace Engine::Application {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the runtime sets as it starts. Tests may change it afterwards.
struct Details {
    std::string name;
    std::string version;
    /// The folder of the player's files.
    std::string dataPath;
    /// The link that the program was started with, if any.
    std::string launchLink;
    Reachability reachability = Reachability::LocalNetwork;
    /// What a ping finds where there is no desktop, and so no real network.
    bool internetAnswers = true;
    /// Frames are never drawn faster than 60 a second, whatever this says.
    int targetFrameRate = 60;
    /// False in tests and scripts: nothing outside the program is opened or changed.
    bool hasDesktop = false;
    /// Running in the editor rather than on a player's device.
    bool isEditor = false;
    /// The data folder holds no player's save: a development scene's own, or one made for a single run.
    bool dataIsScratch = false;
};

Details& Current();

/// The folder that holds the running program, without a closing slash. Throws std::runtime_error when the system does
/// not say.
std::string ProgramFolder();

/// Raised with true on going to the background and with false on returning, after the components' own hooks.
inline Event<bool> OnPause;
/// The window gained or lost the keyboard. Losing it is not going to the background.
inline Event<bool> OnFocus;
inline Event<> OnQuit;
inline Event<const std::string&> OnDeepLink;

bool IsInBackground();
/// Tells the listeners, then writes the settings store.
void SetInBackground(bool inBackground);

/// Ends the program in order after this frame.
void Quit(int exitCode = 0);
/// Logs an error and quits with a failure.
void Abort(std::string_view reason);
bool IsQuitting();
int ExitCode();

/// Opens a web or mail address in the user's own program for it. False when nothing was opened.
bool OpenUrl(const std::string& url);
void SetClipboard(const std::string& text);
/// Hides the pointer and keeps it in the window, where it can move without end.
void SetCursorLocked(bool locked);
/// A desktop can't buzz, so this is only logged.
void Vibrate(std::string_view pattern);
/// Like "x86_64"; empty when the system won't say.
std::string ProcessorName();

/// For the runtime.
void Begin(Details details);
void End();

}  // namespace Engine::Application
