/*
 * Turns command-line options into a prepared player save, so that a script can start from a chosen
 * point of progress. AddOptions registers handlers that parse and check each value into the
 * object's fields, and Apply later writes those fields to the game's stores and debug overrides,
 * so parsing has to come first. Most fields are optionals, where an empty one leaves the saved
 * value as it was. The mode for play is the exception: it sits in a file-level string that Apply
 * does not touch and ModeToPlay hands out.
 */
#include "PreparedSave.h"

#include "Driver.h"
#include "engine/core/Format.h"
#include "flow/home/HomePopupChain.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/StoredMarks.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/LeaderboardStoredData.h"
#include "progress/economy/TournamentRules.h"
#include "progress/economy/UserInventory.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "progress/worlds/WorldsCollectionUserData.h"
#include "services/publisher/HalcynController.h"

namespace Drive {

namespace {
// Kept outside the class so that the static ModeToPlay can return it without a PreparedSave at
// hand. It stays empty unless --mode is given.
std::string modeToPlay;
}  // namespace

// The handlers capture this, so the object must stay alive and in place until the command line has
// been parsed. A handler's result says whether the text was acceptable. The number is stored
// before it is checked, so Apply should run only after parsing has succeeded.
void PreparedSave::AddOptions(Engine::CommandLine& commandLine) {
    // An empty optional compares as less than any number, so text that does not parse fails the
    // same comparison as a number that is too small: both "abc" and "0" are refused here.
    commandLine.AddOption("--level", "N", "Makes this the highest unlocked level of the save",
                          [this](const std::string& text) { return (level = Engine::ParseNumber<int>(text)) >= 1; });
    commandLine.AddOption("--coins", "N", "Sets the save's coins",
                          [this](const std::string& text) { return (coins = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption("--keys", "N", "Sets the save's keys, of which three open the lockers at the next finish",
                          [this](const std::string& text) { return (keys = Engine::ParseNumber<int>(text)) >= 0; });
    // The name is matched against the enum names of worldProgression, and what is kept is the
    // index in that list, not the enum's value. Apply uses the same index for the stored worlds,
    // so the two must keep the same order.
    commandLine.AddOption("--world", "NAME", "Unlocks this world of the collection and makes it the current one",
                          [this](const std::string& text) {
                              const auto& worlds = Vessa::WorldsCollectionSettings::worldProgression;
                              for (int index = 0; index < std::ssize(worlds); ++index)
                                  if (Engine::EnumName(worlds[index]) == text) world = index;
                              return world.has_value();
                          });
    commandLine.AddOption(
        "--road-trips", "N", "Counts the first N road trips as finished",
        [this](const std::string& text) { return (roadTrips = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption("--pvp-difficulty", "N", "Sets goal-ball's opponent to this step of its strength, 0 to 4",
                          [this](const std::string& text) {
                              pvpDifficulty = Engine::ParseNumber<int>(text);
                              // The lower bound also catches text that is no number: an empty
                              // optional would pass the upper comparison alone, since it counts as
                              // less than 4.
                              return pvpDifficulty >= 0 && pvpDifficulty <= 4;
                          });
    commandLine.AddOption(
        "--race-level", "N", "Counts N races as finished, so that the next is on track N % 8 + 1",
        [this](const std::string& text) { return (raceLevel = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption(
        "--banana-level", "N", "Counts N banana frenzies as played, so that the next is on level N % 4 + 1",
        [this](const std::string& text) { return (bananaLevel = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption("--tickets", "N", "Sets the save's tickets, of which a tournament race takes 10",
                          [this](const std::string& text) { return (tickets = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption("--rings", "N", "Gives the save N Rings Master rings, as N tournaments won",
                          [this](const std::string& text) { return (rings = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption(
        "--races-played", "N", "Counts N tournament races as played, so that the next lays sections 5N % 50 + 1 on",
        [this](const std::string& text) { return (racesPlayed = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption("--board-place", "N",
                          "Puts the player on place N of a tournament's board that begins at the start",
                          [this](const std::string& text) {
                              boardPlace = Engine::ParseNumber<int>(text);
                              return boardPlace >= 1 && boardPlace <= 1000;
                          });
    // Fractions are accepted, so 1.5 ends the week 90 minutes after the start. The value is read
    // only where a board place is set and does nothing by itself.
    commandLine.AddOption(
        "--board-hours-left", "H", "With --board-place, the week ends H hours after the start",
        [this](const std::string& text) { return (boardHoursLeft = Engine::ParseNumber<double>(text)) >= 0.0; });
    // Any text but an empty one is accepted, because empty already means that no mode was chosen.
    // The name is not compared with the existing states here.
    commandLine.AddOption("--mode", "STATE", "Makes play start this mode from home, such as StateGameRL",
                          [](const std::string& text) { return !(modeToPlay = text).empty(); });
    commandLine.AddOption(
        "--season-items", "N", "Joins the shipped season with N of its items collected and no milestone paid",
        [this](const std::string& text) { return (seasonItems = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption(
        "--road-trip-items", "N", "Joins the running road trip with N of its items collected",
        [this](const std::string& text) { return (roadTripItems = Engine::ParseNumber<int>(text)) >= 0; });
    commandLine.AddOption("--season-milestones", "N", "With --season-items, counts the first N milestones as paid",
                          [this](const std::string& text) {
                              // This field is a plain int, unlike its neighbours, so a failed
                              // parse is turned into -1, which the range check then refuses.
                              // Without the option it stays 0, and no milestone counts as paid.
                              const auto number = Engine::ParseNumber<int>(text);
                              seasonMilestones = number.value_or(-1);
                              return seasonMilestones >= 0 && seasonMilestones <= 3;
                          });
    commandLine.AddOption("--ball", "NAME", "Gives the save this ball and selects it", [this](const std::string& text) {
        ball = Engine::ParseEnum<Vessa::VessaSphereModels>(text);
        return ball.has_value() && *ball != Vessa::VessaSphereModels::none;
    });
    commandLine.AddFlag("--events",
                        "Runs the season and the road trip as shipped; without it neither runs, for the scripts that "
                        "are not about them",
                        events);
    commandLine.AddOption("--remote", "KEY=N", "Gives a remote setting this value, as the debug menu would",
                          [this](const std::string& text) {
                              // The text is split at its first equals sign, and the key before it
                              // may not be empty: "speed=3" stores 3 under "speed", while "=3" and
                              // "speed" are refused. The number is parsed before the map is
                              // touched, so a bad one adds no entry.
                              const auto equals = text.find('=');
                              if (equals == std::string::npos || equals == 0) return false;
                              const auto value = Engine::ParseNumber<int>(text.substr(equals + 1));
                              if (value) remoteValues[text.substr(0, equals)] = *value;
                              return value.has_value();
                          });
    commandLine.AddFlag("--no-stands",
                        "Starts as if a mode had just been played from a stand of game-mode cards, so that no level "
                        "shows one for an hour, for the scripts that are not about them",
                        noStands);
    commandLine.AddFlag("--popups-seen",
                        "Starts as a player who has been asked for a rating and shown the garage's help, so that no "
                        "return home from a run offers either, for the scripts that are not about them",
                        popupsSeen);
    commandLine.AddFlag("--new-races",
                        "Runs the races' star-board variant, with its start screen, as the stored \"nrcs\" does",
                        newRaces);
    commandLine.AddFlag("--practice", "Shows home's practice button, as the debug menu's PRACTICE does", showPractice);
}

const std::string& PreparedSave::ModeToPlay() {
    return modeToPlay;
}

// The event withdrawals and remote values go first, so that the season and road trip looked up
// further down are read with them in force. The inventory is changed as one local copy and written
// once at the end.
void PreparedSave::Apply() const {
    if (!events) {
        Vessa::SeasonDetails::DebugWithdraw();
        Vessa::HalcynController::DebugWithdrawWeekendEvent();
    }
    for (const auto& [key, value] : remoteValues) Vessa::HalcynController::DebugSetConfigValue(key, value);
    if (showPractice) Vessa::DebugFlags::showPractice = true;
    if (newRaces) Vessa::StoredMarks::newRaces.Set(true);
    if (popupsSeen) {
        UserPrefs::SetBool(Vessa::HomePopupChain::ppKeyRateUs, true);
        Vessa::StoredMarks::hasSeenGarageHelp10.Set();
        Vessa::StoredMarks::hasSeenGarageHelp20.Set();
    }
    // A new collection record is built and saved in place of the stored one, instead of editing
    // what was there. The list is resized before entries are set, as front and the index need them
    // to exist. The first world is unlocked as well as the chosen one: index 3 marks entries 0 and
    // 3, index 0 just the first.
    if (world) {
        Vessa::WorldsCollectionUserData worlds;
        worlds.initialized = true;
        worlds.season = Vessa::WorldsCollectionSettings::season;
        worlds.worlds.resize(Vessa::WorldsCollectionSettings::worldsCount);
        worlds.worlds.front().isUnlocked = true;
        worlds.worlds[*world].isUnlocked = true;
        worlds.currentWorld = *world;
        worlds.Save();
    }
    // Leaves the inventory unread and unsaved when no option concerns it. The world, the remote
    // values and the flags handled above are absent from the test because their work is done. The
    // hours left and the paid milestones are absent because they only refine another option. A new
    // option that changes the inventory must be added here, or it has no effect when given alone.
    if (!level && !coins && !keys && !roadTrips && !ball && !pvpDifficulty && !raceLevel && !bananaLevel &&
        !seasonItems && !roadTripItems && !noStands && !tickets && !rings && !racesPlayed && !boardPlace)
        return;
    auto inventory = Vessa::UserInventory::CreateInstance();
    inventory.lastUnlockedLevel = level.value_or(inventory.lastUnlockedLevel);
    inventory.coins = coins.value_or(inventory.coins);
    inventory.keys = keys.value_or(inventory.keys);
    inventory.pvpDifficulty = pvpDifficulty.value_or(inventory.pvpDifficulty);
    inventory.lastRaceLevel = raceLevel.value_or(inventory.lastRaceLevel);
    inventory.lastBananaLevel = bananaLevel.value_or(inventory.lastBananaLevel);
    inventory.tickets = tickets.value_or(inventory.tickets);
    inventory.ringsMasterRings = rings.value_or(inventory.ringsMasterRings);
    inventory.totalRacesPlayed = racesPlayed.value_or(inventory.totalRacesPlayed);
    if (boardPlace) {
        // The clock is read once, so that the position's time and the week's end are measured from
        // the same instant.
        const Engine::DateTime now = Engine::Clock::UtcNow();
        inventory.tournamentPosition = *boardPlace;
        inventory.tournamentPositionTime = now;
        inventory.tournamentEndTime = now + (boardHoursLeft ? Engine::TimeSpan::FromHours(*boardHoursLeft)
                                                            : Vessa::EconomySettings::tournamentDuration);
        inventory.tournamentStars = Vessa::TournamentRules::newTournamentStars;
        // A tournament number of 0 becomes 1, while a save already at 5 stays at 5.
        inventory.tournamentNumber = std::max(inventory.tournamentNumber, 1);
        // The board's own placing moves a row off the edge of its top and races a top that it holds already, so the
        // row is placed on a board laid afresh around it, with the stars that the save gave the player. The board is
        // read from the store at its first use in the run, which is this one.
        Vessa::LeaderboardStoredData board;
        board.Load();
        const int stars = board.userStars;
        board.Clear();
        board.userStars = stars;
        board.Save();
        const int placed = Vessa::LeaderboardData::GetUserPosition(stars, *boardPlace);
        // Stops the script's start when the board did not give the place asked for. The throw
        // comes before the inventory is saved, so that stays as it was, but the cleared board and
        // the earlier settings have already been written.
        if (placed != *boardPlace)
            throw Failure(fmt::format("--board-place {} put the player's row at {}", *boardPlace, placed));
        Vessa::LeaderboardData::Save();
    }
    if (roadTrips) {
        // The old list is replaced, not extended: 3 leaves trips 1, 2 and 3, and 0 leaves none,
        // even if the save had finished some.
        inventory.roadTripsCompleted.clear();
        for (int trip = 1; trip <= *roadTrips; ++trip) inventory.roadTripsCompleted.push_back(trip);
    }
    // Without a current season the block is skipped silently and the other options still apply.
    if (const Vessa::SeasonDetails* season = Vessa::SeasonDetails::CurrentSeasonDetails(); season && seasonItems) {
        inventory.SetSeason(season->seasonID);
        inventory.seasonSphere = season->prizeSphereModel;
        inventory.seasonCollectItemsCount = *seasonItems;
        inventory.seasonCompletedMilestones = seasonMilestones;
    }
    if (roadTripItems) {
        // The trip that runs, or the first when none runs now: a trip that has ended.
        inventory.SetRoadTrip(std::max(1, Vessa::HalcynController::GetWeekendEvent()));
        // The counts are set after SetRoadTrip, so that they hold whatever that call leaves in
        // them.
        inventory.roadTripItemsCount = *roadTripItems;
        inventory.roadTripCompletedMilestones = 0;
    }
    if (ball) {
        // The ball is added only if the save lacks it, so that the list gains no duplicate. It is
        // selected in either case.
        if (std::ranges::find(inventory.spheres, *ball) == inventory.spheres.end()) inventory.spheres.push_back(*ball);
        inventory.selectedSphere = *ball;
    }
    if (noStands) inventory.lastCollectedPickGameTime = Engine::Clock::UtcNow();
    // The only write of the inventory: a change made to the copy after this line would be lost.
    inventory.Save();
}

}  // namespace Drive
