#pragma once

#include <string>
#include <vector>

#include "foundation/resources/ILoadable.h"
#include "foundation/scene/CachedComponent.h"
#include "gameplay/level/LevelSetup.h"
#include "gameplay/level/contents/CoursePaths.h"
#include "gameplay/level/contents/HardSectionHost.h"
#include "gameplay/level/contents/LevelExtras.h"
#include "gameplay/level/contents/LevelSkins.h"
#include "gameplay/level/contents/PickupRoster.h"
#include "gameplay/level/contents/SpawnpointRoster.h"
#include "gameplay/level/contents/TutorialRoster.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Vessa {

class FinishPlatform;
class LevelTheme;
class SoundEmitter;

/// One playable course between a start point and a finish point. It is placed by `Init`, prepares itself over the next
/// few frames, raises `OnLoaded`, and from then on drives its parts through the level events. What it holds is kept by
/// its bases, one for each kind of content. Every stored pose is in the level's own frame.
class Level : public CachedComponent,
              public ILoadable,
              public SpawnpointRoster,
              public PickupRoster,
              public TutorialRoster,
              public CoursePaths,
              public HardSectionHost,
              public LevelExtras,
              public LevelSkins {
public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    void Describe(Engine::Fields& fields) override;

    /// Puts the root, or with `pointStartIsPivot` the start point, on the pose and begins to load.
    virtual void Init(const Vector3& position, const Quaternion& rotation, bool pointStartIsPivot);
    float GetLoadPercent() const override { return 0.0f; }
    /// Raises `OnLoaded` and drops its handlers.
    void FireOnLoaded();
    void FireOnSoundEmitterCreated(Engine::Ref<SoundEmitter> emitter) { OnSoundEmitterCreated(emitter); }

    virtual void SetActive(bool state) { Object().SetActive(state); }
    virtual void ResetLevel();
    virtual void SetEnablePhysics(bool state);
    virtual void StartLevel() { OnLevelStart(*this); }
    virtual void Pause(bool state) { OnLevelPause(*this, state); }
    /// Before the level has loaded, the theme is only stored.
    virtual void SetTheme(Engine::Asset<LevelTheme> theme);
    /// Hands the pooled objects back and releases the level.
    virtual void Destroy();

    /// Keeps one of the alternative groups of objects and destroys the others.
    virtual void SetActiveLevelSetup(LevelSetup setup);
    void ActivateLevelSetup();
    /// Null for `Default`.
    Objects* GetSetupList(LevelSetup setup);

    int GetId() const { return id; }
    OrientedPoint WorldPose() const final { return OrientedPoint(GetTransform()); }
    OrientedPoint GetPointStart(Space space) const { return InSpace(pointStart, space); }
    OrientedPoint GetPointFinish(Space space) const { return InSpace(pointFinish, space); }
    OrientedPoint GetPanoramaPoint(Space space) const { return InSpace(panoramaPoint, space); }
    virtual OrientedPoint GetStartSpawnPoint(Space space) const;
    /// Where the ball comes to rest, in the world; zero without a finish platform.
    virtual OrientedPoint GetFinishPoint() const;

    /// Takes a spawnpoint from the pool and puts it at a world pose.
    void AddSpawnpoint(const Vector3& position, const Quaternion& rotation, bool isRacesSpawnpoint);
    void SetActiveSpawnpointsPercentage(float percent) { KeepShareOfSpawnpoints(percent, id); }
    /// Takes out the coin nearest the start and gives its world pose, or none.
    OrientedPoint RemoveFirstCoin() { return RemoveCoinNearest(GetPointStart(Space::World).position); }
    void SetPipesMaterial(const Engine::Asset<Engine::Material>& material);

    /// The provisional platforms that a course is authored with.
    void DestroyDummyPlatforms();
    void TryRestoreDummyPlatforms(bool racesMode);
    /// Empties the lists that a bake fills.
    void PrepareForGame();

    /// Raised in place of `OnLoaded` when the level can't be put together.
    Engine::Event<> OnLoadFailed;
    /// Every emitter that is created while the level lives, not only its own.
    Engine::Event<Engine::Ref<SoundEmitter>> OnSoundEmitterCreated;
    Engine::Event<Level&> OnLevelInit;
    Engine::Event<Level&> OnLevelReset;
    Engine::Event<Level&, bool> OnLevelEnablePhysics;
    Engine::Event<Level&> OnLevelStart;
    Engine::Event<Level&, bool> OnLevelPause;
    Engine::Event<Level&> OnLevelDestroy;
    Engine::Event<Level&> OnLevelThemeChanged;

    int id = -1;
    int version = -1;
    std::string prefix;
    /// Empty or "0" when the level has no environment of its own.
    std::string environmentID;
    Engine::Asset<LevelTheme> levelTheme;

    LevelSetup activeLevelSetup = LevelSetup::Default;
    Objects setup1, setup2, setup3, setup4, setup5;

    OrientedPoint pointStart = OrientedPoint::none;
    OrientedPoint pointFinish = OrientedPoint::none;
    OrientedPoint panoramaPoint = OrientedPoint::none;
    bool hasSpawnPointStart = false;
    OrientedPoint spawnPointStart;
    bool hasSpawnPointDebug = false;
    OrientedPoint spawnPointDebug;

    Engine::Ref<FinishPlatform> finishPlatform;
    Engine::Ref<Engine::SceneObject> platformStart;
    Engine::Ref<Engine::SceneObject> platformFinish;
    std::vector<Engine::Ref<Engine::Collider>> staticColliders;

protected:
    void Awake() override;
    void Start() override { started = true; }

    void Place(const OrientedPoint& target, bool pointStartIsPivot);

private:
    Engine::Routine Prepare();
    void SetupPipes();

    std::vector<Engine::Ref<Engine::Renderer>> pipeRenderers;
    bool physicsEnabled = true;
    bool started = false;
    bool initialized = false;
};

}  // namespace Vessa
