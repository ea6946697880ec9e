/*
 * Steps a renderer through a list of materials at a fixed interval while active, and puts the
 * default back when switched off. Each change restarts the interval.
 */
#include "gameplay/level/gates/GateChristmassLightShow.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(GateChristmassLightShow);

void GateChristmassLightShow::Describe(Engine::Fields& fields) {
    fields("defaultMaterial", defaultMaterial)("materials", materials)("changeInterval", changeInterval)("isActive",
                                                                                                         isActive);
}

void GateChristmassLightShow::SetActive(bool state) {
    isActive = state;
    nextMaterialIndex = 0;
    // Starting on the last material lets Update go on from index 0 without a repeat: three
    // materials show as 2, 0, 1, 2. An empty list gets the default.
    Wear(state && !materials.empty() ? materials.back() : defaultMaterial);
}

void GateChristmassLightShow::Update() {
    if (!isActive || materials.empty() || Engine::Time::Now() - lastChangeTime < changeInterval) return;
    Wear(materials[nextMaterialIndex]);
    nextMaterialIndex = (nextMaterialIndex + 1) % materials.size();
}

void GateChristmassLightShow::Wear(const MaterialSet::Material& material) {
    lastChangeTime = Engine::Time::Now();
    GetComponent<Engine::Renderer>()->SetSharedMaterial(material);
}
