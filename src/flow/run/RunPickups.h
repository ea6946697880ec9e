#pragma once

#include <array>
#include <string_view>

namespace Engine {
class Collider;
}

namespace Vessa {

class StateGame;

/// What the ball picks up on its way: coins and world tokens, stars, keys, and the clover leaves that make coins
/// count double once four are held.
class RunPickups {
public:
    static constexpr int coinValue = 10;
    static constexpr int fullClover = 4;
    static constexpr std::array<std::string_view, 6> starMessages{"NICE CATCH!",   "STAR COLLECTED!", "WELL DONE!",
                                                                  "GOTCHA, STAR!", "BRILLIANT!",      "STAR-LICIOUS!"};

    explicit RunPickups(StateGame& run) : run(run) {}

    /// At entry: with a full clover, coins count double from the start.
    void Prepare();
    void Gameplay_OnCollectableReached(Engine::Collider& collider);
    void Gameplay_OnStarReached(Engine::Collider& collider);
    void Gameplay_OnKeyReached(Engine::Collider& collider);
    /// A skip ticket on the road: it is the player's at once.
    void Gameplay_OnRVTicketReached(Engine::Collider& collider);
    /// A pack of world cards: it flies to the worlds button, and waits at home to be opened.
    void Gameplay_OnWorldsCardPackReached(Engine::Collider& collider);
    /// Coins a collected coin adds to the run.
    [[nodiscard]] int CoinWorth() const { return isDoubleCoins ? 2 : 1; }

    bool isDoubleCoins = false;

private:
    void MakeLevelDoubleCoins();

    StateGame& run;
};

}  // namespace Vessa
