/*
 * Moves a texture's offset a little each frame on a material taken from the renderer. `OnEnable`
 * does the checks: `TakeMaterial` and `ResolveProperty` correct the index and the property name,
 * and `material` is left null when either finds nothing. `Update` relies on that null to do
 * nothing.
 */
#include "foundation/scene/UVScroller.h"

#include "engine/render/Renderer.h"

REGISTER_COMPONENT(UVScroller);

void UVScroller::Describe(Engine::Fields& fields) {
    fields("targetRenderer", targetRenderer)("materialIndex", materialIndex)("texturePropertyName",
                                                                             texturePropertyName);
    fields("speedX", speedX)("speedY", speedY)("useUnscaledTime", useUnscaledTime)("wrap01", wrap01);
}

void UVScroller::OnEnable() {
    if (!targetRenderer) targetRenderer = GetComponent<Engine::Renderer>();
    material = TakeMaterial();
    if (material && !ResolveProperty()) material = nullptr;
    if (material) offset = material->GetTextureOffset(texturePropertyName);
}

void UVScroller::Update() {
    if (!material) return;
    offset +=
        Vector2(speedX, speedY) * (useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
    // `fract` subtracts the floor, so 1.2 becomes 0.2 and, when scrolling backwards, -0.1 becomes
    // 0.9.
    if (wrap01) offset = glm::fract(offset);
    material->SetTextureOffset(texturePropertyName, offset);
}

Engine::Asset<Engine::Material> UVScroller::TakeMaterial() {
    const auto count = targetRenderer ? std::ssize(targetRenderer->SharedMaterials()) : 0;
    if (count == 0) {
        Engine::Log::Warning("[UVScroller] No materials found on {}.",
                             targetRenderer ? targetRenderer->Name() : Name());
        return nullptr;
    }
    if (materialIndex < 0 || materialIndex >= count) {
        Engine::Log::Warning("[UVScroller] materialIndex {} out of range (0..{}). Using 0.", materialIndex, count - 1);
        // The field itself is changed: with two materials, an index of 5 is logged against 0..1
        // and becomes 0.
        materialIndex = 0;
    }
    return targetRenderer->OwnMaterial(materialIndex);
}

bool UVScroller::ResolveProperty() {
    for (const char* const name : {texturePropertyName.c_str(), "_BaseMap", "_MainTex", "_BaseColorMap"}) {
        if (!material->HasProperty(name)) continue;
        // The name that matched replaces the configured one, since `OnEnable` and `Update` address
        // the texture by this field.
        texturePropertyName = name;
        return true;
    }
    Engine::Log::Warning(
        "[UVScroller] None of the expected texture properties were found on material '{}'. Tried '{}', then common "
        "fallbacks. UV scrolling will not apply.",
        material->name, texturePropertyName);
    return false;
}
