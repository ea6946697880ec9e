/*
 * Registers the component and describes its `mesh` field.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

REGISTER_COMPONENT(MeshFilter);

void MeshFilter::Describe(Fields& fields) {
    fields("mesh", mesh);
}

}  // namespace Engine
