/*
 * Writes the player's name to the label in the late update, so assigning `playerName` during a
 * frame is enough to show it.
 */
#include "gameplay/ball/labels/PlayerNameSphereDisplay.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(PlayerNameSphereDisplay);

void PlayerNameSphereDisplay::Describe(Engine::Fields& fields) {
    fields("nameLabel", nameLabel)("canvas", canvas)("playerName", playerName);
}

void PlayerNameSphereDisplay::Refresh() {
    if (nameLabel) nameLabel->SetText(playerName);
}

}  // namespace Vessa
