/*
 * Registers the component, so that a template can carry its camera reference.
 */
#include "gameplay/ball/views/SphereTextureRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

namespace Vessa {

REGISTER_COMPONENT(SphereTextureRenderer);

}  // namespace Vessa
