/*
 * Lists the wall's fields, the point item's before those of its skin.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableWall.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableWall);

void LevelSkinableWall::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    DescribeSkin(fields);
}

}  // namespace Vessa
