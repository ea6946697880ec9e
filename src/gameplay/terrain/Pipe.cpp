/*
 * Dresses a rail from the theme and chooses its material again when the environment changes or the
 * level resets. `initMaterial` links the two: level init and each theme with a pipe set write it,
 * and FollowEnvironment puts it back outside Christmas.
 */
#include "gameplay/terrain/Pipe.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Pipe);

void Pipe::OnLevelInit() {
    Object().SetLayer(Layers::TerrainStatic);
    if (FindRenderer()) initMaterial = theRenderer->SharedMaterial();
}

void Pipe::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(FindRenderer(), theme.pipe);
    // A theme without a pipe set leaves the earlier material as the one to go back to.
    if (theme.pipe) initMaterial = theme.pipe->main;
}

void Pipe::OnEnable() {
    EnvironmentSetter::OnEnvironmentChanged.Add(*this, [this](const std::string&) { FollowEnvironment(); });
}

void Pipe::OnDisable() {
    EnvironmentSetter::OnEnvironmentChanged.RemoveAll(*this);
}

void Pipe::FollowEnvironment() {
    const bool isChristmas = EnvironmentSetter::Exists() && EnvironmentSetter::instance().IsXmassEnvironment();
    const auto material =
        isChristmas ? Engine::Assets::Load<Engine::Material>("Materials/Pipe_christmass") : initMaterial;
    // With no material to put on, the rail keeps the one it wears.
    if (material && FindRenderer()) theRenderer->SetSharedMaterial(material);
}

}  // namespace Vessa
