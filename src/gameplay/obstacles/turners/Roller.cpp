/*
 * Adds only a material from the level theme to the shared turning motion; the sweep and the
 * colliders are the base's.
 */
#include "gameplay/obstacles/turners/Roller.h"

#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Roller);

void Roller::Describe(Engine::Fields& fields) {
    TurningObject::Describe(fields);
    fields("theRenderer", theRenderer);
}

void Roller::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(theRenderer, theme.roller);
}

}  // namespace Vessa
