#pragma once

#include "engine/core/Event.h"
#include "progress/economy/GameType.h"

namespace Engine {
class Collider;
}

namespace Vessa {
class Trampoline;
}

/// What happens in play, for missions to count without the game knowing of them. Times are seconds.
/// Subscribe and unsubscribe on the main thread: the engine's events swap in a new list on each change, so a raise
/// walks the list it began with, but the swap is not atomic. Every mission subscribes from the main thread.
namespace Vessa::GameEvents {

inline Engine::Event<GameType> OnLevelStart;
inline Engine::Event<GameType> OnLevelFinish;  // Raised before the mode's own finish event.
inline Engine::Event<int> OnRacesFinish;       // A tournament race; 1 is first.
inline Engine::Event<int> OnRaceFinish;        // A race against recorded runs.
inline Engine::Event<int> OnGoalBallFinish;    // Also when the opponent won.
inline Engine::Event<int> OnBananaFinish;
inline Engine::Event<float> OnAirtimeFinish;
inline Engine::Event<float> OnCountdownFinish;
inline Engine::Event<GameType, int, Engine::Collider&> OnSpawnpointReached;
inline Engine::Event<int> OnCoinsEarned;
inline Engine::Event<int> OnTicketsEarned;  // What the cap left of the amount, which may be 0 or less.
inline Engine::Event<int> OnTicketsSpent;
inline Engine::Event<GameType> OnFall;
inline Engine::Event<GameType> OnCoinReached;
inline Engine::Event<GameType> OnTicketReached;
inline Engine::Event<GameType> OnKeyReached;
inline Engine::Event<Trampoline&> OnTrampolineJump;
inline Engine::Event<> OnBreakPiggy;
inline Engine::Event<GameType> OnSkipCheckpoint;
inline Engine::Event<> OnSpinSlots;

inline void Fire_OnLevelStart(GameType gameType) {
    OnLevelStart(gameType);
}
inline void Fire_OnLevelFinish(GameType gameType) {
    OnLevelFinish(gameType);
}
inline void Fire_OnRacesFinish(int inRacePosition) {
    OnRacesFinish(inRacePosition);
}
inline void Fire_OnRaceFinish(int inRacePosition) {
    OnRaceFinish(inRacePosition);
}
inline void Fire_OnGoalBallFinish(int playerScore) {
    OnGoalBallFinish(playerScore);
}
inline void Fire_OnBananaFinish(int bananaCount) {
    OnBananaFinish(bananaCount);
}
inline void Fire_OnAirtimeFinish(float airtime) {
    OnAirtimeFinish(airtime);
}
inline void Fire_OnCountdownFinish(float runTime) {
    OnCountdownFinish(runTime);
}
inline void Fire_OnSpawnpointReached(GameType gameType, int spawnpoint, Engine::Collider& spawnpointCollider) {
    OnSpawnpointReached(gameType, spawnpoint, spawnpointCollider);
}
inline void Fire_OnCoinsEarned(int coinsAmount) {
    OnCoinsEarned(coinsAmount);
}
inline void Fire_OnTicketsEarned(int ticketsAmount) {
    OnTicketsEarned(ticketsAmount);
}
inline void Fire_OnTicketsSpent(int ticketsAmount) {
    OnTicketsSpent(ticketsAmount);
}
inline void Fire_OnFall(GameType gameType) {
    OnFall(gameType);
}
inline void Fire_OnCoinReached(GameType gameType) {
    OnCoinReached(gameType);
}
inline void Fire_OnTicketReached(GameType gameType) {
    OnTicketReached(gameType);
}
inline void Fire_OnKeyReached(GameType gameType) {
    OnKeyReached(gameType);
}
inline void Fire_OnTrampolineJump(Trampoline& trampoline) {
    OnTrampolineJump(trampoline);
}
inline void Fire_OnBreakPiggy() {
    OnBreakPiggy();
}
inline void Fire_OnSkipCheckpoint(GameType gameType) {
    OnSkipCheckpoint(gameType);
}
inline void Fire_OnSpinSlots() {
    OnSpinSlots();
}

}  // namespace Vessa::GameEvents
