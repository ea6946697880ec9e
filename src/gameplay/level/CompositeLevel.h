#pragma once

#include "gameplay/level/Level.h"

namespace Vessa {

class EnvironmentPortal;
class FinishGate;

/// A level joined at run time from sections, each starting where the one before finishes. It owns them, answers for
/// their contents and passes every command on to them. Create it, set the flags, add the sections, then `Init`.
class CompositeLevel final : public Level {
public:
    static CompositeLevel& Create(std::string name);

    void Initialize();
    /// A section that failed to load is null, and makes `Init` fail.
    void AddLevel(Level* section);
    /// Raises `OnLoadFailed` at once when a section is missing or there are none.
    void Init(const Vector3& position, const Quaternion& rotation, bool pointStartIsPivot) override;
    /// Hands the gates and portals back to their pools.
    void CleanUp();

    void SetActive(bool state) override;
    void ResetLevel() override;
    void SetEnablePhysics(bool state) override;
    void StartLevel() override;
    void Pause(bool state) override;
    void SetTheme(Engine::Asset<LevelTheme> theme) override;
    void Destroy() override;

    void SetActiveLevelSetup(LevelSetup setup) override;
    void PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) override;
    void PrepareActiveCollectableKey(int difficulty, int ignored) override;
    /// Keeps at most three stars in the whole course.
    void PrepareCurrentCollectableStars(int difficulty) override;

    using Level::GetCollectablesCount;
    std::map<CollectableTypes, int> GetCollectablesCount() const override;
    /// The first call decides the space of all later ones.
    PointsPaths GetCameraPaths(Space space) override;
    OrientedPoint GetStartSpawnPoint(Space space) const override;
    OrientedPoint GetFinishPoint() const override;

    /// An environment portal at every seam.
    bool initPortals = false;
    /// A gate at each end.
    bool initGates = false;
    /// A spawnpoint, or a race spawnpoint, at every seam.
    bool initSpawnpoints = false;
    bool initSpawnpointsRaces = false;
    /// The sections' own spawnpoints.
    bool initSectionsSpawnpoints = false;

    std::vector<Engine::Ref<Level>> levels;
    std::vector<Engine::Ref<EnvironmentPortal>> portals;
    Engine::Ref<FinishGate> gateStart;
    Engine::Ref<FinishGate> gateFinish;

private:
    void PlaceSections();
    void AdoptContents(const Level& section);
    void PlaceGates();
    void AddSeamSpawnpoints();
    void AdoptSpawnpoints();
    void OnSectionLoaded();

    int levelsLoadedCount = 0;
    bool isMissingSection = false;
};

}  // namespace Vessa
