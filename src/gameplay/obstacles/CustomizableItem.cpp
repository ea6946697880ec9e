/*
 * Registers the composite decoration and describes its list of child parts.
 */
#include "gameplay/obstacles/CustomizableItem.h"

namespace Vessa {

REGISTER_COMPONENT(CustomizableItem);

void CustomizableItem::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("children", children);
}

}  // namespace Vessa
