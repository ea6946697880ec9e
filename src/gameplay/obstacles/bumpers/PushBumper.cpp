/*
 * Registers the standing bumper and dresses it from the theme, while the kick and the swell come
 * from BumperParts. A theme without a set for it leaves its materials as they are.
 */
#include "gameplay/obstacles/bumpers/PushBumper.h"

#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(PushBumper);
REGISTER_COMPONENT(PushBumperTrigger);

void PushBumper::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    DescribeParts(fields);
}

void PushBumper::OnLevelThemeChanged(const LevelTheme& theme) {
    if (const auto& set = theme.pushBumper) {
        Dress(set->bumperFront, set->bumperLineLight, set->bumperLineDark, set->baseBody, set->baseNut);
    }
}

}  // namespace Vessa
