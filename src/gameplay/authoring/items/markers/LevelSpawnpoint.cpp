/*
 * Carries a spawnpoint's number from the item to the level. The number is part of the item's
 * label, and Bake copies it to the `Spawnpoint`, which joins the level's list with its trigger
 * off.
 */
#include "gameplay/authoring/items/markers/LevelSpawnpoint.h"

#include "engine/physics/Collider.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSpawnpoint);

void LevelSpawnpoint::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("spawnpointNumber", spawnpointNumber);
}

void LevelSpawnpoint::SetSpawnpointNumber(int number) {
    spawnpointNumber = number;
    // The label contains the number, so the name is set again after each change, for instance to
    // "SP 3".
    SetName(Label());
}

std::string LevelSpawnpoint::Label() const {
    return fmt::format("{} {}", PointItem::Label(), spawnpointNumber);
}

void LevelSpawnpoint::RefreshShape() {
    LevelObject().GetComponent<Spawnpoint>()->SetMaterials(Theme().spawnpoint);
}

void LevelSpawnpoint::Bake() {
    auto& spawnpoint = Link<Spawnpoint>(HandOver());
    spawnpoint.Object().SetName("Spawnpoint");
    spawnpoint.spawnpointNumber = spawnpointNumber;
    // Without an arrow the spawnpoint keeps the place that its template gave it.
    spawnpoint.spawnPoint = TakeArrow().value_or(spawnpoint.spawnPoint);
    spawnpoint.triggerCollider->SetEnabled(false);
    GetLevel().spawnpoints.emplace_back(spawnpoint);
}

}  // namespace Vessa
