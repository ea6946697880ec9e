/*
 * Shows or hides a pot together with its trigger, and swaps its material on request.
 */
#include "gameplay/pickups/CoinPot.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/resources/ResourceHandler.h"

namespace Vessa {

REGISTER_COMPONENT(CoinPot);

void CoinPot::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("isCollected", isCollected)("potRenderer", potRenderer);
    fields("potMaterials", potMaterials);
}

void CoinPot::SetCollected(bool state) {
    isCollected = state;
    // The level can switch the collider back on without regard to isCollected, so the object is
    // made inactive as well.
    EnablePhysics(!state);
    Object().SetActive(!state);
}

void CoinPot::SetPotMaterial(int index) {
    // With three materials, 0 to 2 are accepted; with an empty list every index is turned down.
    if (!potRenderer || index < 0 || index >= static_cast<int>(potMaterials.size())) return;
    potRenderer->SetSharedMaterial(potMaterials[static_cast<std::size_t>(index)]);
}

void CoinPot::EnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::CoinPot> LoadCoinPot() {
    return LoadComponent<Vessa::CoinPot>("Prefabs/_Level/CoinPot", "CoinPot");
}

}  // namespace ResourceHandler
