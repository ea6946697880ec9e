/*
 * Registers the contact shadow component and describes its radius.
 */
#include "engine/render/ContactShadow.h"

namespace Engine {

REGISTER_COMPONENT(ContactShadow);

void ContactShadow::Describe(Fields& fields) {
    fields("radius", radius);
}

}  // namespace Engine
