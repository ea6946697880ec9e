/*
 * Adds a spinning blade and themed materials to a path follower. The travel along the path comes
 * from PathFollower and moves the body, while the spin turns the renderer's transform each frame
 * and takes no notice of the schedule.
 */
#include "gameplay/obstacles/movers/Sawblade.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Sawblade);

void Sawblade::Describe(Engine::Fields& fields) {
    PathFollower::Describe(fields);
    fields("rigidbody", rigidbody)("theRenderer", theRenderer)("pathRenderers", pathRenderers);
}

void Sawblade::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.sawblade;
    if (!set) return;
    if (theRenderer) theRenderer->SetSharedMaterials({set->main});
    for (const auto& renderer : pathRenderers) {
        if (renderer) renderer->SetSharedMaterials({set->path});
    }
}

void Sawblade::Update() {
    if (!theRenderer) return;
    auto& blade = theRenderer->GetTransform();
    // Multiplying on the right turns it about its own forward axis, however it is tilted. A frame
    // of 0.02 s gives 7.2 degrees, so the speed does not depend on the frame rate.
    blade.SetLocalRotation(blade.LocalRotation() *
                           Math::AngleAxis(-spinSpeed * Engine::Time::DeltaTime(), Math::forward));
}

}  // namespace Vessa
