/*
 * Dresses a pipe in its level's theme and remembers the material that FollowEnvironment puts back.
 */
#include "gameplay/course/Pipe.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Pipe);

void Pipe::OnLevelInit() {
    Object().SetLayer(Layers::TerrainStatic);
    // theRenderer is read only after FindRenderer has succeeded, here and in FollowEnvironment.
    if (FindRenderer()) initMaterial = theRenderer->SharedMaterial();
}

void Pipe::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(FindRenderer(), theme.pipe);
    // Without this, FollowEnvironment would bring back the material from before the theme.
    if (theme.pipe) initMaterial = theme.pipe->main;
}

void Pipe::FollowEnvironment() {
    // TODO(environments): ask EnvironmentSetter::IsXmassEnvironment, and come here on OnEnvironmentChanged while
    // enabled.
    const bool isChristmas = false;
    const auto material =
        isChristmas ? Engine::Assets::Load<Engine::Material>("Materials/Pipe_christmass") : initMaterial;
    if (material && FindRenderer()) theRenderer->SetSharedMaterial(material);
}

}  // namespace Vessa
