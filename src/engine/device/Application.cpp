/*
 * Holds the program's details, background flag and requested exit code, and passes a few requests
 * on to the desktop. Begin resets that state for a run. Quit only records a code, which is read
 * through IsQuitting and ExitCode; End announces the quit and flushes the settings last, so what
 * listeners change on the way out is still written.
 */
#include "engine/device/Application.h"

#include <sys/utsname.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/device/Sdl.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/SettingsStore.h"

namespace Engine::Application {
namespace {

Details current;
bool isInBackground = false;
std::optional<int> requestedExit;

}  // namespace

Details& Current() {
    return current;
}

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error(fmt::format("Cannot find the program's folder: {}", error.message()));
    return program.parent_path().string();
}

bool IsInBackground() {
    return isInBackground;
}

void SetInBackground(bool inBackground) {
    // The flag changes before anyone is told, so listeners already see the new state; a repeated
    // report stops here.
    if (std::exchange(isInBackground, inBackground) == inBackground) return;
    SceneGraph::AnnouncePause(inBackground);
    OnPause(inBackground);
    if (inBackground) SettingsStore::Flush();
}

void Quit(int exitCode) {
    // The first failure wins: a later code replaces 0 but not a nonzero one, so Quit(1) and then
    // Quit(0) exits with 1.
    if (requestedExit.value_or(0) == 0) requestedExit = exitCode;
}

void Abort(std::string_view reason) {
    Log::Write(Log::Level::Error, reason);
    Quit(EXIT_FAILURE);
}

bool IsQuitting() {
    return requestedExit.has_value();
}

int ExitCode() {
    return requestedExit.value_or(0);
}

bool OpenUrl(const std::string& url) {
    Log::Info("Open address: {}", url);
    const bool isSafe = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isSafe && current.hasDesktop && Sdl::Get().openUrl(url.c_str()) == 0;
}

void SetClipboard(const std::string& text) {
    if (current.hasDesktop) Sdl::Get().setClipboardText(text.c_str());
}

void SetCursorLocked(bool locked) {
    if (current.hasDesktop) Sdl::Get().setRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void Vibrate(std::string_view pattern) {
    Log::Info("Haptics: {}", pattern);
}

std::string ProcessorName() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

void Begin(Details details) {
    current = std::move(details);
    isInBackground = false;
    requestedExit.reset();
}

void End() {
    // Makes IsQuitting true before the hooks run, and keeps a failure code requested earlier.
    Quit();
    SceneGraph::AnnounceQuit();
    OnQuit();
    SettingsStore::Flush();
}

}  // namespace Engine::Application
