/*
 * Dresses the roadblock's renderer from the level theme whenever that theme changes.
 */
#include "gameplay/course/Roadblock.h"

#include "gameplay/environment/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Roadblock);

void Roadblock::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(FindRenderer(), theme.roadblock);
}

}  // namespace Vessa
