/*
 * Registers the sky component and names its one field.
 */
#include "engine/render/Skybox.h"

namespace Engine {

REGISTER_COMPONENT(Skybox);

void Skybox::Describe(Fields& fields) {
    fields("material", material);
}

}  // namespace Engine
