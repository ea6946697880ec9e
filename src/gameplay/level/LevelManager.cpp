/*
 * Decides how many levels are kept around the current one, which templates each is made of, and
 * how it is dressed once it stands. A level is built in one of three ways: from a bonus template,
 * as a composite of sections, or from a single whole template. Two numbers run side by side:
 * `levelID` is the place in the sequence, while the actual ID selects the content.
 * `RequestTemplates` loads in the background, and `Debug_LoadLevel` builds the same three kinds at
 * once. Late levels can also get a hard course, attached to them as sublevels.
 */
#include "gameplay/level/LevelManager.h"

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelSectionsPoolDetails.h"
#include "gameplay/level/LevelSectionsProgression.h"
#include "gameplay/level/SubLevel.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/Skins.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa {
namespace {

using EconomySettings::IsBonusLevel;

// Compared with `levelID`, so level 21 is the first that can be a composite.
constexpr int lastWholeLevel = 20;
// Compared with the level's `id`, so 71 is the first that can get a hard course.
constexpr int lastLevelWithoutHardSection = 70;
constexpr int hardLevelCount = 9;
constexpr int hardStartVersion = 4;
constexpr int levelsPerBonus = 4;
constexpr int bonusTemplateCount = 13;
/// The portal shows the sky that the bonus level after this many more will have.
constexpr int bonusPortalEnvironmentStep = 5;

/// The bonus templates are played in order, and then over and over without the first.
int BonusTemplateFor(int actualLevelID) {
    // With 13 templates, level 4 plays the first and level 52 the last. Level 56 is number 14, and
    // (14 - 2) % 12 + 2 starts again at 2; level 100 is number 25 and gives 13, and level 104
    // gives 2 once more.
    const int number = actualLevelID / levelsPerBonus;
    return number <= bonusTemplateCount ? number : (number - 2) % (bonusTemplateCount - 1) + 2;
}

// The place in the sequence decides between whole and composite, but the actual ID decides on a
// bonus level, which comes first.
bool IsComposite(int levelID, int actualLevelID) {
    return levelID > lastWholeLevel && !IsBonusLevel(actualLevelID);
}

// The flag is set here because a composite needs its flags before the sections are added.
CompositeLevel& CreateComposite(std::string name) {
    CompositeLevel& composite = CompositeLevel::Create(std::move(name));
    composite.initSectionsSpawnpoints = true;
    return composite;
}

Engine::Ref<Level> LoadAtOnce(int levelID, int actualLevelID) {
    if (IsBonusLevel(actualLevelID)) return ResourceHandler::LoadLevel(BonusTemplateFor(actualLevelID), 1, "bonus");
    if (!IsComposite(levelID, actualLevelID)) return ResourceHandler::LoadLevel(actualLevelID, 1, {});

    CompositeLevel& composite = CreateComposite(fmt::format("Composite Level {}", actualLevelID));
    const auto sections = LevelSectionsProgression::GetHardCodedLevelSections(actualLevelID);
    for (const LevelMetadata& section : sections) composite.AddLevel(ResourceHandler::LoadLevel(section));
    // One missing section spoils the course, since the next would have no finish to start from.
    // The count shows this, and the composite is then destroyed along with the sections it did
    // get. An empty list fails as well.
    if (!sections.empty() && composite.levels.size() == sections.size()) return composite;
    composite.Destroy();
    return nullptr;
}

bool HasOwnEnvironment(const Level& level) {
    return !level.environmentID.empty() && level.environmentID != "0";
}

}  // namespace

void LevelManager::Init(Engine::Ref<SoundController> sound, Engine::Ref<Economy> playerEconomy,
                        Engine::Ref<Engine::Camera> camera, Engine::Asset<LevelTheme> defaultTheme) {
    LevelWindow::Init(sound, playerEconomy, camera, std::move(defaultTheme));
    // Held until `OnDestroy`, which must release it under the same name.
    ResourceHandler::PreloadLevelSectionsPoolDetails(std::string(LevelSectionsProgression::poolName));
}

void LevelManager::OnDestroy() {
    ResourceHandler::ReleaseLevelSectionsPoolDetails(std::string(LevelSectionsProgression::poolName));
}

LevelWindow::Reach LevelManager::WindowReach() const {
    // The first levels are short, so more of them are in view.
    constexpr int firstUsualLevel = 6;
    constexpr int openingReach = 3;
    // Level 1 keeps 6 levels behind and 3 ahead, level 4 keeps 3 behind, and from level 6 on it is
    // 1.
    const int behind = 1 + std::max(0, firstUsualLevel - currentLevelID);
    if (currentLevelID < openingReach) return {behind, openingReach};
    // Extra sections make the current level longer, so a single level ahead is enough.
    return {behind, extraSections > 0 ? 1 : UsualReachAhead()};
}

// Extra sections belong to the current level alone; its neighbours get 0.
LoadedLevel LevelManager::MakeEntry(int levelID) const {
    return {levelID, EconomySettings::GetActualLevelID(levelID), levelID == currentLevelID ? extraSections : 0};
}

void LevelManager::RequestTemplates(LoadedLevel& entry) {
    using ResourceHandler::LoadLevelAsync;
    const int actualID = entry.actualLevelID;
    if (IsBonusLevel(actualID)) {
        LoadLevelAsync(BonusTemplateFor(actualID), 1, "bonus", entry.AddAsyncLoadedLevel(),
                       "LevelManager.LoadLevelAsync:bonus");
    } else if (IsComposite(entry.levelID, actualID)) {
        // The composite exists at once, while its sections arrive later. Each section gets its own
        // callback, requested in course order.
        entry.level = &CreateComposite(fmt::format("Composite Level {} (+{})", actualID, entry.extraSections));
        for (const LevelMetadata& section : LevelSectionsProgression::GetLevelSections(actualID, entry.extraSections)) {
            LoadLevelAsync(section, entry.AddAsyncLoadedLevel(), "LevelManager.LoadLevelAsync:sections");
        }
    } else {
        LoadLevelAsync(actualID, 1, {}, entry.AddAsyncLoadedLevel(), "LevelManager.LoadLevelAsync:direct");
    }
}

// Alternates with each repeat, so a course that comes round again is played in its other setup: 0
// repeats give `Setup_1`, 1 gives `Setup_2`, 2 gives `Setup_1` again.
LevelSetup LevelManager::SetupFor(int levelID) const {
    return EconomySettings::GetActualLevelIDRepeats(levelID) % 2 == 0 ? LevelSetup::Setup_1 : LevelSetup::Setup_2;
}

// Coins and tokens use separate groups, so showing tokens takes no coins away.
void LevelManager::PrepareLevel(Level& level) {
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    if (showWorldTokens) level.PrepareActiveCollectableGroup(CollectableGroups::Group1, CollectableTypes::worldToken);
    level.PrepareActiveCollectableKey(0, 0);
}

// Needs the level in its final place, because the hard course is attached at a world pose.
void LevelManager::OnLevelPlaced(Level& level) {
    if (level.id > lastLevelWithoutHardSection && level.HasHardcoreSectionEntry()) AttachHardSection(level);
}

// Both templates are loaded before either is attached, so a failure leaves the host as it was. If
// only the second fails, the first is destroyed again.
void LevelManager::AttachHardSection(Level& host) {
    const auto lead = ResourceHandler::LoadLevel(1, hardStartVersion, "hardstart");
    if (!lead) return;
    // Seeded with the host's ID, so a level gets the same hard course each time it is loaded.
    // Changing `hardLevelCount` can change which one that is.
    const int number = Engine::RandomGenerator(host.id).Range(1, hardLevelCount + 1);
    const auto course = ResourceHandler::LoadLevel(number, 1, "hardlevel");
    if (!course) return lead->Destroy();

    Attach(*lead, host, host.GetHardcoreSectionLocation(Space::World));
    // The order matters: the finish of the lead is in its right place in the world only after the
    // lead has been attached.
    Attach(*course, host, lead->GetPointFinish(Space::World));
    host.SetActiveHardcoreSectionEntry(true);
}

// The host is set and the level awaited before `Init` starts the loading. The start point serves
// as the pivot, so it is the start, not the root, that lands on the location.
void LevelManager::Attach(Level& attached, Level& host, const OrientedPoint& location) {
    auto& link = attached.Object().AddComponent<SubLevel>();
    link.SetLevel(&host);
    AwaitLevel(attached);
    link.Init(location.position, location.rotation, true);
    attached.Object().SetName(fmt::format("{} : {}", host.Name(), attached.Name()));
    attached.GetTransform().SetAsLastSibling();
    attached.DestroyDummyPlatforms();
    host.hardcoreSectionLevels.emplace_back(link);
}

bool LevelManager::HasBonusLook(int levelID) const {
    return IsBonusLevel(levelID);
}

// Treats the finish gate between this entry and the next; the last entry has no next, so its gate
// is left alone. Both levels and the gate must exist by now.
void LevelManager::DressGates(int index) {
    const LoadedLevel* next = EntryAt(index + 1);
    if (!next) return;
    const LoadedLevel& entry = *EntryAt(index);
    FinishGate& gate = *entry.finishGate;
    // Checked first, so on leaving a level with its own environment the portal leads to the
    // selected world, even if the next level has an environment too.
    if (HasOwnEnvironment(*entry.level)) {
        gate.SetTerrainLook(false, false, nullptr);
        gate.SetActivePortal(true, economy->GetSelectedWorld());
    } else if (HasOwnEnvironment(*next->level)) {
        gate.SetTerrainLook(false, false, next->level->levelTheme);
        gate.SetActivePortal(true, next->level->environmentID);
    }
    // Rails guard the start of the easy levels.
    gate.SetPipesActive(index + 1 == currentLevelIndex && !IsComposite(next->levelID, next->levelID));
}

void LevelManager::OnWindowLoaded() {
    const Engine::Ref<Level> current = CurrentLevel();
    if (!current || !economy) return;
    // The level noted as the source of the last bonus portal has its portal hidden, and nothing
    // further is loaded for it.
    if (current->id == economy->GetLastBonusPortalLevelSource()) {
        current->ShowBonusLevelPortal(false, nullptr, nullptr);
        return;
    }
    const SeasonDetails* season = SeasonDetails::CurrentSeasonDetails();
    const bool seasonOpen = season && SeasonDetails::CurrentSeasonStatus() == SeasonStatus::Open;
    // An open season's environment takes precedence. Otherwise, a last portal level of 3 asks for
    // the environment of 3 + 5 = 8.
    const int environmentID =
        seasonOpen
            ? season->prizeEnvironmentID
            : EconomySettings::GetRealisticEnvironment(economy->GetLastBonusPortalLevel() + bonusPortalEnvironmentStep);
    const auto environment = ResourceHandler::LoadEnvironment(std::to_string(environmentID));
    Engine::Asset<Engine::Template> seasonPortal;
    // Without an open season, or when it names no portal, the template stays empty and is passed
    // on like that.
    if (seasonOpen && !season->bonusLevelPortal.empty())
        seasonPortal = Engine::Assets::TryLoad<Engine::Template>(season->bonusLevelPortal);
    // A missing environment doesn't hold the portal back; it is shown without a sky.
    current->ShowBonusLevelPortal(true, environment ? environment->GetPortalSky() : nullptr, gameCamera, seasonPortal);
}

void LevelManager::CollectWarmupRoots(std::vector<Engine::Ref<Engine::Transform>>& roots) const {
    for (const LoadedLevel& entry : CurrentLevels()) {
        // An entry may lack its level or a gate, so each is checked before its transform is taken.
        for (const Component* root :
             std::initializer_list<const Component*>{entry.level, entry.finishGate, entry.startGate}) {
            if (root) roots.emplace_back(root->GetTransform());
        }
    }
}

// Returns null if anything fails to load. The level comes back neither placed nor prepared, so the
// caller still has to call `Init`. The handler is added before that, and so hears of emitters
// created during preparation.
Engine::Ref<Level> LevelManager::Debug_LoadLevel(
    int levelID, int actualLevelID, const Engine::Action<Engine::Ref<SoundEmitter>>& onSoundEmitterCreated) {
    const auto level = LoadAtOnce(levelID, actualLevelID);
    if (!level) return nullptr;
    level->prefix.clear();
    level->version = 1;
    level->OnSoundEmitterCreated.Add(onSoundEmitterCreated);
    NameLevel(*level, levelID);
    return level;
}

}  // namespace Vessa

// The manager comes without its sound, economy, camera and theme; `Init` has to supply them.
Engine::Ref<Vessa::LevelManager> ResourceHandler::LoadLevelManager() {
    return CreateComponent<Vessa::LevelManager>("LevelManager");
}
