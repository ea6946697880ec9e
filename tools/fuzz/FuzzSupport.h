#pragma once

// What every fuzzing target shares: one engine for the whole run, on a data folder of its own, and the checks that
// hold for any input whatever it holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

/// Starts the engine without a display, on a fresh data folder, a fixed seed and date. Call it from
/// `LLVMFuzzerInitialize`; the log goes to `Messages` instead of the terminal.
void Start();

const std::string& DataFolder();
/// Removes everything from the data folder and empties the settings store.
void ClearData();
void WriteDataFile(const std::string& name, std::string_view text);

/// One frame of the engine: starts, physics, updates and routines, without drawing.
void RunFrame();

/// The warnings and errors logged since the last call, which empties the list.
std::vector<std::string> TakeMessages();

/// Reports a broken rule and stops the run, so that libFuzzer keeps the input that led to it.
[[noreturn]] void Fail(std::string_view rule, std::string_view detail = {});
inline void Require(bool holds, std::string_view rule, std::string_view detail = {}) {
    if (!holds) Fail(rule, detail);
}

/// While one lives, every file that the process opens, creates, renames or removes is checked: it writes only inside
/// the data folder, and reads only there or among the assets.
class FileWatch {
public:
    FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch();
};

// Each target defines these two. The support calls them from libFuzzer's entry points, inside a `FileWatch`.

/// Once, after the engine has started.
void Prepare();
/// Once for each input.
void Read(std::string_view input);

}  // namespace Fuzz
