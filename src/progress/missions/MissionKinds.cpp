/*
 * Turns gameplay events into mission progress, with one small class for each kind. `Make` picks
 * the class, `Init` fills it from the kind's row in the table, and `SetActive` connects or
 * disconnects its handlers through `Listen`. A handler filters its event, usually by game type or
 * finishing position, and passes what counts to `AddProgress`, which takes care of completion. An
 * inactive mission hears nothing, so what happens meanwhile is not made up later.
 */
#include "progress/missions/MissionKinds.h"

#include <algorithm>
#include <deque>

#include "engine/core/Random.h"
#include "progress/GameEvents.h"
#include "progress/missions/Mission.h"

namespace Vessa {

using namespace MissionKinds;

namespace {

/// What every kind does alike: its title and goal from the table, and its handlers on and off with `SetActive`.
template <MissionType kind>
class KindMission : public Mission {
public:
    void Init(float newGoal) override {
        // The row is used unchecked, so a kind that has a class must also have a row in the table.
        const Kind& row = *Find(kind);
        goal = newGoal;
        missionType = kind;
        title = row.title;
        stateGameType = row.stateGameType;
    }
    void Init() override {
        const Kind& row = *Find(kind);
        // Calls the virtual `Init`, so a kind that adjusts its title or clears its state there
        // does so for a drawn goal too. A step of 5 with 2 as fewest and 4 as most gives 10, 15 or
        // 20; the + 1 lets the most itself be drawn.
        Init(static_cast<float>(row.step * Engine::Random::Range(row.fewest, row.most + 1)));
    }
    void SetActive(bool state) override {
        // Without this, activating twice would add the handlers twice, and each event would count
        // double.
        if (state == isActive) return;
        isActive = state;
        Listen(state);
    }

protected:
    // Adds or removes all handlers of the kind. The same code serves both ways, so an event that
    // was subscribed can't be forgotten when switching off.
    virtual void Listen(bool state) = 0;

    /// A mission hears each of its events once, so switching off drops all that it has on that event.
    template <class Self, class Method, class... Args>
    static void Subscribe(Engine::Event<Args...>& event, Self& self, Method method, bool state) {
        if (state) {
            // Holds a reference to the mission, not a copy, so the handler is good only while the
            // mission lives.
            event.Add(self, [&self, method](Args... args) { (self.*method)(args...); });
        } else {
            event.RemoveAll(self);
        }
    }

    // Must run after `KindMission::Init`, which sets the goal read here and would overwrite the
    // title. The rounded goal is compared, so 1.2 also counts as one.
    void SetTitleForOne(std::string_view one) {
        if (IntGoal() == 1) title = one;
    }
};

bool IsNormal(GameType gameType) {
    return gameType == GameType::Normal;
}

}  // namespace

class Mission_ActivateSpawnpoints final : public KindMission<ActivateSpawnpoints> {
public:
    void Init(float newGoal) override {
        KindMission::Init(newGoal);
        // A mission started afresh may count spawnpoints that the previous one had already
        // counted.
        recent.clear();
    }

private:
    /// A respawn reaches a spawnpoint again; among the last ones it counts nothing.
    static constexpr size_t recentKept = 10;

    void Listen(bool state) override {
        Subscribe(GameEvents::OnSpawnpointReached, *this, &Mission_ActivateSpawnpoints::OnReached, state);
    }
    void OnReached(GameType /*gameType*/, int /*spawnpoint*/, Engine::Collider& collider) {
        // Leaves early without moving the collider to the back, so its place depends on when it
        // was counted, not on the latest visit.
        if (std::ranges::find(recent, &collider) != recent.end()) return;
        AddProgress(1.0f);
        // Tested before the new one is added, so up to 11 colliders are held: at 11 the oldest
        // goes and the new one takes its place. A spawnpoint counts again after 11 others have
        // counted.
        if (recent.size() > recentKept) recent.pop_front();
        recent.push_back(&collider);
    }

    // Compared, never followed.
    std::deque<const Engine::Collider*> recent;
};

class Mission_PickupCoins final : public KindMission<PickupCoins> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnCoinReached, *this, &Mission_PickupCoins::OnCoin, state);
    }
    // Coins count in every game type, unlike tickets and keys.
    void OnCoin(GameType /*gameType*/) { AddProgress(1.0f); }
};

class Mission_FinishNormalLevels final : public KindMission<FinishNormalLevels> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnLevelFinish, *this, &Mission_FinishNormalLevels::OnFinish, state);
    }
    void OnFinish(GameType gameType) {
        if (IsNormal(gameType)) AddProgress(1.0f);
    }
};

// Counts normal levels that were started and finished without a fall in between. This takes three
// events: the start clears the count, a fall raises it and the finish checks it. Start, fall,
// finish adds nothing; a new start and a finish then add 1.
class Mission_FinishNormalLevelsNoFalling final : public KindMission<FinishNormalLevelsNoFalling> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnLevelStart, *this, &Mission_FinishNormalLevelsNoFalling::OnStart, state);
        Subscribe(GameEvents::OnFall, *this, &Mission_FinishNormalLevelsNoFalling::OnFall, state);
        Subscribe(GameEvents::OnLevelFinish, *this, &Mission_FinishNormalLevelsNoFalling::OnFinish, state);
    }
    void OnStart(GameType gameType) {
        // Other game types leave the count alone, here and in `OnFall`, so a bonus level in
        // between neither clears nor spoils a normal run.
        if (IsNormal(gameType)) fallsCount = 0;
    }
    void OnFall(GameType gameType) {
        if (IsNormal(gameType)) ++fallsCount;
    }
    void OnFinish(GameType gameType) {
        if (IsNormal(gameType) && fallsCount == 0) AddProgress(1.0f);
    }

    // Not among the stored fields, so a mission rebuilt from storage begins again at 0.
    int fallsCount = 0;
};

class Mission_PickupTickets final : public KindMission<PickupTickets> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnTicketReached, *this, &Mission_PickupTickets::OnTicket, state);
    }
    void OnTicket(GameType gameType) {
        if (IsNormal(gameType)) AddProgress(1.0f);
    }
};

class Mission_PickupKeys final : public KindMission<PickupKeys> {
    void Listen(bool state) override { Subscribe(GameEvents::OnKeyReached, *this, &Mission_PickupKeys::OnKey, state); }
    void OnKey(GameType gameType) {
        if (IsNormal(gameType)) AddProgress(1.0f);
    }
};

class Mission_FinishRacesLevels final : public KindMission<FinishRacesLevels> {
public:
    void Init(float newGoal) override {
        KindMission::Init(newGoal);
        SetTitleForOne("FINISH A TOURNAMENT RACE");
    }

private:
    void Listen(bool state) override {
        Subscribe(GameEvents::OnRacesFinish, *this, &Mission_FinishRacesLevels::OnRaces, state);
    }
    // Taking part is enough; the position is ignored.
    void OnRaces(int /*inRacePosition*/) { AddProgress(1.0f); }
};

class Mission_WinRacesLevels final : public KindMission<WinRacesLevels> {
public:
    void Init(float newGoal) override {
        KindMission::Init(newGoal);
        SetTitleForOne("WIN A TOURNAMENT RACE");
    }

private:
    void Listen(bool state) override {
        // `OnRacesFinish` belongs to the tournament races. `Mission_WinRace` listens to
        // `OnRaceFinish`, which differs by one letter and also carries a position, so the compiler
        // would not notice a mix-up.
        Subscribe(GameEvents::OnRacesFinish, *this, &Mission_WinRacesLevels::OnRaces, state);
    }
    void OnRaces(int inRacePosition) {
        // Positions start at 1, so 1 is the winner.
        if (inRacePosition == 1) AddProgress(1.0f);
    }
};

class Mission_TrampolineJumps final : public KindMission<TrampolineJumps> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnTrampolineJump, *this, &Mission_TrampolineJumps::OnJump, state);
    }
    // Each jump counts, also when it is on the same trampoline again.
    void OnJump(Trampoline& /*trampoline*/) { AddProgress(1.0f); }
};

class Mission_SpendTickets final : public KindMission<SpendTickets> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnTicketsSpent, *this, &Mission_SpendTickets::OnSpent, state);
    }
    // Progress is in tickets, not in purchases: spending 5 at once adds 5. An amount of 0 is
    // dropped by `AddProgress`.
    void OnSpent(int ticketsAmount) { AddProgress(static_cast<float>(ticketsAmount)); }
};

class Mission_EnterBonusLevelPortal final : public KindMission<EnterBonusLevelPortal> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnLevelStart, *this, &Mission_EnterBonusLevelPortal::OnStart, state);
    }
    void OnStart(GameType gameType) {
        // The start of the bonus level is what counts, so the player need not finish it.
        if (gameType == GameType::BonusPortal) AddProgress(1.0f);
    }
};

class Mission_DoFallsInNormalLevels final : public KindMission<DoFallsInNormalLevels> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnFall, *this, &Mission_DoFallsInNormalLevels::OnFall, state);
    }
    // Here falling is the goal: several falls in one level each add 1, and the level need not be
    // finished.
    void OnFall(GameType gameType) {
        if (IsNormal(gameType)) AddProgress(1.0f);
    }
};

class Mission_BreakPiggy final : public KindMission<BreakPiggy> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnBreakPiggy, *this, &Mission_BreakPiggy::OnPiggy, state);
    }
    void OnPiggy() { AddProgress(1.0f); }
};

class Mission_SkipCheckpoints final : public KindMission<SkipCheckpoints> {
public:
    void Init(float newGoal) override {
        KindMission::Init(newGoal);
        SetTitleForOne("SKIP A CHECKPOINT");
    }

private:
    void Listen(bool state) override {
        Subscribe(GameEvents::OnSkipCheckpoint, *this, &Mission_SkipCheckpoints::OnSkip, state);
    }
    // Counts in every game type, one for each event.
    void OnSkip(GameType /*gameType*/) { AddProgress(1.0f); }
};

class Mission_SpinSlots final : public KindMission<SpinSlots> {
    void Listen(bool state) override { Subscribe(GameEvents::OnSpinSlots, *this, &Mission_SpinSlots::OnSpin, state); }
    void OnSpin() { AddProgress(1.0f); }
};

class Mission_WinGoalBall final : public KindMission<WinGoalBall> {
    static constexpr int winningScore = 3;

    void Listen(bool state) override {
        Subscribe(GameEvents::OnGoalBallFinish, *this, &Mission_WinGoalBall::OnMatch, state);
    }
    void OnMatch(int playerScore) {
        // The score has to be exactly the winning one; a match that ends at 2 adds nothing.
        if (playerScore == winningScore) AddProgress(1.0f);
    }
};

class Mission_WinRace final : public KindMission<WinRace> {
    void Listen(bool state) override { Subscribe(GameEvents::OnRaceFinish, *this, &Mission_WinRace::OnRace, state); }
    void OnRace(int inRacePosition) {
        if (inRacePosition == 1) AddProgress(1.0f);
    }
};

class Mission_CompleteChallenge final : public KindMission<CompleteChallenge> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnLevelFinish, *this, &Mission_CompleteChallenge::OnFinish, state);
    }
    void OnFinish(GameType gameType) {
        if (gameType == GameType::Challenge) AddProgress(1.0f);
    }
};

class Mission_WinBananas final : public KindMission<WinBananas> {
public:
    void Init(float newGoal) override {
        KindMission::Init(newGoal);
        // Built from the goal, so it replaces the table's title and has to follow
        // `KindMission::Init`. The number shown is the rounded goal.
        title = fmt::format("COLLECT {} BANANAS IN ONE GAME", IntGoal());
    }

private:
    void Listen(bool state) override {
        Subscribe(GameEvents::OnBananaFinish, *this, &Mission_WinBananas::OnBananas, state);
    }
    void OnBananas(int bananaCount) {
        // One game has to reach the goal alone, and then its whole count is added, which completes
        // the mission at once. For a goal of 20, a game with 15 adds nothing and one with 23 sets
        // a fresh mission to 23.
        if (static_cast<float>(bananaCount) >= goal) AddProgress(static_cast<float>(bananaCount));
    }
};

class Mission_WinPortalRun final : public KindMission<WinPortalRun> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnLevelFinish, *this, &Mission_WinPortalRun::OnFinish, state);
    }
    void OnFinish(GameType gameType) {
        if (gameType == GameType::PortalRun) AddProgress(1.0f);
    }
};

class Mission_Airtime final : public KindMission<Airtime> {
    void Listen(bool state) override {
        Subscribe(GameEvents::OnAirtimeFinish, *this, &Mission_Airtime::OnAirtime, state);
    }
    // Adds the fractional time as it comes. Such sums drift a little in floats, which the
    // tolerance in `IsCompleted` makes up for.
    void OnAirtime(float airtime) { AddProgress(airtime); }
};

class Mission_OneTry final : public KindMission<OneTry> {
    void Listen(bool state) override { Subscribe(GameEvents::OnLevelFinish, *this, &Mission_OneTry::OnFinish, state); }
    // Each level finish that is heard counts, whatever the game type.
    void OnFinish(GameType /*gameType*/) { AddProgress(1.0f); }
};

// The title says 30 s whatever the goal, as the limit does.
class Mission_Countdown final : public KindMission<Countdown> {
    static constexpr float limit = 30.0f;  // s

    void Listen(bool state) override {
        Subscribe(GameEvents::OnCountdownFinish, *this, &Mission_Countdown::OnCountdown, state);
    }
    void OnCountdown(float runTime) {
        // The limit itself still counts: a run of 30.0 does, one of 30.1 doesn't.
        if (runTime <= limit) AddProgress(1.0f);
    }
};

class Mission_Bombs final : public KindMission<Bombs> {
    void Listen(bool state) override { Subscribe(GameEvents::OnLevelFinish, *this, &Mission_Bombs::OnFinish, state); }
    void OnFinish(GameType gameType) {
        if (gameType == GameType::Bombs) AddProgress(1.0f);
    }
};

namespace MissionKinds {

const Kind* Find(MissionType type) {
    // Null when the table has no such kind. Otherwise the result points at the row itself, which
    // `Init` reads for the title and the range of goals.
    const auto* const row = std::ranges::find(table, type, &Kind::type);
    return row == table.end() ? nullptr : row;
}

// Gives an object without goal, kind or title until `Init` is called, as `Mission::Create` does. A
// new kind needs both a case here and a row in the table: `HasClass` asks only the table, and
// `Init` follows the row without a check.
std::shared_ptr<Mission> Make(MissionType type) {
    switch (type) {
        case ActivateSpawnpoints: return std::make_shared<Mission_ActivateSpawnpoints>();
        case PickupCoins: return std::make_shared<Mission_PickupCoins>();
        case FinishNormalLevels: return std::make_shared<Mission_FinishNormalLevels>();
        case FinishNormalLevelsNoFalling: return std::make_shared<Mission_FinishNormalLevelsNoFalling>();
        case PickupTickets: return std::make_shared<Mission_PickupTickets>();
        case PickupKeys: return std::make_shared<Mission_PickupKeys>();
        case FinishRacesLevels: return std::make_shared<Mission_FinishRacesLevels>();
        case WinRacesLevels: return std::make_shared<Mission_WinRacesLevels>();
        case TrampolineJumps: return std::make_shared<Mission_TrampolineJumps>();
        case SpendTickets: return std::make_shared<Mission_SpendTickets>();
        case EnterBonusLevelPortal: return std::make_shared<Mission_EnterBonusLevelPortal>();
        case DoFallsInNormalLevels: return std::make_shared<Mission_DoFallsInNormalLevels>();
        case BreakPiggy: return std::make_shared<Mission_BreakPiggy>();
        case SkipCheckpoints: return std::make_shared<Mission_SkipCheckpoints>();
        case SpinSlots: return std::make_shared<Mission_SpinSlots>();
        case WinGoalBall: return std::make_shared<Mission_WinGoalBall>();
        case WinRace: return std::make_shared<Mission_WinRace>();
        case CompleteChallenge: return std::make_shared<Mission_CompleteChallenge>();
        case WinBananas: return std::make_shared<Mission_WinBananas>();
        case WinPortalRun: return std::make_shared<Mission_WinPortalRun>();
        case Airtime: return std::make_shared<Mission_Airtime>();
        case OneTry: return std::make_shared<Mission_OneTry>();
        case Countdown: return std::make_shared<Mission_Countdown>();
        case Bombs: return std::make_shared<Mission_Bombs>();
        // Listed instead of a default case, so that a compiler can warn about a kind that has no
        // case.
        case none: break;
    }
    // Also reached by a stored number that matches no kind, since an enum read from a file can
    // hold one.
    return nullptr;
}

}  // namespace MissionKinds
}  // namespace Vessa
