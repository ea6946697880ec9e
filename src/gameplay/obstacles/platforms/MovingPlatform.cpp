/*
 * Gives PathFollower a platform's body and renderer; the travel along the path is inherited, and
 * only the extra fields and the theme's material are handled here.
 */
#include "gameplay/obstacles/platforms/MovingPlatform.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(MovingPlatform);

void MovingPlatform::Describe(Engine::Fields& fields) {
    PathFollower::Describe(fields);
    fields("rigidBody", rigidBody)("theRenderer", theRenderer);
}

void MovingPlatform::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(theRenderer, theme.movingPlatform);
}

}  // namespace Vessa
