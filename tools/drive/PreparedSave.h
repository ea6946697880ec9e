#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/device/CommandLine.h"
#include "foundation/game/VessaSphereModels.h"

namespace Drive {

/// The options that put a script's player further along before the game starts.
class PreparedSave {
public:
    void AddOptions(Engine::CommandLine& commandLine);
    /// Changes the inventory in the running engine's settings store. Without the options it touches nothing.
    void Apply() const;
    /// The mode that `play` starts from home, by its state's name; empty for the campaign.
    static const std::string& ModeToPlay();

private:
    std::optional<int> level;
    std::optional<int> coins;
    std::optional<int> keys;
    std::optional<int> world;  // its index in the worlds collection
    std::optional<int> roadTrips;
    std::optional<int> pvpDifficulty;
    std::optional<int> seasonItems;  // the player has joined the shipped season with so many
    int seasonMilestones = 0;        // of them paid
    std::optional<int> roadTripItems;
    std::optional<Vessa::VessaSphereModels> ball;
    std::optional<int> raceLevel;    // races finished: the next race is on track raceLevel % 8 + 1
    std::optional<int> bananaLevel;  // banana frenzies played
    std::optional<int> tickets;
    std::optional<int> rings;        // the Rings Master's, one for each tournament won
    std::optional<int> racesPlayed;  // tournament races: the next lays the sections after 5 x that many
    std::optional<int> boardPlace;   // on a week's board that has just begun
    std::optional<double> boardHoursLeft;
    std::map<std::string, int> remoteValues;  // as the debug menu overrides them
    bool showPractice = false;
    bool newRaces = false;    // the star board's variant of the races: their start and result screens
    bool events = false;      // the season and the road trip as shipped
    bool noStands = false;    // as just back from a mode played from a stand
    bool popupsSeen = false;  // the rating request and the garage's help are behind the player
};

}  // namespace Drive
