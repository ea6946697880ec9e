#pragma once

#include <string>

#include "engine/device/CommandLine.h"
#include "engine/runtime/Runtime.h"

namespace Vessa {

/// How the game is started, the same for a player and for a script.
struct Game {
    Game();

    /// Adds the options that every program running the game has.
    void AddOptions(Engine::CommandLine& commandLine);
    /// The engine's options once the command line is read: a scene other than the game's keeps its data apart, so
    /// that no development tool touches a player's save.
    [[nodiscard]] Engine::RuntimeOptions Options() const;
    /// Loads the first scene into the running engine.
    void Start() const;

    Engine::RuntimeOptions runtime;
    std::string scene = "Main";
    bool verbose = false;
};

}  // namespace Vessa
