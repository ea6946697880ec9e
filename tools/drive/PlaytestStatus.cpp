// The playtest scenes in the status: the host's state, the level it plays and the spawnpoint reached, the run, the
// ghosts, the optional things the level shows, the playtest screen's level grid and stored ball slots, the versions of
// a sections playtest and the crawl.
#include "Status.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugLevelSectionsHelper.h"
#include "devtools/playtest/DebugRacesUI.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/StateDebugGame.h"
#include "devtools/playtest/StateDebugRacesGame.h"
#include "devtools/playtest/VideoHelper.h"
#include "engine/core/Record.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/StoredMarks.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/pickups/WorldsCardsPack.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"

namespace Drive {
namespace {

using Engine::Json;

// Picks the playtest whose state the fields below report. The ordinary host wins: the video host
// is asked only when no ordinary host is found, so an ordinary host without a game state gives
// null even if a video host has one. Callers must therefore be ready for null at any time.
const Vessa::StateDebugGame* Game() {
    const auto host = Engine::Scene::FindComponent<Vessa::DebugController>();
    // The initialiser looks up the video host even when the ordinary one was found; the condition
    // after it is what decides whether the result is used.
    if (const auto video = Engine::Scene::FindComponent<Vessa::DebugControllerVH>(); !host && video)
        return video->GameState();
    return host ? host->GameState() : nullptr;
}

// Looks the host up anew on every read, so no pointer to a race outlives its scene. The parameter
// is a plain function pointer, which a lambda converts to only if it captures nothing: a reader
// that needs more than the race must fetch it itself. Gives a null value when there is no host or
// no race state, which keeps "no race" apart from a count of 0 or a false.
Json FromRaces(Json (*read)(const Vessa::StateDebugRacesGame&)) {
    const auto host = Engine::Scene::FindComponent<Vessa::DebugRacesController>();
    return host && host->GameState() ? read(*host->GameState()) : Json();
}

// The counterpart for the playtest game, with the same null value when Game() finds none. Since
// the reader is called only with a live game, it needs no check of its own for that, but it must
// still check what it takes from the game, such as the level.
Json FromGame(Json (*read)(const Vessa::StateDebugGame&)) {
    const Vessa::StateDebugGame* game = Game();
    return game ? read(*game) : Json();
}

// The constant exists for its initialiser, which registers the table during static initialisation.
// The entries must therefore not read game state while the table is built; they do so inside their
// functions, when called.
const bool addedFields = AddStatusFields({
    {"playtestState",
     [] {
         // Prefers the hosts in the same order as Game(), but reads the host's own field, so a
         // state is reported even while GameState() is still null.
         if (const auto host = Engine::Scene::FindComponent<Vessa::DebugController>()) return Json(host->currentState);
         const auto video = Engine::Scene::FindComponent<Vessa::DebugControllerVH>();
         return video ? Json(video->currentState) : Json();
     }},
    {"playtestLevel",
     [] {
         return FromGame([](const auto& game) {
             const auto level = game.CurrentLevel();
             // An empty name means a game with no current level; a null value means no game at
             // all.
             return level ? Json(level->Object().Name()) : Json("");
         });
     }},
    {"playtestLevelID",
     [] {
         return FromGame([](const auto& game) {
             const auto level = game.CurrentLevel();
             // A game without a level reads as 0, so a level whose id is 0 can't be told from it
             // here; the name field can tell them apart.
             return level ? Json(level->id) : Json(0);
         });
     }},
    {"playtestCheckpoint",
     [] { return FromGame([](const auto& game) { return Json(game.CurrentSpawnPointNumber()); }); }},
    {"playtestRun", [] { return FromGame([](const auto& game) { return Json(game.RunInProgress()); }); }},
    {"playtestRewindTime", [] { return FromGame([](const auto& game) { return Json(game.RewindTime()); }); }},
    {"playtestRunTime",
     [] {
         return FromGame([](const auto& game) {
             const auto ui = game.TestUI();
             // Null covers both a missing game and a game without its test UI, so a time of 0
             // always comes from a real timer.
             return ui ? Json(ui->RunTimer().GetTime()) : Json();
         });
     }},
    {"playtestGhosts",
     [] {
         return FromGame([](const auto& game) {
             int active = 0;
             // Entries without an opponent are passed over. With three ghosts, one lacking an
             // opponent and one inactive, the count is 1.
             for (const auto& ghost : game.Ghosts())
                 if (ghost.opponent && ghost.opponent->IsActive()) ++active;
             return Json(active);
         });
     }},
    {"playtestLearned", [] { return FromGame([](const auto& game) { return Json(game.LearnedOpponents()); }); }},
    {"playtestGhostObjects",
     [] { return Json(static_cast<int>(Engine::Scene::FindComponents<Vessa::PhysicalOpponent>().size())); }},
    {"playtestRecordings",
     [] {
         const auto player = Vessa::GameRecordPlayer::instance;
         // Unlike most fields here, a missing player reads as 0 and not as null, so this can't
         // tell it from a player without recordings.
         return Json(player ? player->RecordsCount() : 0);
     }},
    {"playtestRecordingsShown",
     [] {
         const auto player = Vessa::GameRecordPlayer::instance;
         int shown = 0;
         // Counts the records whose target exists and is active together with its parents; the
         // result can thus be lower than playtestRecordings, but not higher.
         if (player)
             for (const auto& record : player->Records())
                 if (record.vessaTarget && record.vessaTarget->Object().IsActiveInHierarchy()) ++shown;
         return Json(shown);
     }},
    {"playtestFromSpawn",
     [] {
         const auto gameplay = Vessa::Gameplay::Instance();
         // The order matters: gameplay has to be known to exist before its spawn point is read.
         // Without a playtest game or a set spawn point the field is null, as a distance would
         // mean nothing.
         if (!gameplay || !Game() || gameplay->spawnPoint.IsNone()) return Json();
         // Straight-line distance, not the path rolled: 3 along one axis and 4 along another gives
         // 5, and coming back to the spawn point gives 0 again.
         return Json(glm::distance(gameplay->GetVessaTarget()->position, gameplay->spawnPoint.position));
     }},
    {"playtestDroneUses", [] { return Json(Vessa::StoredMarks::userSkipDroneUsesCount.Get()); }},
    {"playtestChainRuns",
     [] {
         const auto helper = Engine::Scene::FindComponent<Vessa::VideoHelper>();
         return helper ? Json(static_cast<int>(helper->Recordings().size())) : Json();
     }},
    {"racesState",
     [] {
         const auto host = Engine::Scene::FindComponent<Vessa::DebugRacesController>();
         return host ? Json(host->currentState) : Json();
     }},
    {"racesStarts", [] { return FromRaces([](const auto& race) { return Json(race.Starts()); }); }},
    {"racesCustomVersion", [] { return Json(Vessa::StateDebugRacesGame::recodingCustomVersion); }},
    {"racesPending", [] { return FromRaces([](const auto& race) { return Json(race.IsStartPending()); }); }},
    {"racesRun", [] { return FromRaces([](const auto& race) { return Json(race.RunInProgress()); }); }},
    {"racesOpponents", [] { return FromRaces([](const auto& race) { return Json(race.Opponents()); }); }},
    {"racesOpponentsFinished",
     [] { return FromRaces([](const auto& race) { return Json(race.OpponentsFinished()); }); }},
    {"racesOpponentsOffGrid", [] { return FromRaces([](const auto& race) { return Json(race.OpponentsOffGrid()); }); }},
    {"racesRecords",
     [] {
         const auto panel = Vessa::DebugRacesUI::Instance();
         return panel ? Json(static_cast<int>(panel->ExistingRecords().size())) : Json();
     }},
    {"racesMarker",
     [] {
         const auto panel = Vessa::DebugRacesUI::Instance();
         // Tests whether there is a marker, not what it holds, so a marker at 0 is still reported;
         // null means no panel or no marker.
         return panel && panel->TimeMarker() ? Json(*panel->TimeMarker()) : Json();
     }},
    {"racesPlayback", [] { return Json(Vessa::GameRecordPlayer::Debug_GetPosition()); }},
    {"racesFromPlayerSlot",
     [] {
         return FromRaces([](const auto& race) {
             const auto gameplay = Vessa::Gameplay::Instance();
             // The slot follows from the player's start position in this race, so it is asked for
             // on each read. A slot that is none gives null below, in place of a distance to a
             // point that was never set.
             const OrientedPoint slot = race.StartLocation(race.PlayerStartPos());
             if (!gameplay || slot.IsNone()) return Json();
             return Json(glm::distance(gameplay->GetVessaTarget()->position, slot.position));
         });
     }},
    {"playtestRecordReady", [] { return FromGame([](const auto& game) { return Json(game.HasRunRecord()); }); }},
    {"playtestCrawling", [] { return FromGame([](const auto& game) { return Json(game.IsLevelsCrawling()); }); }},
    {"playtestCrawled", [] { return FromGame([](const auto& game) { return Json(game.CrawlLevel()); }); }},
    {"playtestCrawlLog", [] { return FromGame([](const auto& game) { return Json(game.CrawlLog()); }); }},
    {"playtestLevelButtons",
     [] {
         const auto ui = Engine::Scene::FindComponent<Vessa::PlayTestController>(true);
         return ui ? Json(static_cast<int>(ui->LevelButtons().size())) : Json();
     }},
    {"playtestSettingsOpen",
     [] {
         const auto ui = Engine::Scene::FindComponent<Vessa::PlayTestController>(true);
         return ui ? Json(ui->IsSettingsPanelShown()) : Json();
     }},
    {"playtestSlots",
     [] {
         // Three outcomes are kept apart: 0 when nothing is stored, -1 when something is stored
         // but can't be read as a record, and otherwise the number of slots. A readable record
         // with no slots also gives 0.
         if (!UserPrefs::HasKey(Vessa::PlayTestController::storeKey)) return Json(0);
         // Read without setting anything aside: the status only looks.
         Vessa::PlaytestData stored;
         if (!Engine::ReadRecord(UserPrefs::GetString(Vessa::PlayTestController::storeKey), stored)) return Json(-1);
         return Json(static_cast<int>(stored.spheresProps.size()));
     }},
    {"playtestBallInPlay",
     [] {
         const auto gameplay = Vessa::Gameplay::Instance();
         return gameplay ? Json(gameplay->IsActivated()) : Json();
     }},
    {"playtestExtras",
     [] {
         return FromGame([](const auto& game) {
             std::vector<Json> shown;
             const auto level = game.CurrentLevel();
             // A game between levels gives an empty list, while no game gives null through
             // FromGame.
             if (!level) return Json::Array();
             // Takes the pointer-like parts that may be missing, and counts a part as shown only
             // if its parents are active too.
             const auto on = [](const auto& part) { return part && part->Object().IsActiveInHierarchy(); };
             // All the conditions are evaluated here, before the loop, and the order of the rows
             // sets the order of the names in the result. In the worldsPack row the pack is
             // dereferenced only after the level has reported an active one, so those two operands
             // must keep their order; a pack already collected is left out.
             const std::pair<const char*, bool> extras[] = {
                 {"portal", level->HasBonusLevelPortal()},
                 {"cards", level->HaveActivePickGameCards()},
                 {"coinPot", level->HaveActiveCoinPot()},
                 {"ticket", level->HaveActiveRVTicket()},
                 {"worldsPack", level->HaveActiveWorldsCardsPack() && !level->worldsCardsPack->isCollected},
                 {"slotMachine", on(level->GetActiveSlotMachine())},
                 {"seasonItem", on(level->seasonCollectItem)},
                 {"seasonPack", on(level->seasonCollectPack)}};
             // Keeps the names whose condition held: with only the portal and the ticket showing,
             // the list is portal, ticket.
             for (const auto& [name, active] : extras)
                 if (active) shown.emplace_back(name);
             return Json::Array(shown);
         });
     }},
    {"playtestSections",
     [] {
         const auto helper = Engine::Scene::FindComponent<Vessa::DebugLevelSectionsHelper>(true);
         return helper ? Json(helper->LabelText()) : Json();
     }},
});

}  // namespace
}  // namespace Drive
