/*
 * Keeps a tournament board whose rivals are invented on demand, in one map by position held by a
 * single Board. GetUserPosition drives it: below the top only the places near the player are
 * rescored, while inside the top the rivals gain stars and are sorted, and the player's place
 * follows from that. The previous position and stars are compared with the new ones on the way, so
 * they are overwritten last. Asking for the name, ball or stars at an empty position fills it, so
 * even these reads can change the board.
 */
#include "progress/economy/LeaderboardData.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/runtime/PerRun.h"
#include "foundation/text/NameGenerator.h"
#include "progress/economy/LeaderboardStoredData.h"
#include "progress/economy/RivalSpheres.h"

namespace Vessa::LeaderboardData {
namespace {

namespace Random = Engine::Random;
using Rival = LeaderboardStoredData::Rival;

constexpr int smallestTop = 50;
constexpr int largestTop = 69;
constexpr int placesAroundPlayer = 5;
constexpr int starsPerPlace = 5;
constexpr int leastStars = 10;
constexpr int mostStars = 999'999;
// Caps both the player's gain as the rivals see it and what one rival can win in a single race.
constexpr int mostStarsGained = 40;
/// Up to this position the rivals gain all or nothing, which makes the podium hard to hold.
constexpr int lastContestedPosition = 9;
/// A rival here shows that the top was filled before.
constexpr int positionProvingTop = 4;

struct Board : LeaderboardStoredData, Engine::Owner {
    Board() {
        Load();
        // Rivals drawn since the screens last saved, for rows that a climb passed, are kept when the game is left
        // mid-way: the store is written after these listeners.
        Engine::Application::OnPause.Add(*this, [this](bool isPaused) {
            if (isPaused) Save();
        });
        Engine::Application::OnQuit.Add(*this, [this] { Save(); });
    }

    // Not part of the stored record: a new Board starts at 50, and a reset draws 50 to 69.
    int simulateTopCount = smallestTop;
};

Board& TheBoard() {
    return Engine::PerRun<Board>();
}

/// A new rival's name and ball, then its stars: the draws keep this order.
template <class Stars>
Rival MakeRival(Stars stars) {
    Rival rival{.nameIndex = TelvaneX::NameGenerator::GetNextNameIndex()};
    rival.sphere = NextRivalSphere();
    rival.stars = stars();
    return rival;
}

// The reference points into the map and stays good while other rivals are added, so two of them
// can be held at once.
Rival& RivalAt(int position) {
    CheckPosition(position);
    return TheBoard().players[position];
}

// Fills an empty position on the way; a rival already there keeps its name and ball.
void Rescore(int position, int playerPosition, int playerStars) {
    RivalAt(position).stars = CalculateStarsForPosition(position, playerPosition, playerStars);
}

// A player at 60 has places 55 to 65 rescored. It runs only below a top of at least 50, so the
// lowest place touched is 51 - 5 = 46.
void FillAroundPlayer(int playerPosition, int playerStars) {
    Rescore(playerPosition, playerPosition, playerStars);
    for (int distance = 1; distance <= placesAroundPlayer; ++distance) {
        Rescore(playerPosition + distance, playerPosition, playerStars);
        Rescore(playerPosition - distance, playerPosition, playerStars);
    }
}

/// Lets the top's rivals win stars of their own and sorts them. Gives the player's place among them.
int RaceTheTop(int playerPosition, int playerStars, int playerGain) {
    // The race is run on copies, so the board keeps its old order until the sorted list is written
    // back.
    std::vector<Rival> top;
    for (int position = 1; position <= SimulateTopCount(); ++position) {
        Rival& rival = top.emplace_back(RivalAt(position));
        if (position != playerPosition) {
            const int luck = Random::Range(0, 2);
            // Luck is 0 or 1. With the player in the first nine places a rival gains 0 or 40;
            // further down, with a player gain of 30, it gains 35 or 5. A player gain of 40 would
            // make 45, which is cut to 40 below.
            const int gain = playerPosition <= lastContestedPosition ? luck * mostStarsGained
                                                                     : starsPerPlace + (1 - luck) * playerGain;
            rival.stars = std::min(rival.stars, mostStars) + std::min(gain, mostStarsGained);
        }
    }
    // Rivals with equal stars keep their former order.
    std::ranges::stable_sort(top, std::greater{}, &Rival::stars);
    for (int position = 1; position <= SimulateTopCount(); ++position) {
        RivalAt(position) = top[position - 1];
    }
    // Only a rival with fewer stars is beaten, so a tie leaves the player behind. If the first one
    // beaten is at index 7, the player takes place 8; if nobody is beaten, the place stays as it
    // was.
    const auto firstBeaten = std::ranges::find_if(top, [&](const Rival& rival) { return rival.stars < playerStars; });
    return firstBeaten == top.end() ? playerPosition : static_cast<int>(firstBeaten - top.begin()) + 1;
}

int PlaceInTop(int playerPosition, int playerStars) {
    // Must be read before the loop below, which fills position 4 and would make every top look
    // like an old one.
    const bool hadTop = ContainsPosition(positionProvingTop);
    const bool justEntered = UserPosition() > SimulateTopCount();
    for (int position = 1; position <= SimulateTopCount(); ++position) {
        CheckTopPosition(position, playerPosition, playerStars);
    }
    // A player who has just come up from below sees the whole top scored around them.
    for (int position = 1; justEntered && position <= SimulateTopCount(); ++position) {
        Rescore(position, playerPosition, playerStars);
    }
    // The board still holds the stars of the last placing: going from 200 to 230 counts as 30, and
    // a loss counts as 0. The wide type keeps the subtraction from overflowing.
    const auto playerGain =
        static_cast<int>(std::clamp<int64_t>(int64_t{playerStars} - UserStars(), 0, mostStarsGained));
    // A top filled just now is already scored to suit the player, so it is not raced until the
    // next placing.
    return hadTop ? RaceTheTop(playerPosition, playerStars, playerGain) : playerPosition;
}

}  // namespace

int SimulateTopCount() {
    return TheBoard().simulateTopCount;
}

int UserPosition() {
    return TheBoard().userPosition;
}

int UserStars() {
    return TheBoard().userStars;
}

void ResetLeaderboardPlayers() {
    TheBoard().simulateTopCount = Random::Range(smallestTop, largestTop + 1);
    // Resets only the stored part, so the top size just drawn survives; the player goes back to
    // position 1000 with no stars.
    TheBoard().Clear();
    Save();
}

void Save() {
    TheBoard().Save();
}

void CleanUp() {
    std::erase_if(TheBoard().players, [](const auto& entry) {
        const int position = entry.first;
        // With a top of 50 and the player at 60, the rivals from 66 to 1000 go. With the player at
        // 20, those from 50 on go and the top stays whole.
        return position >= SimulateTopCount() && position <= Board::lastPosition &&
               position > UserPosition() + placesAroundPlayer;
    });
}

int GetUserPosition(int playerStars, int forcedPosition) {
    const int top = SimulateTopCount();
    int position = forcedPosition >= 1 ? forcedPosition : UserPosition();
    if (UserPosition() == top) {
        // The edge belongs to neither simulation, so nobody stays on it.
        position = top + Random::Range(1, 4);
    }
    // Landing exactly on the edge runs neither branch: the place is stored as it is, and the next
    // placing under the same top moves it 1 to 3 places down.
    if (position > top) {
        FillAroundPlayer(position, playerStars);
    } else if (position < top) {
        position = PlaceInTop(position, playerStars);
    }
    TheBoard().userPosition = position;
    TheBoard().userStars = playerStars;
    return position;
}

int CalculateStarsForPosition(int position, int playerPosition, int playerStars) {
    const int lead = playerPosition - position;
    const int sign = (lead > 0) - (lead < 0);
    // One place may be taken off the distance, so neighbours vary. For a player at 20 with 200
    // stars, the rival at 17 is 3 places ahead and gets 210 or 215, and the one at 23 gets 185 or
    // 190. At the player's own place the result is the player's stars, within the bounds.
    const int places = lead - sign * (1 - Random::Range(0, 2));
    return static_cast<int>(std::clamp<int64_t>(int64_t{playerStars} + places * starsPerPlace, leastStars, mostStars));
}

int GetPlayersCount() {
    // Includes the entry made at the player's own place, if there is one.
    return static_cast<int>(TheBoard().players.size());
}

bool ContainsPosition(int position) {
    return TheBoard().players.contains(position);
}

void CheckPosition(int position) {
    constexpr int starsStep = 10;
    constexpr int leastSteps = 10;
    constexpr int mostSteps = 99;
    if (ContainsPosition(position)) return;
    // Gives 100 to 990 stars in steps of ten, whatever the player has.
    TheBoard().players[position] = MakeRival([] { return starsStep * Random::Range(leastSteps, mostSteps + 1); });
}

void CheckTopPosition(int position, int playerPosition, int playerStars) {
    if (!ContainsPosition(position)) {
        TheBoard().players[position] =
            MakeRival([&] { return CalculateStarsForPosition(position, playerPosition, playerStars); });
    }
}

std::string GetPlayerNameForPosition(int position) {
    return std::string(TelvaneX::NameGenerator::GetNameByIndex(RivalAt(position).nameIndex));
}

VessaSphereModels GetPlayerSphereForPosition(int position) {
    return RivalAt(position).sphere;
}

int GetPlayerStarsForPosition(int position) {
    return RivalAt(position).stars;
}

const std::map<int, Rival>& Players() {
    return TheBoard().players;
}

bool SwapPlayers(int position1, int position2) {
    // Checked first because RivalAt would invent a rival for an empty position instead of failing.
    if (!ContainsPosition(position1) || !ContainsPosition(position2)) return false;
    std::swap(RivalAt(position1), RivalAt(position2));
    return true;
}

void ScramblePlayers() {
    auto& players = TheBoard().players;
    for (auto first = players.begin(); first != players.end(); ++first) {
        for (auto second = std::next(first); second != players.end(); ++second) {
            // Only the rivals trade places; the set of occupied positions stays the same.
            if (Random::Value() < 0.5f) std::swap(first->second, second->second);
        }
    }
}

void AdvanceAllFromPosition(int position) {
    auto& players = TheBoard().players;
    auto carried = players.extract(position);
    while (carried) {
        const int from = carried.key();
        // The next rival is taken out before the carried one goes in, since a map refuses a key
        // already in use and the carried rival would be lost. From 3, rivals at 3, 4, 5 and 7 end
        // at 4, 5, 6 and 7: nothing is displaced from 6, which ends the loop. An empty starting
        // position changes nothing.
        auto displaced = players.extract(from + 1);
        Engine::Log::Info("Advance {} {} to {}", from, carried.mapped().nameIndex, from + 1);
        carried.key() = from + 1;
        players.insert(std::move(carried));
        carried = std::move(displaced);
    }
}

}  // namespace Vessa::LeaderboardData
