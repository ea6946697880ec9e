#include "engine/render/Light.h"

#include <bit>

namespace Engine {

REGISTER_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields("color", color)("intensity", intensity)("shadows", shadows)("shadowStrength", shadowStrength);
    fields("cullingMask", cullingMask);
}

const Light* Light::For(LayerMask layers) {
    // Among equals, the light that is meant for fewer other layers wins.
    const auto fit = [&](const Light* light) {
        return std::pair(std::popcount((light->cullingMask & layers).bits), -std::popcount(light->cullingMask.bits));
    };
    const auto best = std::ranges::max_element(All(), {}, fit);
    return best != All().end() && fit(*best).first > 0 ? *best : nullptr;
}

}  // namespace Engine
