/*
 * Keeps the stored wave scale and the shaders' global copy in step; `Reset` changes only the
 * stored values, so shaders see its default after the next `PushGlobals`.
 */
#include "gameplay/environment/sky/SkySettings.h"

#include "engine/render/MaterialProperties.h"

namespace Vessa {

void SkySettings::SetPortalWaveScale(float value) {
    portalWaveScale = value;
    PushGlobals();
}

void SkySettings::PushGlobals() {
    Engine::MaterialProperties::Global().SetFloat("_PortalWaveScale", portalWaveScale);
}

void SkySettings::Reset() {
    Allow3DMain = true;
    Allow3DPortals = true;
    PortalTextureScale = 0.5f;
    PortalSwitchDistance = 0.5f;
    LegacyPortalCameras = false;
    portalWaveScale = 1.0f;
}

}  // namespace Vessa
