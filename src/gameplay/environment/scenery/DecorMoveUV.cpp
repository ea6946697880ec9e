/*
 * Start takes the renderer's own copy of the chosen material and Update adds to its texture
 * offset, so scrolling goes on from the authored offset.
 */
#include "gameplay/environment/scenery/DecorMoveUV.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/scenery/DecorClock.h"
#include "gameplay/environment/scenery/DecorHold.h"

namespace Vessa {
namespace {

constexpr std::string_view mainTexture = "_MainTex";

}  // namespace

REGISTER_COMPONENT(DecorMoveUV);

void DecorMoveUV::Describe(Engine::Fields& fields) {
    fields("useUnscaledTime", useUnscaledTime)("moveSpeed", moveSpeed)("materialIndex", materialIndex);
}

void DecorMoveUV::Start() {
    // Without a renderer, or with an index out of range, the material stays empty and Update does
    // nothing.
    const auto renderer = Object().GetComponent<Engine::Renderer>();
    if (renderer && materialIndex >= 0 && materialIndex < std::ssize(renderer->SharedMaterials()))
        material = renderer->OwnMaterial(materialIndex);
}

void DecorMoveUV::Update() {
    if (DecorHold::IsHeld(*this)) return;
    if (!material) return;
    const Vector2 offset = material->GetTextureOffset(mainTexture);
    // A speed of 0.5 over a frame of 0.02 s adds 0.01.
    material->SetTextureOffset(mainTexture, offset + moveSpeed * DecorClock::DeltaTime(useUnscaledTime));
}

}  // namespace Vessa
