/*
 * Registers the component and describes its four leg anchors as fields under their own names.
 */
#include "gameplay/drone/SkipDroneDummySphere.h"

namespace Vessa {

REGISTER_COMPONENT(SkipDroneDummySphere);

void SkipDroneDummySphere::Describe(Engine::Fields& fields) {
    fields("legAnchor1", legAnchor1)("legAnchor2", legAnchor2)("legAnchor3", legAnchor3)("legAnchor4", legAnchor4);
}

}  // namespace Vessa
