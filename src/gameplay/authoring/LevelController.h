#pragma once

// The root of an authored level: it holds the level's settings, refreshes its items while they are edited, and bakes
// them into a level that can be played.

#include "engine/gui/NamedActions.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/pickups/CollectableTypes.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class LevelController final : public Engine::Component, public Engine::Gui::NamedActions {
public:
    static constexpr size_t setupCount = 5;
    static constexpr size_t groupCount = 5;

    /// Makes a controller the one that items belong to, for one scope in which they are built unseen.
    class BuildScope {
    public:
        explicit BuildScope(LevelController& controller);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();

    private:
        Engine::Ref<LevelController> before;
        bool showedPreviews;
    };

    void Describe(Engine::Fields& fields) override;

    // The one authored level: the object "LEVEL", which is found or else created.
    static void InitialSetup();
    static Engine::SceneObject& ParentLevelObject() { return ParentLevel().Object(); }
    static LevelController& ParentLevel();
    static bool ExistsParentLevelObject();
    static bool LevelExists();
    static Level& GetLevel();
    static const LevelTheme& Theme();
    static EditSpace CurrentEditSpace() { return EditSpace::Parent; }
    /// False where nobody sees the items, so that they can spare themselves placeholders and early refreshes.
    static bool ShowsPreviews();

    /// `RefreshItems`, then the environment.
    void Refresh(bool forcedActivateAllSetups);
    /// Repairs the anchoring tree and refreshes every item along it. False if the tree has a loop.
    bool RefreshItems(bool forcedActivateAllSetups);
    void RefreshSetups(bool forcedActivateAllSetups);

    /// The bake. It happens once.
    void PrepareForGame();

    int GetCollectablesCount() const;
    int GetSpawnpointsCount() const;
    int GetObjectCount() const;
    int ObjectsCountSetup(LevelSetup setup) const;
    /// The start, the spawnpoints in the order of the anchoring tree, and the finish.
    std::vector<Vector3> GetLevelTopologyPoints() const;
    void ResetCollectableGroupsVisibility() { collectableGroupsEnabledStates.fill(true); }
    const std::vector<Engine::Asset<Engine::Mesh>>& CustomMeshes() const { return customMeshes; }

    // The editing tools' merging of a baked or edited level's meshes, which changes the scene at once.
    /// The stationary nuts into one object, each balance platform's moving nuts into the platform, the conveyors'
    /// static parts into one object.
    void CombineMeshes();
    /// The active objects at and under `parent` whose names start with one of `childrenNames` (and the parent itself,
    /// with `mergeInParent`) become one object named `finalName`; the others are destroyed.
    void CombineChildMeshes(Engine::Transform& parent, const std::string& finalName, bool mergeInParent,
                            bool identicalObjects, const std::vector<std::string_view>& childrenNames);
    /// Every piece of plain road draws as one object, "Terrain Combined", with a submesh for each of its four
    /// materials; the pieces keep their colliders.
    void CombineTerrain();
    /// A new object at the origin with the given submesh of each object, in world space: merged into one submesh with
    /// the first object's material of that slot, or each in its own with each object's first material.
    static Engine::SceneObject& PackGameObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& objects,
                                                int subMeshIndex, bool mergeSubMeshes);
    static Engine::SceneObject& PackGameObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& objects,
                                                const std::vector<int>& subMeshIndexes, bool mergeSubMeshes);
    void DescribeActions(std::vector<Action>& actions) override;

    std::string levelTheme = "0";
    std::array<bool, groupCount> collectableGroupsEnabledStates{true, true, true, true, true};
    std::array<CollectableTypes, groupCount> collectableGroupsTypes{};  // coins
    std::array<bool, setupCount> isActiveSetup{true, true, true, true, true};

private:
    using Items = std::vector<Engine::Ref<LevelItem>>;

    void Awake() override;
    void OnLoadExistingLevel();

    Items GetItems(bool includeInactive = false) const {
        return Object().GetComponentsInChildren<LevelItem>(includeInactive);
    }
    Engine::Asset<LevelTheme> LoadLevelTheme();
    void ReportEmptySetupEntries() const;
    void ActivateAllCollectables() const;
    void TakePanoramaPoint() const;

    std::array<int, setupCount> objectsCountSetup{};
    std::vector<Engine::Asset<Engine::Mesh>> customMeshes;
    /// The working list of `CombineChildMeshes`, empty between calls.
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToCombine;
    std::optional<std::string> loadedLevelTheme;
    bool isBaked = false;
};

}  // namespace Vessa
