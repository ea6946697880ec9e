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
    /// Loads the first scene into the running engine.
    void Start() const;

    Engine::RuntimeOptions runtime;
    std::string scene = "Main";
    bool verbose = false;
};

}  // namespace Vessa
