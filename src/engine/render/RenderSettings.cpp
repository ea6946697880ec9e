/*
 * Keeps one shared set of render settings, made when `Current` is first called, and names the
 * fields that are read by description.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {

REGISTER_COMPONENT(Atmosphere);

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

void RenderSettings::Describe(Fields& fields) {
    fields("ambientLight", ambientLight)("skybox", skybox)("shadowDistance", shadowDistance);
    fields("fog", fog)("fogColor", fogColor)("fogStartDistance", fogStartDistance)("fogEndDistance", fogEndDistance);
}

}  // namespace Engine
