/*
 * Turns the command line into settings and those into the first scene. AddOptions ties the options
 * to the fields of Game, so their values are there only after parsing; Options then derives the
 * engine's settings from them, and Start needs an engine that already exists.
 */
#include "app/Game.h"

#include "devtools/inspector/Inspector.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "services/ServiceSettings.h"

namespace Vessa {
namespace {

// Accepts two sides of 1 to 8192 pixels each. A side that is no number becomes 0, which the clamp
// raises to 1, so the comparison fails: "540x960" passes, "0x960" and "540xa" do not.
bool ReadSize(std::string_view text, Vector2Int& size) {
    constexpr int longestSide = 8192;
    const auto sides = Engine::Split(text, 'x');
    if (sides.size() != 2) return false;
    size = {Engine::ParseNumber<int>(sides[0]).value_or(0), Engine::ParseNumber<int>(sides[1]).value_or(0)};
    return size == glm::clamp(size, 1, longestSide);
}

}  // namespace

Game::Game() : runtime{.name = "Vessa", .version = VESSA_VERSION} {}

void Game::AddOptions(Engine::CommandLine& commandLine) {
    commandLine.AddOption("--data-dir", "DIR", "Where the player's data is kept", runtime.dataPath);
    commandLine.AddOption("--size", "WxH", "The window's size in pixels (540x960)",
                          [this](const std::string& text) { return ReadSize(text, runtime.screenSize); });
    commandLine.AddOption("--scene", "NAME", "Opens a scene of assets/Scenes in place of the game", scene);
    commandLine.AddOption("--backend", "URL", "The address of the game's backend, such as vessa-backend's (none)",
                          [](const std::string& url) {
                              ServiceSettings::SetBackendAddress(url);
                              return url.starts_with("http://") || url.starts_with("https://");
                          });
    commandLine.AddFlag("--editor", "Runs as in the editor: the debug menu's Show button is always there",
                        runtime.isEditor);
    commandLine.AddFlag("--verbose", "Prints the whole log, not only warnings and errors", verbose);
}

Engine::RuntimeOptions Game::Options() const {
    Engine::RuntimeOptions options = runtime;
    // With the scene "HintTrigger" the folder becomes "Scratch/HintTrigger". The change is made to
    // a copy, so runtime itself stays as it was parsed.
    if (scene != "Main") options.scratchFolder = "Scratch/" + scene;
    return options;
}

void Game::Start() const {
    Engine::Log::SetVerbose(verbose);
    Engine::Graphics::RememberRehearsals(true);
    SkySettings::Reset();
    SkySettings::PushGlobals();
    Engine::Scene::Replace(scene);
    if (runtime.isEditor) Inspector::Create();
}

}  // namespace Vessa
