// The economy's life cycle, currencies, lives and the player's name and worlds.
#include "progress/economy/Economy.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "progress/GameEvents.h"
#include "progress/economy/legacy/UserDataHandler.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Vessa {
namespace {

constexpr int maxCloverLeaves = 4;
// The lower bound is below zero, so the next level can also be made one section shorter than
// usual.
constexpr int minExtraSections = -1;
constexpr int maxExtraSections = 6;

// Only these two spellings match; the comparison is case-sensitive, so "DEFAULT" counts as a world
// of its own.
bool IsDefaultWorld(std::string_view world) {
    return world == Economy::defaultWordName || world == Economy::defaultWordNameCapitalized;
}

}  // namespace

void Economy::Init(Engine::Ref<WorldsCollectionManager> worlds) {
    worldsManager = worlds;
    // The damaged inventory is set aside under a name of its own rather than deleted, so that nothing the player had
    // is lost; the record then starts from the defaults.
    if (UserDataHandler::corruptedDataFound && UserPrefs::HasKey(UserInventory::storageKey)) {
        UserPrefs::SetAside(UserInventory::storageKey, "was found damaged");
        UserDataHandler::DeleteCurrentStoredUserInventory();
    }
    // Has to follow the removal above, so that a record known to be damaged is no longer in the
    // store when the inventory is created.
    userInventory = UserInventory::CreateInstance();
    userInventory.appVersion = Engine::Application::Current().version;
    // Init can run more than once, and a count taken for the previous inventory must not be
    // applied to this one.
    claimedPrizesInProgression.reset();
    // The timer is created once; a later Init keeps it and only resets it.
    if (!runTimer) runTimer = TelvaneX::GameTimer::Create("GameTimer Economy");
    runTimer->ResetTimer();

    // A season's prize ball is the player's only until the next season ships.
    if (SeasonDetails::CurrentSeasonDetails() && !SeasonDetails::IsCurrentPrize(userInventory.seasonSphere)) {
        // While there are no details of a current season, the ball stays with the player.
        userInventory.DropSeasonSphere();
    }
}

void Economy::Save(bool saveToDisk) {
    userInventory.Save();
    if (saveToDisk) UserPrefs::Save();
}

void Economy::SaveWon() {
    // Comes first, so that the write at the end of the frame already includes this inventory.
    userInventory.Save();
    UserPrefs::SaveAtEndOfFrame();
}

void Economy::AddCoins(int amount) {
    if (amount > 0) {
        userInventory.AddCoins(amount);
        GameEvents::Fire_OnCoinsEarned(amount);
    }
}

void Economy::Debug_AddCoins(int amount) {
    if (amount >= 0) {
        userInventory.AddCoins(amount);
    } else {
        // A loss larger than the balance is cut down to it instead of being refused: with 30
        // coins, -50 becomes -30 and 30 are spent.
        userInventory.SpendCoins(-std::max(amount, -GetCoins()));
    }
}

bool Economy::AddKey() {
    if (GetKeys() >= EconomySettings::maxKeys) return false;
    userInventory.AddKeys(1);
    return true;
}

void Economy::AddTickets(int amount, int maxAmount) {
    // Cuts the amount to the room left under the cap: with 45 tickets and a cap of 50, 10 becomes
    // 5. With 53 held the room is -3, and that negative amount goes on to the inventory and the
    // event. The count is widened before it is negated, so no stored value can overflow.
    if (maxAmount > 0) amount = std::min(amount, SaturatedSum(maxAmount, -int64_t{GetTickets()}));
    userInventory.AddTickets(amount);
    GameEvents::Fire_OnTicketsEarned(amount);
}

bool Economy::ConsumeTickets(int amount) {
    if (!userInventory.ConsumeTickets(amount)) return false;
    GameEvents::Fire_OnTicketsSpent(amount);
    return true;
}

void Economy::AddRVTickets(int amount) {
    if (EconomySettings::isActiveRVTickets) {
        userInventory.AddRVTickets(amount);
        OnRewardedAdTicketAvailable(GetRVTickets() > 0);
    }
}

bool Economy::ConsumeFreeSkip() {
    OnRewardedAdTicketAvailable(GetRVTickets() > 0);
    return userInventory.ConsumeFreeSkips(1);
}

int Economy::GetLivesCapacity() {
    // A stored 0 stands for a capacity not set yet and is filled in on first read, which is why
    // this getter is not const.
    if (userInventory.livesCapacity == 0) userInventory.livesCapacity = EconomySettings::maxLives;
    return userInventory.livesCapacity;
}

bool Economy::AddLife() {
    if (GetLives() >= GetLivesCapacity()) return false;
    ++userInventory.lives;
    return true;
}

void Economy::AddLives(int amount) {
    // Takes what fits where AddLife would refuse: 3 lives of 5 plus 4 gives 5.
    userInventory.lives = std::min(SaturatedSum(GetLives(), amount), GetLivesCapacity());
}

bool Economy::ConsumeLife() {
    if (GetLives() <= 0) return false;
    --userInventory.lives;
    return true;
}

bool Economy::RefillLives() {
    if (GetLives() >= GetLivesCapacity()) return false;
    userInventory.lives = GetLivesCapacity();
    return true;
}

void Economy::SetLivesOnLevelFinish(int livesCount) {
    userInventory.livesOnLevelFinish = livesCount;
    ResetExtraSections();
}

void Economy::AddCloverLeaf() {
    if (GetCloverLeaves() < maxCloverLeaves) ++userInventory.cloverLeaves;
}

void Economy::AddExtraSections(int amount) {
    // The sum saturates before the clamp, so an extreme stored value cannot wrap round: 5 plus 3
    // gives 6, and 0 minus 4 gives -1.
    userInventory.extraSections =
        std::clamp(SaturatedSum(GetExtraSections(), amount), minExtraSections, maxExtraSections);
}

void Economy::SetPlayerName(const std::string& playerName) {
    if (playerName != userInventory.playerName) {
        userInventory.playerName = playerName;
        // Puts the name in the store without forcing a disk write.
        Save(false);
    }
}

std::string Economy::GetSelectedWorld() const {
    return worldsManager->GetCurrentWorldID();
}

std::vector<std::string> Economy::GetAllUsersWorlds() const {
    std::vector<std::string> names;
    for (const WorldName world : worldsManager->GetUnlockedWorlds()) {
        names.emplace_back(Engine::EnumName(world));
    }
    return names;
}

std::string Economy::GetThemeNameForWorld(std::string_view world) {
    return std::string(IsDefaultWorld(world) ? "00" : world);
}

std::string Economy::GetEnvironmentForWorld(std::string_view world) {
    return std::string(IsDefaultWorld(world) ? "1" : world);
}

}  // namespace Vessa
