/*
 * Registers the grading component and describes its lookup texture and blend amount.
 */
#include "engine/render/ColorGrading.h"

namespace Engine {

REGISTER_COMPONENT(ColorGrading);

void ColorGrading::Describe(Fields& fields) {
    fields("lookupTexture", lookupTexture)("blendAmount", blendAmount);
}

}  // namespace Engine
