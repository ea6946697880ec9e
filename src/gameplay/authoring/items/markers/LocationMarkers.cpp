/*
 * Baking turns each marker into plain data on the level: a pose and, except for the anchoring
 * point, a flag that the pose is set. LevelAnchoringPoint writes the pose of its level object,
 * LevelDebugSpawn goes through TakeArrow, and the others write WorldPose().
 */
#include "gameplay/authoring/items/markers/LocationMarkers.h"

#include "engine/scene/Scene.h"
#include "gameplay/authoring/items/markers/LevelDummyPlatforms.h"
#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelAnchoringPoint);
REGISTER_COMPONENT(LevelBonusLevelPortal);
REGISTER_COMPONENT(LevelPortalLocation);
REGISTER_COMPONENT(LevelSeasonCollectItem);
REGISTER_COMPONENT(LevelSeasonCollectPack);
REGISTER_COMPONENT(LevelDebugSpawn);

namespace {

constexpr float defaultPortalDistance = 27.5f;  // from the rear of the start platform
constexpr float ballRadius = 0.5f;

}  // namespace

void LevelAnchoringPoint::Bake() {
    GetLevel().hardcoreSectionLocation = OrientedPoint(LevelObject().GetTransform());
}

void LevelBonusLevelPortal::Bake() {
    GetLevel().hasBonusLevelPortalLocation = true;
    GetLevel().bonusLevelPortalLocation = WorldPose();
}

void LevelSeasonCollectItem::Bake() {
    Level& level = GetLevel();
    level.hasSeasonCollectItem = true;
    level.seasonCollectItemLocation = WorldPose();
    // The single pose and the list are both filled. With two such markers the single pose is that
    // of the one baked last, while the list holds both.
    level.hasSeasonCollectItems = true;
    level.seasonCollectItemsLocation.push_back(level.seasonCollectItemLocation);
}

void LevelSeasonCollectPack::Bake() {
    GetLevel().hasSeasonCollectPack = true;
    GetLevel().seasonCollectPackLocation = WorldPose();
}

void LevelPortalLocation::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("showPortal", showPortal);
}

void LevelPortalLocation::SetDefaultLocation() {
    const auto start = Engine::Scene::FindComponent<LevelDummyStart>();
    // In a scene without a start the marker stays where it is.
    if (!start) return;
    SetPosition(start->GetTransform().TransformPoint(Math::forward * defaultPortalDistance), EditSpace::World);
    SetRotation(start->GetTransform().Rotation(), EditSpace::World);
}

void LevelPortalLocation::RefreshShape() {
    const Engine::Transform& previews = LevelObject().GetTransform();
    // Only the first child is switched, so the portal's preview has to come first among the
    // children.
    if (previews.ChildCount() > 0) previews.Child(0).Object().SetActive(showPortal);
}

void LevelPortalLocation::Bake() {
    GetLevel().hasPortalLocation = true;
    GetLevel().portalLocation = WorldPose();
}

OrientedPoint LevelDebugSpawn::GetLocalSurfacePoint(int, Vector2) {
    // The surface lies 0.5 below the origin, so the origin is the middle of a ball resting there.
    return {Math::down * ballRadius, Surfaces::Standing()};
}

void LevelDebugSpawn::Bake() {
    TakeArrow(GetLevel().hasSpawnPointDebug, GetLevel().spawnPointDebug);
}

}  // namespace Vessa
