/*
 * Registers the barrier and gives its renderer the theme's roadblock material when the theme
 * changes.
 */
#include "gameplay/obstacles/Roadblock.h"

#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Roadblock);

void Roadblock::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(FindRenderer(), theme.roadblock);
}

}  // namespace Vessa
