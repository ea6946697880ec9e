/*
 * Shrinks a plank by one unit of length at a time and flashes its top when it is hit. Hit starts a
 * step and renews the flash, and Update then carries both forward by frame time, easing the length
 * from scaleFrom to scaleTo. Init has to come first, because Update does nothing until it has run.
 * Colours and texture placement are written as overrides per material slot.
 */
#include "gameplay/obstacles/platforms/SkullBridgePlank.h"

#include "engine/animation/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

constexpr int top = 0;
constexpr int sides = 1;
constexpr float tintFadePerSecond = 5.0f;
constexpr float gone = 0.001f;
const Color black{0.0f, 0.0f, 0.0f, 1.0f};

// White stands in for a missing material or property, so the blends in Update have a colour to
// start from.
Color ColorOf(const Engine::Renderer& renderer, int slot) {
    const auto material = renderer.SharedMaterial(slot);
    return material && material->HasProperty("_BaseColor") ? material->GetColor("_BaseColor") : Color::white;
}

}  // namespace

REGISTER_COMPONENT(SkullBridgePlank);

void SkullBridgePlank::Describe(Engine::Fields& fields) {
    fields("theRenderer", theRenderer)("theCollider", theCollider)("tintColorTop", tintColorTop)(
        "tintColorSides", tintColorSides)("shrinkInterval", shrinkInterval)("shrinkDuration", shrinkDuration);
}

void SkullBridgePlank::Init(int plankIndex) {
    index = plankIndex;
    if (theRenderer) {
        if (theRenderer->SharedMaterials().size() < 2)
            Engine::Log::Warning("SkullBridgePlank: expected 2 sub-mesh materials");
        initColorTop = ColorOf(*theRenderer, top);
        initColorSides = ColorOf(*theRenderer, sides);
    }
    scaleTo = scaleFrom = fullLength;
    ApplyLength(fullLength);
    initialized = true;
}

// Plank 1 at length 3 gets a tiling of 3 and an offset of (4 - 3) * 0.25 + 0.5 = 0.75.
void SkullBridgePlank::ApplyLength(float length) {
    // The pattern keeps its size as the plank shrinks, and every other plank is shifted by half a tile.
    const float offset = (fullLength - length) * 0.25f + (index % 2 == 1 ? 0.5f : 0.0f);
    if (theRenderer) {
        for (const int slot : {top, sides}) {
            Engine::MaterialProperties& overrides = theRenderer->Overrides(slot);
            overrides.SetVector("_BaseMap_ST", {length, 1.0f, offset, 0.0f});
        }
    }
    GetTransform().SetLocalScale({length, 1.0f, 1.0f});
}

void SkullBridgePlank::ApplyShrink(float progress) {
    const float length = Engine::Eased(scaleFrom, scaleTo, Math::Clamp(progress, 0.0f, 1.0f), Engine::Ease::OutCubic);
    ApplyLength(length);
    // The last step, from 1 to 0, gets here early: the ease leaves (1 - progress) cubed, which
    // drops below 0.001 once progress passes 0.9.
    if (length < gone) Object().SetActive(false);
}

void SkullBridgePlank::Hit() {
    // Set ahead of the test below, so a ball that lingers keeps the plank lit even while no new
    // step may start.
    currentTint = 1.0f;
    if (shrinking || scaleTo <= 0.0001f) return;
    shrinking = true;
    shrinkTime = 0.0f;
    // Successive steps aim at 3, 2, 1 and 0. Until the step ends scaleFrom holds the old length,
    // which is what Length() reports.
    scaleTo = scaleFrom - 1.0f;
    ApplyShrink(0.0f);
    UIPublicEvents::FireOnBridgeSqueeze();
}

void SkullBridgePlank::RestoreColors() {
    if (!theRenderer) return;
    theRenderer->Overrides(top).SetColor("_BaseColor", initColorTop);
    theRenderer->Overrides(sides).SetColor("_BaseColor", initColorSides);
}

void SkullBridgePlank::Update() {
    if (!initialized) return;
    const float dt = Engine::Time::DeltaTime();
    if (shrinking) {
        shrinkTime += dt;
        // With the default times the motion is over after 0.333 s, and the clamp in ApplyShrink
        // holds the plank still for the rest of the second. It counts as shrinking all that while,
        // which is what keeps Hit from starting another step.
        if (shrinkTime < shrinkInterval) {
            ApplyShrink(shrinkTime / shrinkDuration);
        } else {
            ApplyShrink(1.0f);
            shrinking = false;
            scaleFrom = scaleTo;
            // A flash still fading writes the top's base colour again further down in this same
            // frame.
            RestoreColors();
            if (scaleFrom < gone) Object().SetActive(false);
        }
    }
    if (!theRenderer) return;
    Engine::MaterialProperties& overrides = theRenderer->Overrides(top);
    if (currentTint > gone) {
        // At 5 a second a full flash dies away in 0.2 s unless another hit renews it.
        currentTint = std::max(currentTint - tintFadePerSecond * dt, 0.0f);
        overrides.SetColor("_BaseColor", Math::Lerp(initColorTop, tintColorTop, currentTint));
        overrides.SetColor("_EmissionColor", Math::Lerp(black, tintColorTop, currentTint));
    } else {
        overrides.SetColor("_EmissionColor", black);
    }
}

}  // namespace Vessa
