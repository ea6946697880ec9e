#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/LevelSetup.h"
#include "gameplay/level/LoadedLevel.h"
#include "gameplay/level/gates/GatePlacement.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class Economy;
class LevelTheme;
class SoundController;

/// Base of the level managers. It keeps the current level and a few around it in the scene, end to end and joined by
/// gates, and loads at most one a frame. A manager says which levels those are, what they are made of and how they
/// look.
class LevelWindow : public Engine::Component {
public:
    /// The sound controller and the camera may be empty.
    virtual void Init(Engine::Ref<SoundController> sound, Engine::Ref<Economy> playerEconomy,
                      Engine::Ref<Engine::Camera> camera, Engine::Asset<LevelTheme> defaultTheme);
    void SetCurrentLevelID(int levelID) { currentLevelID = levelID; }

    /// Moves the window to the current level and calls back when all of it is ready, at once if it already was.
    /// False means that a level could not be loaded, which is logged. The window then ends short of that level;
    /// if it was the current one, `CurrentLevel` is empty.
    void LoadLevels(Engine::Action<bool> onLevelsLoaded);
    /// Also abandons a load that is under way, without calling back.
    void UnloadAllLevels();
    /// The window itself moves at the next `LoadLevels`.
    void AdvanceCurrentLevel();
    /// Only the current level keeps its physics, and the levels behind it lose their pickups.
    void ResetLevels(bool disableCollectables);
    void StartLevels();
    /// For the levels below `untilLevel`, or for all when that is not positive.
    void SetLevelsTheme(const Engine::Asset<LevelTheme>& levelTheme, int untilLevel = -1);

    Engine::Ref<Level> CurrentLevel() const;
    int CurrentLevelActualID() const;
    Engine::Ref<FinishGate> CurrentFinishGate() const;
    /// These two log an error when there is none.
    Engine::Ref<Level> NextLevel() const;
    Engine::Ref<Level> PrevLevel() const;
    /// The gate through which the ball comes into the current level.
    Engine::Ref<FinishGate> PreviousGate() const;
    const std::vector<LoadedLevel>& CurrentLevels() const { return currentLevels; }
    std::string CurrentLevelsToString() const;

    static OrientedPoint CalculateFinishGateLocation(const Level& level) { return FinishGateLocation(level); }
    static OrientedPoint CalculateStartGateLocation(const Level& level) { return StartGateLocation(level); }

    /// The debug menu's choice for every level that loads from now on.
    static inline LevelSetup forcedSetup = LevelSetup::Default;

    int currentLevelID = -1;
    /// Callers say here, for the debug menu, who loaded the levels.
    std::string debugCurrentLevels;

protected:
    struct Reach {
        int behind;
        int ahead;
    };

    virtual Reach WindowReach() const = 0;
    virtual LoadedLevel MakeEntry(int levelID) const = 0;
    /// Asks for the entry's templates; a composite is created here too.
    virtual void RequestTemplates(LoadedLevel& entry) = 0;
    virtual LevelSetup SetupFor(int levelID) const = 0;
    /// Just before and just after a level is placed.
    virtual void PrepareLevel(Level& /*level*/) {}
    virtual void OnLevelPlaced(Level& /*level*/) {}
    /// Whether a level wears the bonus look in place of the world's.
    virtual bool HasBonusLook(int /*levelID*/) const { return false; }
    /// The last word on an entry's gates, after every load.
    virtual void DressGates(int index) = 0;
    virtual void OnWindowLoaded() {}
    /// Seconds of real time after which a load gives up on the templates that have not come, and fails; 0 waits on.
    virtual float LoadTimeLimit() const { return 0.0f; }

    /// Makes the load wait for this level too.
    void AwaitLevel(Level& level);
    /// Two levels ahead, or one on a device that was measured to be slow.
    static int UsualReachAhead();
    static void NameLevel(Level& level, int levelID);
    /// Null outside the window.
    const LoadedLevel* EntryAt(int index) const;

    Engine::Ref<Economy> economy;
    Engine::Ref<Engine::Camera> gameCamera;
    int currentLevelIndex = -1;

private:
    void PrepareWindow();
    void UnloadInactiveLevels();
    Engine::Routine Load();
    void DropFailedLevels();
    void SetUpLevel(int index);
    void DressLevels();
    void ApplyTheme(const LoadedLevel& entry, const Engine::Asset<LevelTheme>& worldTheme) const;
    /// Whether every level that the load waits for has loaded, or is gone.
    bool HasAwaitedAll();
    /// Whether the load has run past its limit; the first time, it says so.
    bool IsOverdue(float startedAt);
    void FinishLoading();

    Engine::Ref<SoundController> soundController;
    Engine::Asset<LevelTheme> defaultLevelTheme;
    std::vector<LoadedLevel> currentLevels;

    Engine::RoutineHandle loading;
    Engine::Action<bool> OnLevelsLoaded;
    /// The levels that have not loaded yet. One that leaves the window first is no longer waited for.
    std::vector<Engine::Ref<Level>> awaitedLevels;
    bool hasFailed = false;
};

}  // namespace Vessa
