/*
 * Registers the group and lists its three values under their field names.
 */
#include "engine/canvas/CanvasGroup.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("takesTouches", takesTouches);
}

}  // namespace Engine
