/*
 * Keeps an `ExplosiveMine` at the item's size, both while it is edited and when it is baked.
 * RefreshShape has the mine refit itself and take the theme's look; Bake writes the size again and
 * turns off its colliders.
 */
#include "gameplay/authoring/items/hazards/LevelExplosiveMine.h"

#include "engine/physics/SphereCollider.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/hazards/ExplosiveMine.h"
#include "gameplay/obstacles/hazards/ExplosiveTrigger.h"

namespace Vessa {

REGISTER_COMPONENT(LevelExplosiveMine);

void LevelExplosiveMine::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("size", size);
}

void LevelExplosiveMine::RefreshShape() {
    auto& mine = *LevelObject().GetComponent<ExplosiveMine>();
    mine.size = size;
    // UpdateSize takes no argument, so the new size has to be on the mine first.
    mine.UpdateSize();
    mine.OnLevelThemeChanged(Theme());
}

void LevelExplosiveMine::Bake() {
    auto& mine = Link<ExplosiveMine>(HandOver());
    mine.size = size;
    if (mine.explosiveTrigger && mine.explosiveTrigger->triggerCollider)
        mine.explosiveTrigger->triggerCollider->SetEnabled(false);
    if (mine.proximityCollider) mine.proximityCollider->SetEnabled(false);
}

}  // namespace Vessa
