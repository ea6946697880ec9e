/*
 * Rewrites the place, its ending and the first-place icon in the late update, from `position`
 * alone. A missing reference is skipped and the others still show.
 */
#include "gameplay/ball/labels/PlayerPositionSphereDisplay.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(PlayerPositionSphereDisplay);

void PlayerPositionSphereDisplay::Describe(Engine::Fields& fields) {
    fields("positionLabel", positionLabel)("positionSufixLabel", positionSufixLabel)("positionIcon", positionIcon)(
        "nameBg", nameBg)("canvas", canvas)("position", position);
}

std::string_view PlayerPositionSphereDisplay::GetSufix() const {
    switch (position) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void PlayerPositionSphereDisplay::Refresh() {
    if (positionLabel) positionLabel->SetText(std::to_string(position));
    if (positionSufixLabel) positionSufixLabel->SetText(GetSufix());
    // Set both ways, so the icon goes again when a ball drops from 1 to 2.
    if (positionIcon) positionIcon->Object().SetActive(position == 1);
}

}  // namespace Vessa
