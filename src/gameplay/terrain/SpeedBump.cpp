/*
 * Gives the hump the theme's speed bump materials on the renderer in its field; unlike a
 * ThemedPiece, it does not look for one on its own object.
 */
#include "gameplay/terrain/SpeedBump.h"

#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(SpeedBump);

void SpeedBump::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("theRenderer", theRenderer);
}

void SpeedBump::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(theRenderer, theme.speedBump);
}

}  // namespace Vessa
