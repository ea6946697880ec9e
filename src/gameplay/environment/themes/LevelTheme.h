#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "gameplay/environment/themes/MaterialSets.h"

namespace Engine {
class Texture;
}

namespace Vessa {

/// Dresses a level: one material set for each kind of course object. docs/content.md shows how to write one.
class LevelTheme {
public:
    static Engine::Asset<LevelTheme> FromJson(const Engine::Json& json);

    /// Whether every set is present, whatever it holds.
    bool IsValid() const;
    void SetAllDirty() {}
    /// Changes this theme's sets in place.
    void CopyFrom(const LevelTheme& other);
    /// The fixed sets and the description are not compared.
    bool IsSameAs(const LevelTheme& other) const;

    /// The sets that are missing or have an empty slot.
    const std::vector<std::string>& GetInvalidMaterials();
    /// The sets in which a slot holds the theme editor's placeholder.
    const std::vector<std::string>& GetMaterialsThatContainDefault();
    MaterialSet::Materials GetAllMaterialsUsingReflection(bool skipFixedMaterials) const;
    std::vector<Engine::Asset<Engine::Texture>> GetAllTexturesUsingReflection(bool skipFixedMaterials) const;

    std::string description;

    Engine::Asset<MaterialsTerrain> terrainNormal;
    Engine::Asset<MaterialsTerrain> terrainRamp;
    Engine::Asset<MaterialsTerrain> terrainArrows;
    Engine::Asset<MaterialsTerrain> terrainSideArrows;
    Engine::Asset<MaterialsTerrain> terrainTemporary;
    Engine::Asset<MaterialsTerrain> terrainSlippery;
    Engine::Asset<MaterialsPipe> pipe;
    Engine::Asset<MaterialsSpeedBump> speedBump;
    Engine::Asset<MaterialsRoadblock> roadblock;
    Engine::Asset<MaterialsSpawnpoint> spawnpoint;
    Engine::Asset<MaterialsHingePlatform> hingePlatform;
    Engine::Asset<MaterialsBalancePlatform> balancePlatform;
    Engine::Asset<MaterialsMovingPlatform> movingPlatform;
    Engine::Asset<MaterialsSawblade> sawblade;
    Engine::Asset<MaterialsHammer> hammer;
    Engine::Asset<MaterialsPropeller> propeller;
    Engine::Asset<MaterialsRoller> roller;
    Engine::Asset<MaterialsConveyor> conveyor;
    Engine::Asset<MaterialsTrampoline> trampoline;
    Engine::Asset<MaterialsSpringBumper> springBumper;
    Engine::Asset<MaterialsPushBumper> pushBumper;
    Engine::Asset<MaterialsMovingPushBumper> movingPushBumper;
    Engine::Asset<MaterialsSpike> spike;
    Engine::Asset<MaterialsMovingSpike> movingSpike;
    Engine::Asset<MaterialsFixedBox> fixedBox;
    Engine::Asset<MaterialsMovingBox> movingBox;
    Engine::Asset<MaterialsFan> fan;
    Engine::Asset<MaterialsPushBall> pushBall;
    Engine::Asset<MaterialsPushBox> pushBox;
    Engine::Asset<MaterialsPushSmallBox> pushSmallBox;
    Engine::Asset<MaterialsExplosiveMine> explosiveMine;
    Engine::Asset<MaterialsObjectSpawner> objectSpawner;
    Engine::Asset<MaterialsObjectSpawnerBall> objectSpawnerBall;
    Engine::Asset<MaterialsObjectSpawnerBox> objectSpawnerBox;
    Engine::Asset<MaterialsObjectSpawnerExplosiveMine> objectSpawnerExplosiveMine;
    Engine::Asset<MaterialsObjectSpawner> projectileSpawner;
    Engine::Asset<MaterialsObjectSpawnerProjectile> projectileSpawnerProjectile;
    Engine::Asset<MaterialsCoin> coin;

    // The fixed sets, which look the same in every world.
    Engine::Asset<MaterialsTerrain> terrainBonus;
    Engine::Asset<MaterialsTerrain> terrainBonusNew;
    Engine::Asset<MaterialsTerrain> terrainRaceSimple;
    Engine::Asset<MaterialsTerrain> terrainRaceStripes;
    Engine::Asset<MaterialsTerrain> terrainCheckers;
    Engine::Asset<MaterialsTerrain> terrainRaceCorner;
    Engine::Asset<MaterialsTerrain> terrainTest2;

private:
    std::vector<std::string> invalidMaterials;
    std::vector<std::string> haveDefaultMaterials;
};

}  // namespace Vessa

namespace ResourceHandler {

/// Null when there is no such theme.
Engine::Asset<Vessa::LevelTheme> LoadLevelTheme(std::string_view name);
Engine::Asset<Vessa::LevelTheme> LoadLevelTheme(int themeNumber);

}  // namespace ResourceHandler
