/*
 * Lists the box's fields, the point item's before those of its skin.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableBox.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableBox);

void LevelSkinableBox::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    DescribeSkin(fields);
}

}  // namespace Vessa
