/*
 * Drives the beams' width and the body's light colour from one value that rises and falls while
 * the component is enabled. Disabling kills the tween, and enabling starts it anew from dim.
 */
#include "gameplay/level/gates/HardSectionGate.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace {

constexpr int lightSlot = 1;
constexpr float halfPulseSeconds = 0.3f;
constexpr float widestBeam = 2.5f;
constexpr Color dimColor = Color::Hex(0xB1320C);
constexpr Color brightColor = Color::Hex(0xE0A771);

}  // namespace

REGISTER_COMPONENT(HardSectionGate);

void HardSectionGate::Describe(Engine::Fields& fields) {
    fields("theRenderer", theRenderer)("lights", lights);
}

void HardSectionGate::OnEnable() {
    const auto shine = [this](float value) { SetLightIntensity(value); };
    // Cubic easing makes a short flash: halfway through the 0.3 s rise the value is only 0.125,
    // which gives a beam width of about 1.19.
    aniLights.Start(*this).Value(0.0f, 1.0f, halfPulseSeconds, Engine::Ease::InCubic, shine);
    aniLights.Value(1.0f, 0.0f, halfPulseSeconds, Engine::Ease::OutCubic, shine).Loop();
}

void HardSectionGate::SetLightIntensity(float value) {
    for (const auto& light : lights) light->startWidth = light->endWidth = Math::Lerp(1.0f, widestBeam, value);
    theRenderer->OwnMaterial(lightSlot)->SetColor("_Color", Math::Lerp(dimColor, brightColor, value));
}
