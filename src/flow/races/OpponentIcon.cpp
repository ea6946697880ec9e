/*
 * Dresses an opponent's marker with its name and ball sprite, and has BallMarker's Follow place it
 * again on each update.
 */
#include "flow/races/OpponentIcon.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "ui/displays/SphereSprites.h"

namespace Vessa {

REGISTER_COMPONENT(OpponentIcon);

void OpponentIcon::Describe(Engine::Fields& fields) {
    BallMarker::Describe(fields);
    fields("image", image)("nameBg", nameBg)("nameLabel", nameLabel);
}

void OpponentIcon::SetDetails(VessaSphereModels vessaSphereModel, const std::string& playerName) {
    if (image) {
        image->sprite = SphereSprites::GetSprite(vessaSphereModel);
        // The sprite is assigned but the image is switched off, so the tag shows the name without
        // the ball's picture.
        image->SetEnabled(false);
    }
    if (nameLabel) nameLabel->SetText(playerName);
    Object().SetName("opponent " + Engine::EnumName(vessaSphereModel));
}

void OpponentIcon::Update() {
    Follow(1.6f);
}

}  // namespace Vessa
