/*
 * Reads the command line into a Game, then runs the engine with it and returns the engine's exit
 * code.
 */
#include <cstdlib>

#include "app/Game.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    Vessa::Game game;
    game.runtime.hasDesktop = true;

    Engine::CommandLine commandLine("Vessa: roll a ball along obstacle courses in the sky.", game.runtime.version);
    game.AddOptions(commandLine);
    commandLine.AddOption("link", "LINK", "A deep link to open", game.runtime.launchLink);
    // A value here, even 0, ends the program before the engine is made.
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    try {
        Engine::Runtime runtime(game.Options());
        game.Start();
        return runtime.Run();
    } catch (...) {
        Engine::Log::CurrentException();
        return EXIT_FAILURE;
    }
}
