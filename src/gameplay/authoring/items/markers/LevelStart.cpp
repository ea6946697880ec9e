/*
 * Baking moves the StartPlatform child to the marker's own parent and records the marker's pose as
 * the ball's start.
 */
#include "gameplay/authoring/items/markers/LevelStart.h"

#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelStart);

void LevelStart::Bake() {
    if (const auto platform = LevelObject().GetTransform().Find("StartPlatform"))
        platform->SetParent(GetTransform().Parent());
    TakeArrow(GetLevel().hasSpawnPointStart, GetLevel().spawnPointStart);
}

}  // namespace Vessa
