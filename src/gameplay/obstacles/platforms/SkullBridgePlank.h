#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// One plank of a skull bridge: each hit flashes it and, at most once a second, takes a quarter of its length away;
/// after the fourth it is gone. Its renderer's submesh 0 is its top, 1 its sides. Its own x runs across the bridge.
class SkullBridgePlank final : public Engine::Component {
public:
    static constexpr float fullLength = 4.0f;

    void Describe(Engine::Fields& fields) override;

    /// Takes the colours of its materials and stands at full length.
    void Init(int plankIndex);
    /// The ball is over it.
    void Hit();

    [[nodiscard]] float Length() const { return scaleFrom; }
    [[nodiscard]] bool IsShrinking() const { return shrinking; }
    [[nodiscard]] float Tint() const { return currentTint; }

    Engine::Ref<Engine::Renderer> theRenderer;
    Engine::Ref<Engine::Collider> theCollider;
    Color tintColorTop = Color::white;
    Color tintColorSides = Color::white;
    float shrinkInterval = 1.0f;    // s from the start of one shrink to when it can shrink again
    float shrinkDuration = 0.333f;  // s of the shrink's motion

private:
    void Update() override;

    void ApplyLength(float length);
    void ApplyShrink(float progress);
    void RestoreColors();

    Color initColorTop = Color::white;
    Color initColorSides = Color::white;
    int index = 0;
    float shrinkTime = 0.0f;
    bool shrinking = false;
    float scaleTo = fullLength;
    float scaleFrom = fullLength;
    float currentTint = 0.0f;
    bool initialized = false;
};

}  // namespace Vessa
