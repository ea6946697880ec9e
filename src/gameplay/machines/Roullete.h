#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// The wheel that ends a super bonus level: a flat disc of segments, each printed with a multiplier, that turns slowly
/// while the level runs. Which segment wins is left to physics: the first one that the ball touches.
class Roullete final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// The wheel's own copies of its materials, given to its renderer on first use.
    const Engine::Renderer::Materials& sharedMaterials();
    void SetMaterial(int materialIndex, Engine::Asset<Engine::Material> material);

    /// The wheel's turn in one physics step of `seconds`, in degrees.
    [[nodiscard]] float StepDegrees(float seconds) const { return rotateSpeed * seconds; }

    Engine::Ref<Engine::Transform> wheel;
    Engine::Ref<Engine::Renderer> wheelRenderer;
    float rotateSpeed = 45.0f;  // degrees a second
    /// The wheel turns while it is set.
    bool isActive = false;

private:
    void FixedUpdate() override;
    void OnLevelReset() override;
    void OnLevelStart() override { isActive = true; }

    Engine::Renderer::Materials _sharedMaterials;
    bool haveMaterials = false;
};

/// One segment of the wheel: its multiplier, where the winning ball is set down, and its blink when it wins.
class RoulleteCollider final : public Engine::Component {
public:
    static constexpr float blinkStep = 0.15f;    // s between the blink's changes
    static constexpr int blinkChanges = 6;       // on, off, on, off, on, off
    static constexpr float labelGrowth = 1.5f;   // the label's size once it has bounced
    static constexpr float labelBounce = 0.45f;  // s

    void Describe(Engine::Fields& fields) override;

    /// The win: the segment blinks and its label bounces up to half as large again, where it stays.
    void ShowHighlight();
    /// Whether the segment shows its lit colour.
    [[nodiscard]] bool IsOn() const { return isOn; }

    int value = 1;
    Engine::Ref<Engine::Transform> snapPoint;
    Engine::Ref<Roullete> roullete;
    Engine::Ref<Engine::Transform> label;
    /// The segment's slot on the wheel's renderer; below 0 the segment has no colour of its own to light.
    int materialIndex = -1;
    Engine::Asset<Engine::Material> materialOff;
    Engine::Asset<Engine::Material> materialOn;
    Color colorOff;
    Color colorOn;
    Vector3 labelScale{1.0f};

private:
    void Start() override;
    void OnDestroy() override { StopHighlight(); }
    void StopHighlight();
    void SetOn(bool state);
    void SetLabelScale(float scale);

    Engine::Tween highlightSeq;
    bool isOn = false;
    bool setUp = false;
};

/// The lit colour of a segment: the same hue at half the saturation and twice the brightness, which may pass 1.
Color LitColor(const Color& color);

}  // namespace Vessa
