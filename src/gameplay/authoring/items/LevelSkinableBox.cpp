/*
 * Registers the skinnable box and lists its skin fields after those of PointItem.
 */
#include "gameplay/authoring/items/LevelSkinableBox.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableBox);

void LevelSkinableBox::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    DescribeSkin(fields);
}

}  // namespace Vessa
