#include "gameplay/obstacles/skinned/SkinSpike.h"

#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace Vessa {

REGISTER_COMPONENT(SkinSpike);

void SkinSpike::Describe(Engine::Fields& fields) {
    fields("clipPlane", clipPlane)("clippingRenderer", clippingRenderer);
}

void SkinSpike::SetClipPlane(const Vector4& plane) {
    clipPlane = plane;
    if (!Engine::Scene::IsPlaying() || !clippingRenderer) return;
    // On the renderer alone: every spike has a plane of its own over the shared material.
    Engine::MaterialProperties& overrides = clippingRenderer->Overrides();
    overrides.SetVector("_ClipPlane", plane);
    overrides.SetInt("_Clip", 1);
    // A shadow would show the part that is cut away.
    clippingRenderer->castShadows = false;
}

}  // namespace Vessa
