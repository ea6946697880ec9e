/*
 * Keeps a run of consecutive levels around the current one loaded, placed end to end and joined by
 * gates. `LoadLevels` first brings the list of entries up to date, then starts the `Load` routine,
 * which requests templates, drops failed levels, sets up the new ones in order, applies themes and
 * reports the result. Derived classes supply the window's reach, the entries and the hooks along
 * the way. `currentLevelID` says where the window belongs and `currentLevelIndex` where that level
 * sits in `currentLevels`; the two have to move together. Init comes first, since dressing the
 * levels reads the economy.
 */
#include "gameplay/level/LevelWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/SubLevel.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"

namespace Vessa {
namespace {

constexpr std::string_view measuredFrameRateKey = "sfps";
// A measured rate below this shortens the usual reach ahead from two levels to one.
constexpr int smoothFrameRate = 40;

// Moves the gate to the end of its siblings, so the order of calls in `DressLevels` sets the order
// in the hierarchy.
void SetUpGate(FinishGate& gate, int levelID, Level* linkedLevel) {
    gate.Object().SetName(fmt::format("Gate Level {}", levelID));
    gate.GetTransform().SetAsLastSibling();
    gate.SetupTerrain(linkedLevel, false);
}

}  // namespace

void LevelWindow::Init(Engine::Ref<SoundController> sound, Engine::Ref<Economy> playerEconomy,
                       Engine::Ref<Engine::Camera> camera, Engine::Asset<LevelTheme> defaultTheme) {
    soundController = sound;
    economy = playerEconomy;
    gameCamera = camera;
    defaultLevelTheme = std::move(defaultTheme);
}

int LevelWindow::UsualReachAhead() {
    const int frameRate = UserPrefs::GetInt(measuredFrameRateKey);
    // A rate of 0 or less counts as not measured and gets the full reach: 0 and 40 give 2, while
    // 39 gives 1.
    return frameRate > 0 && frameRate < smoothFrameRate ? 1 : 2;
}

void LevelWindow::LoadLevels(Engine::Action<bool> onLevelsLoaded) {
    // The routine walks `currentLevels` across frames, so it has to stop before the list is
    // changed. The callback of a load cut short this way is replaced without being called.
    loading.Stop();
    OnLevelsLoaded = std::move(onLevelsLoaded);
    hasFailed = false;
    PrepareWindow();
    UnloadInactiveLevels();
    loading = StartRoutine(Load());
}

void LevelWindow::UnloadAllLevels() {
    loading.Stop();
    // Dropped without a call: whoever waited for the load hears nothing of the unloading.
    OnLevelsLoaded = nullptr;
    awaitedLevels.clear();
    for (LoadedLevel& entry : currentLevels) entry.active = false;
    UnloadInactiveLevels();
}

// Marks what stays and appends what is new, leaving the unloading to `UnloadInactiveLevels`, which
// must follow. With current level 7, a reach of 1 behind and 2 ahead, and the levels 5 to 8
// loaded, 5 is marked inactive and 9 appended. During a rebuild the list briefly holds two entries
// with the current ID, the old one inactive.
void LevelWindow::PrepareWindow() {
    const Reach reach = WindowReach();
    const int firstID = std::max(1, currentLevelID - reach.behind);
    const LoadedLevel* current = EntryAt(currentLevelIndex);
    // Nothing in the window is of use after a jump to another level.
    const bool startsAfresh = !current || current->levelID != currentLevelID;
    // A different number of extra sections calls for a new current level, and those beyond it go
    // too, since they are placed from its end. Both flags are worked out before the list grows, as
    // `current` points into it and appending may move the entries.
    const bool rebuildsCurrent = !startsAfresh && !EconomySettings::IsBonusLevel(currentLevelID) &&
                                 current->extraSections != MakeEntry(currentLevelID).extraSections;

    // The starting value counts when no entry stays active: the whole window after a jump, or from
    // the current level on when a rebuild has nothing behind it.
    int nextID = startsAfresh ? firstID : currentLevelID;
    for (LoadedLevel& entry : currentLevels) {
        entry.active =
            !startsAfresh && entry.levelID >= firstID && !(rebuildsCurrent && entry.levelID >= currentLevelID);
        if (entry.active) nextID = entry.levelID + 1;
    }
    for (; nextID <= currentLevelID + reach.ahead; ++nextID) currentLevels.push_back(MakeEntry(nextID));
}

void LevelWindow::UnloadInactiveLevels() {
    for (LoadedLevel& entry : currentLevels) {
        if (!entry.active) entry.Unload();
    }
    std::erase_if(currentLevels, [](const LoadedLevel& entry) { return !entry.active; });
    // Erasing shifts the entries, so the index is looked up again by ID. It becomes -1 when the
    // current level itself is gone, which the accessors answer with an empty result.
    const auto current = std::ranges::find(currentLevels, currentLevelID, &LoadedLevel::levelID);
    currentLevelIndex = current == currentLevels.end() ? -1 : static_cast<int>(current - currentLevels.begin());
}

Engine::Routine LevelWindow::Load() {
    const float startedAt = Engine::Time::UnscaledNow();
    for (LoadedLevel& entry : currentLevels) {
        // Entries kept from an earlier load already have their level or their requests.
        if (entry.level || !entry.asyncLoadedLevels.empty()) continue;
        RequestTemplates(entry);
        // One level is requested per frame, which spreads the cost of starting the loads.
        co_await Engine::NextFrame();
    }
    // A template that never comes fails its level, as one that could not be loaded does.
    while (!std::ranges::all_of(currentLevels, &LoadedLevel::IsAsyncLoadingComplete) && !IsOverdue(startedAt))
        co_await Engine::NextFrame();

    DropFailedLevels();
    // Runs only after the failed levels are gone, and from the lowest index up, since a level's
    // position is taken from the end of the one before it.
    for (int index = 0; index < std::ssize(currentLevels); ++index) SetUpLevel(index);
    DressLevels();
    while (!HasAwaitedAll() && !IsOverdue(startedAt)) co_await Engine::NextFrame();
    FinishLoading();
}

// Both waits in `Load` pass the same start time, so the limit covers the whole load and not each
// wait. A limit of 0 or less means waiting without end. The message is skipped once the load
// already counts as failed.
bool LevelWindow::IsOverdue(float startedAt) {
    const float limit = LoadTimeLimit();
    if (limit <= 0.0f || Engine::Time::UnscaledNow() - startedAt < limit) return false;
    if (!std::exchange(hasFailed, true))
        Engine::Log::Error("The levels {} did not load within {} s", CurrentLevelsToString(), limit);
    return true;
}

// The window has no gaps, so a failed level takes along those beyond it.
void LevelWindow::DropFailedLevels() {
    for (const LoadedLevel& failed : currentLevels) {
        // A level set up by an earlier load is not checked again.
        if (failed.initialized || failed.HasAllTemplates()) continue;
        Engine::Log::Error("Level {} could not be loaded", failed.levelID);
        hasFailed = true;
        for (LoadedLevel& entry : currentLevels) {
            // In a window from 6 to 9 with current level 7, a failure of 8 takes 8 and 9, one of 6
            // takes 6 alone, and one of 7 meets both conditions and takes everything. Entries are
            // only marked here, because erasing them would upset the two loops.
            const bool isBeyondAhead = failed.levelID >= currentLevelID && entry.levelID >= failed.levelID;
            const bool isBeyondBehind = failed.levelID <= currentLevelID && entry.levelID <= failed.levelID;
            if (isBeyondAhead || isBeyondBehind) entry.active = false;
        }
    }
    UnloadInactiveLevels();
}

void LevelWindow::NameLevel(Level& level, int levelID) {
    level.id = levelID;
    level.Object().SetName(fmt::format("Level {} -> {}", levelID, level.Name()));
    level.DestroyDummyPlatforms();
}

void LevelWindow::SetUpLevel(int index) {
    LoadedLevel& entry = currentLevels[static_cast<std::size_t>(index)];
    // A level kept from an earlier load stays as it is and where it is. `Assemble` runs once per
    // entry and has to leave `entry.level` filled, as it is used right after.
    if (std::exchange(entry.initialized, true)) return;
    entry.Assemble();
    Level& level = *entry.level;
    NameLevel(level, entry.levelID);
    if (soundController) level.OnSoundEmitterCreated.Add(*soundController, &SoundController::OnSoundEmitterCreated);
    if (!EconomySettings::IsBonusLevel(entry.actualLevelID)) {
        // A forced setup overrides the one chosen for the level; `Default` stands for no forcing.
        // Bonus levels get neither.
        level.SetActiveLevelSetup(forcedSetup == LevelSetup::Default ? SetupFor(entry.levelID) : forcedSetup);
    }
    PrepareLevel(level);
    // Comes before `Init`, so that an `OnLoaded` raised while the level initialises is not missed.
    AwaitLevel(level);

    const LoadedLevel* previous = EntryAt(index - 1);
    // The first entry of the window lies at the origin; a later one continues from the end of its
    // predecessor, which must therefore be set up already.
    const OrientedPoint location = previous ? NextLevelLocation(*previous->level) : OrientedPoint::zero;
    level.Init(location.position, location.rotation, true);
    OnLevelPlaced(level);
    entry.finishGate = PlaceFinishGate(level);
    // Other levels are entered through the finish gate of the level before, so only level 1 needs
    // a start gate.
    if (entry.levelID == 1) entry.startGate = PlaceStartGate(level);
}

void LevelWindow::AwaitLevel(Level& level) {
    awaitedLevels.emplace_back(level);
    // The captured address serves only for comparison with the awaited handles and is not
    // followed.
    level.OnLoaded.Add(*this, [this, loaded = &level] {
        std::erase_if(awaitedLevels, [loaded](const Engine::Ref<Level>& awaited) { return awaited.Get() == loaded; });
    });
}

bool LevelWindow::HasAwaitedAll() {
    // A handle that has gone empty can no longer report, and would hold up the load until the time
    // limit.
    std::erase_if(awaitedLevels, [](const Engine::Ref<Level>& awaited) { return !awaited; });
    return awaitedLevels.empty();
}

// Goes over kept levels as well as new ones, so a change of the selected world reaches the whole
// window at the next load. Start gate, level and finish gate are each moved to the end in turn,
// which leaves the hierarchy in the order of the course.
void LevelWindow::DressLevels() {
    const auto worldTheme = ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(economy->GetSelectedWorld()));
    for (const LoadedLevel& entry : currentLevels) {
        if (entry.startGate) {
            SetUpGate(*entry.startGate, entry.levelID, entry.level);
            entry.startGate->SetPipesActive(true);
        }
        entry.level->GetTransform().SetAsLastSibling();
        SetUpGate(*entry.finishGate, entry.levelID, nullptr);
        ApplyTheme(entry, worldTheme);
        for (const auto& attached : entry.level->hardcoreSectionLevels) attached->subLevel->SetTheme(worldTheme);
    }
    for (int index = 0; index < std::ssize(currentLevels); ++index) DressGates(index);
}

// For level 7 the finish gate is dressed for level 8: if 8 has the bonus look, the gate wears the
// default theme although 7 wears the world's.
void LevelWindow::ApplyTheme(const LoadedLevel& entry, const Engine::Asset<LevelTheme>& worldTheme) const {
    const auto themeOf = [&](int levelID) { return HasBonusLook(levelID) ? defaultLevelTheme : worldTheme; };
    // A gate's floor belongs to the level that it leads into.
    const auto dress = [&](FinishGate* gate, int levelID) {
        if (gate) gate->SetTerrainLook(HasBonusLook(levelID), false, themeOf(levelID));
    };
    if (entry.level) entry.level->SetTheme(themeOf(entry.levelID));
    dress(entry.startGate, entry.levelID);
    dress(entry.finishGate, entry.levelID + 1);
}

// `untilLevel` itself is excluded, and 0 or less means no bound. With 9, the levels up to 8
// change, and so does the finish gate of 8, though it leads into 9. Levels with the bonus look get
// the default theme here too.
void LevelWindow::SetLevelsTheme(const Engine::Asset<LevelTheme>& levelTheme, int untilLevel) {
    for (const LoadedLevel& entry : currentLevels) {
        if (untilLevel <= 0 || entry.levelID < untilLevel) ApplyTheme(entry, levelTheme);
    }
}

void LevelWindow::FinishLoading() {
    // The hook is skipped when the current level was dropped, but the callback still hears of the
    // failure. The hook comes first, so its work is done when the caller is told.
    if (CurrentLevel()) OnWindowLoaded();
    OnLevelsLoaded.CallOnce(!hasFailed);
}

// Moves the ID and the index together, so that the next `LoadLevels` sees no jump and keeps the
// levels already there. The window itself isn't extended here; at its last level the call changes
// nothing.
void LevelWindow::AdvanceCurrentLevel() {
    const auto next = NextLevel();
    if (!next) return;
    currentLevelID = next->id;
    ++currentLevelIndex;
}

void LevelWindow::ResetLevels(bool disableCollectables) {
    for (const LoadedLevel& entry : currentLevels) {
        // An entry that is still loading may have no level to reset yet.
        if (!entry.initialized) continue;
        Level& level = *entry.level;
        // Levels already passed show no pickups, whatever the argument.
        const bool showsPickups = !disableCollectables && entry.levelID >= currentLevelID;
        level.SetActiveCollectables(showsPickups);
        level.SetActiveCollectableKeys(showsPickups);
        const bool isCurrent = &entry == EntryAt(currentLevelIndex);
        // The current level gets its physics before the reset, the others lose theirs after it, so
        // `ResetLevel` doesn't run on the current level with physics switched off.
        if (isCurrent) level.SetEnablePhysics(true);
        level.ResetLevel();
        if (!isCurrent) level.SetEnablePhysics(false);
    }
}

void LevelWindow::StartLevels() {
    if (currentLevels.empty()) return Engine::Log::Error("StartLevels : no levels to start");
    if (const auto level = CurrentLevel()) return level->StartLevel();
    Engine::Log::Error("StartLevels : cannot start index {}", currentLevelIndex);
    Engine::Log::Error("StartLevels : cannot start index {}, first currentLevel: {}",
                       currentLevelIndex < 0 ? "lower than 0" : "higher than count", currentLevels.front().levelID);
}

// The pointer leads into `currentLevels` and is good only until entries are added or erased. Any
// index may be passed, -1 included, which the neighbour look-ups rely on.
const LoadedLevel* LevelWindow::EntryAt(int index) const {
    return index >= 0 && index < std::ssize(currentLevels) ? &currentLevels[static_cast<std::size_t>(index)] : nullptr;
}

Engine::Ref<Level> LevelWindow::CurrentLevel() const {
    const LoadedLevel* current = EntryAt(currentLevelIndex);
    return current ? current->level : nullptr;
}

int LevelWindow::CurrentLevelActualID() const {
    const LoadedLevel* current = EntryAt(currentLevelIndex);
    return current ? current->actualLevelID : -1;
}

Engine::Ref<FinishGate> LevelWindow::CurrentFinishGate() const {
    const LoadedLevel* current = EntryAt(currentLevelIndex);
    return current ? current->finishGate : nullptr;
}

// Logs an error at the end of the window, so it is meant for callers that expect a next level, not
// for probing.
Engine::Ref<Level> LevelWindow::NextLevel() const {
    if (const LoadedLevel* next = EntryAt(currentLevelIndex + 1)) return next->level;
    Engine::Log::Error("No next level!");
    return nullptr;
}

Engine::Ref<Level> LevelWindow::PrevLevel() const {
    if (const LoadedLevel* previous = EntryAt(currentLevelIndex - 1)) return previous->level;
    Engine::Log::Error("No prev level!");
    return nullptr;
}

// At the front of the window there is no earlier finish gate, and the start gate stands in for it.
// Since only level 1 has one, the result is empty when the window begins with any other current
// level.
Engine::Ref<FinishGate> LevelWindow::PreviousGate() const {
    if (const LoadedLevel* previous = EntryAt(currentLevelIndex - 1)) return previous->finishGate;
    const LoadedLevel* current = EntryAt(currentLevelIndex);
    return current ? current->startGate : nullptr;
}

std::string LevelWindow::CurrentLevelsToString() const {
    std::string text;
    for (const LoadedLevel& entry : currentLevels) text += fmt::format("{}{}", text.empty() ? "" : ", ", entry.levelID);
    return text;
}

}  // namespace Vessa
