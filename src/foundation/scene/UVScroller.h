#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

/// Slides a texture across a surface, on the renderer's own copy of its material.
class UVScroller final : public Engine::Component {
public:
    /// By default, its own object's.
    Engine::Ref<Engine::Renderer> targetRenderer;
    int materialIndex = 0;
    std::string texturePropertyName = "_BaseMap";
    /// Repeats of the texture per second.
    float speedX = 0.5f;
    float speedY = 0.0f;
    bool useUnscaledTime = false;
    /// Keeps the offset within one repeat, where it loses no precision.
    bool wrap01 = true;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    Engine::Asset<Engine::Material> TakeMaterial();
    bool ResolveProperty();

    /// Null when there is nothing to scroll.
    Engine::Asset<Engine::Material> material;
    Vector2 offset;
};
