// vessa-drive: the game under a script, without a window, on a virtual clock. docs/drive.md lists the commands.

#include <fstream>
#include <iostream>

#include "Commands.h"
#include "PreparedSave.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

using namespace Engine;

// Feeds the stream to RunLine one line at a time and stops at the first that throws. Blank lines
// count too, so a fault in the third line of standard input is logged as "stdin:3: ...". The
// exception ends here; main learns of it only through the log's error count.
void RunScript(Drive::Driver& driver, std::istream& script, std::string_view name) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            Drive::RunLine(driver, line);
        } catch (const std::exception& failure) {
            Log::Error("{}:{}: {}: {}", name, number, Trim(line), failure.what());
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Vessa::Game game;
    // These defaults stand before the options are parsed, so that --seed and --now can replace
    // them.
    game.runtime.seed = 1;
    game.runtime.now = DateTime::From({2027, 1, 15, 12});
    Drive::PreparedSave save;
    std::string scriptPath;
    bool render = false;
    bool bare = false;

    CommandLine commandLine("Plays Vessa from a script, as fast as it can go.", game.runtime.version);
    game.AddOptions(commandLine);
    save.AddOptions(commandLine);
    commandLine.AddOption("--seed", "N", "Seeds the random generator (1)", [&](const std::string& text) {
        // The assignment comes before the test, so a text that is no number also clears the
        // default seed, and the option reports false.
        return (game.runtime.seed = ParseNumber<long>(text)).has_value();
    });
    commandLine.AddOption(
        "--now", "DATE", "The date at the start (2027-01-15T12:00:00Z)",
        [&](const std::string& text) { return (game.runtime.now = DateTime::Parse(text)).has_value(); });
    commandLine.AddFlag("--render", "Draws every frame, not only screenshots", render);
    commandLine.AddFlag("--bare",
                        "Starts nothing of the game: an empty window, to measure what the drawing costs alone", bare);
    commandLine.AddOption("script", "SCRIPT", "The script; standard input if there is none", scriptPath);
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    try {
        std::ifstream file(scriptPath);
        // An empty path means standard input, so a stream that did not open is a failure only when
        // a path was given.
        if (!scriptPath.empty() && !file) throw Drive::Failure("Cannot read " + scriptPath);
        // Declared ahead of the runtime and the driver, so that it is destroyed after both and the
        // folder outlives what works in it.
        std::optional<TemporaryFolder> freshData;
        if (game.runtime.dataPath.empty()) {
            game.runtime.dataPath = freshData.emplace().Path();
            game.runtime.dataIsScratch = true;
        }

        Runtime runtime(game.Options());
        if (!bare) {
            // The prepared save goes in once the runtime exists and before the game starts, so
            // that the start already finds it.
            save.Apply();
            game.Start();
        }
        Drive::Driver driver(runtime, render);
        scriptPath.empty() ? RunScript(driver, std::cin, "stdin") : RunScript(driver, file, scriptPath);
    } catch (...) {
        Log::CurrentException();
    }
    // A failed script line does not throw as far as this, so the exit code comes from the count of
    // logged errors.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
