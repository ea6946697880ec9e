#pragma once

// Items that leave nothing behind but their pose, at which the level later puts something.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

/// Where the level's hard section is attached.
class LevelAnchoringPoint final : public PointItem {
public:
    LevelAnchoringPoint() : PointItem({.canHaveLevelSetup = false}) {}

private:
    void Bake() override;
};

/// Where the level shows the portal to its bonus level. While the level is edited the portal's frame stands here, with
/// arrows along the way it faces (green) and its up (blue).
class LevelBonusLevelPortal final : public PointItem {
public:
    LevelBonusLevelPortal()
        : PointItem({.label = "Bonus Level Portal",
                     .model = "Prefabs/_LevelItems#BonusLevelPortal",
                     .canHaveLevelSetup = false}) {}

private:
    void RefreshShape() override { LevelObject(); }
    void Bake() override;
};

/// Where a season's item, or the road trip's, may float over the road. A bonus level keeps one for each of its parts.
class LevelSeasonCollectItem final : public PointItem {
public:
    LevelSeasonCollectItem() : PointItem({.label = "Season Collect Item", .canHaveLevelSetup = false}) {}

private:
    void Bake() override;
};

/// Where a season's pack, or the road trip's, may wait beside the road.
class LevelSeasonCollectPack final : public PointItem {
public:
    LevelSeasonCollectPack() : PointItem({.label = "Season Collect Pack", .canHaveLevelSetup = false}) {}

private:
    void Bake() override;
};

/// Where the portal to another environment stands.
class LevelPortalLocation final : public PointItem {
public:
    LevelPortalLocation()
        : PointItem(
              {.label = "Portal Location", .model = "Prefabs/_LevelItems#PortalLocation", .canHaveLevelSetup = false}) {
    }

    void Describe(Engine::Fields& fields) override;
    /// Moves it to the usual distance from the start, if the level has one.
    void SetDefaultLocation();

    bool showPortal = true;

private:
    void RefreshShape() override;
    void Bake() override;
};

/// Starts the ball here instead of at the start, to try out a part of a level.
class LevelDebugSpawn final : public PointItem {
public:
    LevelDebugSpawn()
        : PointItem({.model = "Prefabs/_LevelItems#DebugSpawn",
                     .canHaveLevelSetup = false,
                     .olderNames = {"SpawnPoint", "DebugSpawnPoint"}}) {}

private:
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
    void Bake() override;
};

}  // namespace Vessa
