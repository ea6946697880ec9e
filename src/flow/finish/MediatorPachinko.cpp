/*
 * Runs one visit to the pachinko game: it opens the board and screen, lets one ball fall, and
 * banks what the ball earns in a stored piggy. Init loads the record and either readies a drop or,
 * when the stored game already has its ten balls, goes straight to EndOfGame. From there the board
 * drives play: OnDrop releases the ball, OnPrizeHit and OnTargetReached change the record, and a
 * landing leads to OnExit or EndOfGame. A claim runs OnClaimBreak, the payout, OnBreak and the
 * close in that order. The userData record carries progress between visits, while the
 * piggyRewarded totals carry a payout from EndOfGame to FlyRewards.
 */
#include "flow/finish/MediatorPachinko.h"

#include <cmath>
#include <numeric>

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/UIPachinko.h"
#include "flow/finish/UIPachinkoPiggy.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/scene/ObjectViewAsJson.h"
#include "gameplay/machines/pachinko/PachinkoBehaviour.h"
#include "gameplay/machines/pachinko/PachinkoMachine.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "services/ads/AdController.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/SphereSprites.h"
#include "ui/framework/Overlay.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;
using Action = AnalyticsFacade::PachinkoAction;

constexpr std::string_view machinePath = "Prefabs/_Level/PachinkoMachine";
constexpr std::string_view piggyPath = "Prefabs/UIPachinkoPiggy";
constexpr float machineDistance = 10.0f;  // ahead of the screen's camera, where the board grows from
constexpr float openProgressSeconds = 0.4f;
constexpr float openProgressDelay = 1.0f;
constexpr float landingProgressSeconds = 0.3f;
constexpr float coinsFlightSeconds = 0.666f;
// Longer than the 0.666 s coin flight that starts at the same landing, so the coins have arrived
// before the piggy's coin animation begins. Both fit inside the 1.5 s exitDelay.
constexpr float coinInsertDelay = 1.0f;
constexpr float explodeDelay = 0.85f;
constexpr float rewardsShowDelay = 2.0f;
constexpr float rewardsShowSeconds = 0.333f;
// Falls between the piggy's explosion at 0.85 s and the rewards' appearance at 2.0 s; a change to
// one of these needs a look at the others.
constexpr float finishCueAt = 1.9f;
constexpr float flightSeconds = 0.5f;

/// 10 × the nearest whole number of tens, halves to the even, in single precision as the values were always drawn.
int Tens(float value) {
    // Ties follow the even ten: 25 becomes 2.5 and gives 20, while 35 becomes 3.5 and gives 40.
    return 10 * static_cast<int>(std::nearbyint(value * 0.1f));
}

}  // namespace

// The rules.

std::vector<int> MediatorPachinko::NewTargetsCoins(int lastUnlockedLevel, int inventoryValue,
                                                   Engine::RandomGenerator& random) {
    // The budget d grows with the inventory's value, at least 10 and capped by level, and each
    // target's share is d / part / 10. An inventory of 15000 at level 0 gives c = 300, below the
    // cap of 1000, so the shares are 50, 100 and 200 and the row is {50, 100, 200, 100, 50}. An
    // empty inventory gives d = 10, and the lower clamps lift the row to {10, 50, 100, 50, 10}.
    const auto n = static_cast<float>(ballsDropPerGame);
    const int c = 2 * static_cast<int>(std::nearbyint(static_cast<float>(inventoryValue) * 0.01f));
    const int d = c < 10 ? 10 : std::min(c, 1000 + 400 * lastUnlockedLevel);
    const auto share = [&](float part) { return Tens(static_cast<float>(d) / part / n); };
    int small = share(0.6f);
    // A share at its ceiling is replaced by a random amount, so rich players do not see the same
    // figure each game. The generator is used just in these cases, hence the number of draws
    // depends on the budget.
    if (small >= 90) small = 10 * random.Range(7, 10);
    small = std::clamp(small, 10, 90);
    int medium = share(0.3f);
    if (medium >= 990) medium = 10 * random.Range(60, 100);
    medium = std::clamp(medium, 50, 990);
    int centre = share(0.15f);
    if (centre >= 9990) centre = 100 * random.Range(60, 100);
    centre = std::clamp(centre, 100, 9990);
    return {small, medium, centre, medium, small};
}

// The parity of `won` picks the slot of the main prize, so it changes sides from one pair to the
// next. With won = 4 and a ball, slot 0 gets the ball and slot 1 the kind numbered 5 % 3 + 1 = 3.
// With won = 3 and no ball, slot 1 gets coins and slot 0 RVTickets. `won` must not be negative,
// since the remainders serve as indices.
std::array<PachinkoUserData::PrizeType, 2> MediatorPachinko::NewPrizesTypes(int won, bool withBall) {
    std::array<PrizeType, 2> types{};
    const auto first = static_cast<std::size_t>(won % 2);
    const auto second = static_cast<std::size_t>((won + 1) % 2);
    if (withBall) {
        types[first] = PrizeType::Ball;
        types[second] = static_cast<PrizeType>((won + 1) % 3 + 1);
    } else {
        types[first] = PrizeType::Coins;
        types[second] = won % 2 == 0 ? PrizeType::Tickets : PrizeType::RVTickets;
    }
    return types;
}

// Folds the row at its middle by taking the distance to the nearer end: targets 0 to 4 give 0, 1,
// 2, 1, 0.
int MediatorPachinko::TargetKind(int target) {
    return std::min(target, PachinkoUserData::targetsCount - 1 - target);
}

// A visit.

Engine::Ref<MediatorPachinko> MediatorPachinko::Create(SharedData& shared, Engine::Action<bool> onContinue) {
    // The empty reference makes Init load a machine of its own.
    return Open<MediatorPachinko>(shared, Engine::Ref<PachinkoMachine>(), std::move(onContinue));
}

Engine::Ref<MediatorPachinko> MediatorPachinko::Create(SharedData& shared, Engine::Ref<PachinkoMachine> machine,
                                                       Engine::Action<bool> onContinue) {
    return Open<MediatorPachinko>(shared, machine, std::move(onContinue));
}

// Empty when there is no machine, so callers test the result before using it.
Engine::Ref<PachinkoBehaviour> MediatorPachinko::Board() const {
    return pachinkoMachine ? pachinkoMachine->Board() : Engine::Ref<PachinkoBehaviour>();
}

// The order matters: the record is loaded and its prizes checked before anything is shown, because
// the screen takes its targets, rings and ball sprite from them. Handlers are attached to the
// board after that, and an unpaid game turns to the break at the very end, once the screen can
// show it.
void MediatorPachinko::Init(Engine::Ref<PachinkoMachine> machine, Engine::Action<bool> continuation) {
    onContinue = std::move(continuation);
    pachinkoUnlockedSphere = false;
    screen = shared.ui->uiPachinko;
    pachinkoMachine = machine;
    if (!pachinkoMachine) {
        pachinkoMachine = ResourceHandler::LoadComponent<PachinkoMachine>(machinePath);
        pachinkoMachine->Object().SetActive(true);
        pachinkoMachine->ResetSlotsLocation();
        if (screen->theCamera) {
            const Engine::Transform& camera = screen->theCamera->GetTransform();
            pachinkoMachine->GetTransform().SetPosition(camera.TransformPoint({0.0f, 0.0f, machineDistance}));
        }
        pachinkoMachine->GetTransform().SetLocalScale(0.0f);
        // Marks the machine as this mediator's to destroy. One handed in by the caller is left
        // standing at the close, with its slots reset.
        destroyPachinkoMachine = true;
    }
    userData = PachinkoUserData::GetInstance();
    // Both counts are zero until the first ball is dropped, so a fresh record gets its targets
    // here. Later games are set up by FinishStoredGame as soon as the previous one is paid.
    if (userData.ballsDropped == 0 && userData.gamesPlayed == 0) NewGame();
    CheckPrizes();
    ballsToDrop = 1;
    ballsToDropMax = ballsDropPerGame;
    // A game whose tenth ball has landed waits for its piggy to be paid.
    onBreak = userData.ballsDropped >= ballsToDropMax;

    const Engine::Ref<PachinkoBehaviour> board = Board();
    screen->Show(false);
    piggy = ResourceHandler::LoadComponent<UIPachinkoPiggy>(piggyPath);
    screen->SetPiggy(piggy);
    screen->SetActions({*this, [this] { OnDrop(); }}, {*this, [this] { OnClaimBreak(); }});
    screen->SetDetails(board, !onBreak);
    screen->SetTargetsCoins(userData.targetsCoins);
    for (int i = 0; i < PachinkoUserData::prizesCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A won prize leaves the board at once, but the screen keeps it alive while the unpaid
        // piggy still holds its kind. One won in an earlier, already paid game is gone from both.
        const bool collected = userData.prizesCollected[at];
        if (board) board->SetActivePrize(i, !collected);
        screen->SetIsPrizeAlive(i,
                                !collected || std::ranges::count(userData.piggyPrizes, userData.prizesTypes[at]) > 0);
    }
    ShowPrizes(-1);
    screen->SetPiggyCoins(userData.piggyCoins, static_cast<int>(userData.piggyPrizes.size()), false, 0.0f);
    SetProgress(openProgressSeconds, openProgressDelay, true);
    if (board) {
        // OnDestroyMediator removes both handlers; a machine that the caller owns outlives this
        // object and would otherwise call into it.
        board->OnPrizeHit.Add(*this, &MediatorPachinko::OnPrizeHit);
        board->OnTargetReached.Add(*this, &MediatorPachinko::OnTargetReached);
    }
    Telvane::AdController::Instance().ShowBanner(false);
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogPachinkoAction(Action::ShowScreen, shared.economy->GetLastUnlockedLevel());
    }
    SharedGameplayData& record = *shared.currGameplayData;
    // The row is symmetrical, so its first three values cover the side, between and middle kinds
    // that TargetKind reports.
    record.piggyTargetsCoinsAmount.assign(userData.targetsCoins.begin(), userData.targetsCoins.begin() + 3);
    record.piggyCoinAmountBalanceStart = userData.piggyCoins;
    record.piggyPrizeHitsStart0 = userData.prizesHits[0];
    record.piggyPrizeHitsStart1 = userData.prizesHits[1];
    record.piggyProgressStart = userData.ballsDropped;
    if (onBreak) {
        screen->ShowButtons(false);
        // No ball is made ready, which together with onBreak keeps OnDrop from starting an
        // eleventh.
        if (board) board->PrepareToDrop(0);
        EndOfGame();
    }
}

// Resets what belongs to a single game and draws new target values. Prizes live longer: their hits
// and collected flags carry over from game to game until both are won, and only then is a new pair
// chosen.
void MediatorPachinko::NewGame() {
    userData.ballsDropped = 0;
    userData.piggyCoins = 0;
    userData.piggyPrizes.clear();
    userData.targetsHits.assign(PachinkoUserData::targetsCount, 0);
    Economy& economy = *shared.economy;
    userData.targetsCoins =
        NewTargetsCoins(economy.GetLastUnlockedLevel(), economy.GetAllInventoryValue(false), Engine::Random::Shared());
    // With thirty hits to fill a ring, a prize may take several games, so an unfinished pair must
    // keep its hits here.
    if (!userData.AllPrizesCollected()) return;
    userData.prizesHits.assign(PachinkoUserData::prizesCount, 0);
    userData.prizesCollected.assign(PachinkoUserData::prizesCount, false);
    // The sphere is asked for before the kinds, because a result of none turns the pair into one
    // without a ball.
    userData.prizeSphere = shared.GetRewardSphere(RewardSpheres::Slot::Pachinko, true);
    const auto types = NewPrizesTypes(userData.allPrizesWonCount, userData.prizeSphere != VessaSphereModels::none);
    userData.prizesTypes.assign(types.begin(), types.end());
}

// The stored ball may have been obtained elsewhere since the last visit, so another is asked for
// in its place. If there is none, ball prizes become coins both on the board and in the piggy;
// otherwise a won ball prize would pay nothing in EndOfGame. The Ball entries stay as they are
// when a replacement exists, since they refer to prizeSphere.
void MediatorPachinko::CheckPrizes() {
    if (userData.prizeSphere != VessaSphereModels::none && shared.economy->HasSphere(userData.prizeSphere)) {
        userData.prizeSphere = shared.GetRewardSphere(RewardSpheres::Slot::Pachinko, true);
        if (userData.prizeSphere == VessaSphereModels::none) {
            for (auto* list : {&userData.prizesTypes, &userData.piggyPrizes}) {
                std::ranges::replace(*list, PrizeType::Ball, PrizeType::Coins);
            }
        }
    }
    if (userData.prizeSphere != VessaSphereModels::none)
        prizeBallSprite = SphereSprites::GetSprite(userData.prizeSphere);
}

// Each ring shows hits over thirty, so 12 hits fill 0.4 of it. An index of -1 matches no prize and
// redraws both without animation.
void MediatorPachinko::ShowPrizes(int animatedIndex) {
    const bool bothInPiggy = userData.piggyPrizes.size() == 2;
    for (int i = 0; i < PachinkoUserData::prizesCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        screen->SetPrizeDetails(i, static_cast<float>(userData.prizesHits[at]) / static_cast<float>(prizeHitsToWin),
                                userData.prizesTypes[at], prizeBallSprite, i == animatedIndex, bothInPiggy);
    }
}

// Counts landings, not drops, so a ball still in the air does not move the bar: four landed balls
// give 0.4. The clamp holds the bar at full if the sum ever passes ten.
float MediatorPachinko::Progress() const {
    return Math::Clamp01(static_cast<float>(userData.GetTargetsHitsSum()) / static_cast<float>(ballsDropPerGame));
}

void MediatorPachinko::SetProgress(float duration, float delay, bool from0) {
    const float progress = Progress();
    if (const auto board = Board()) board->SetProgress(progress, duration, delay, from0);
    screen->SetProgress(progress);
}

// The ball.

void MediatorPachinko::OnDrop() {
    const Engine::Ref<PachinkoBehaviour> board = Board();
    // Only a ball that waits at the top can be dropped.
    if (ballsToDrop <= 0 || onBreak || !board || board->ReadyToDrop().empty()) return;
    userData.ballsDropped += 1;
    board->DropBalls();
    ballsToDrop -= 1;
    screen->ShowButtons(false);
    shared.currGameplayData->piggyBallsDropped += 1;
    // OnTargetReached kills this timer; if it fires, the ball has been falling for the whole of
    // ballLostSeconds.
    lostBallWatch = Engine::DelayedCall(*this, ballLostSeconds, [this] { DropAgainIfLost(); });
}

// Clears the stuck ball before readying another, so that just one is in play. The timer is set
// anew each time, and the retries go on until a ball lands or the visit closes.
void MediatorPachinko::DropAgainIfLost() {
    const Engine::Ref<PachinkoBehaviour> board = Board();
    if (!board || board->Dropping().empty()) return;
    Engine::Log::Warning("[Vessa.MediatorPachinko] a ball never landed; it is dropped again");
    board->TakeAwayDropping();
    board->PrepareToDrop(1);
    board->DropBalls();
    lostBallWatch = Engine::DelayedCall(*this, ballLostSeconds, [this] { DropAgainIfLost(); });
}

// Adds one hit and, on the thirtieth, moves the prize into the piggy and takes it off the board.
// Nothing is saved here; the hits reach storage with the landing's save or at the close.
void MediatorPachinko::OnPrizeHit(int index) {
    if (index < 0 || index >= PachinkoUserData::prizesCount) return;
    const auto at = static_cast<std::size_t>(index);
    // A prize already won counts no more hits, even if a ball still finds it.
    if (userData.prizesCollected[at]) return;
    userData.prizesHits[at] += 1;
    if (userData.prizesHits[at] >= prizeHitsToWin) {
        userData.piggyPrizes.push_back(userData.prizesTypes[at]);
        userData.prizesCollected[at] = true;
    }
    if (const auto board = Board()) board->SetActivePrize(index, userData.prizesHits[at] < prizeHitsToWin);
    ShowPrizes(index);
    screen->SetPiggyCoins(userData.piggyCoins, static_cast<int>(userData.piggyPrizes.size()), true, 0.0f);
}

// Turns a landing into coins, stores it, then decides how the visit ends. The tenth ball leads to
// the break, an earlier one to the close after exitDelay.
void MediatorPachinko::OnTargetReached(int index) {
    if (index < 0 || index >= PachinkoUserData::targetsCount) return;
    lostBallWatch.Kill();
    const auto at = static_cast<std::size_t>(index);
    userData.targetsHits[at] += 1;
    // A target pays more each time it is hit within a game, since the count is raised first. One
    // worth 50 adds 50, then 100, then 150, or 300 over three hits.
    const int added = userData.targetsHits[at] * userData.targetsCoins[at];
    userData.piggyCoins += added;
    // Saved before any animation, so an app closed during the flight of the coins keeps the
    // result.
    userData.Save();

    SharedGameplayData& record = *shared.currGameplayData;
    record.piggyTargetsResults.push_back(TargetKind(index));
    record.piggyAddedCoinsAmount += added;
    record.piggyCoinAmountBalanceFinish = userData.piggyCoins;
    record.piggyPrizeHitsFinish0 = userData.prizesHits[0];
    record.piggyPrizeHitsFinish1 = userData.prizesHits[1];
    record.piggyProgressFinish = userData.ballsDropped;

    // Must follow the change to targetsHits, from which Progress is computed.
    SetProgress(landingProgressSeconds, 0.0f, false);
    screen->SetPiggyCoins(userData.piggyCoins, static_cast<int>(userData.piggyPrizes.size()), true, 0.0f);
    screen->FlyCoinsFromTarget(index, coinsFlightSeconds);
    if (piggy) piggy->AnimateCoin(coinInsertDelay);

    const auto board = Board();
    // The tenth ball was already counted in OnDrop, so this holds at its landing. The test of
    // Dropping keeps the break from opening while another ball is still falling.
    if (userData.ballsDropped >= ballsToDropMax && (!board || board->Dropping().empty())) {
        EndOfGame();
        return;
    }
    pending = Engine::DelayedCall(*this, exitDelay, [this] { OnExit(); });
}

// The break.

void MediatorPachinko::EndOfGame() {
    onBreak = true;
    piggyRewardedCoins = userData.piggyCoins;
    piggyRewardedTickets = 0;
    piggyRewardedRVTickets = 0;
    piggyRewardedSphereModel = VessaSphereModels::none;
    for (const PrizeType kind : userData.piggyPrizes) {
        switch (kind) {
            case PrizeType::Ball:
                if (userData.prizeSphere != VessaSphereModels::none &&
                    !shared.economy->HasSphere(userData.prizeSphere)) {
                    piggyRewardedSphereModel = userData.prizeSphere;
                }
                break;
            case PrizeType::Coins: piggyRewardedCoins += shared.GetRewardCoinsAmount(); break;
            case PrizeType::Tickets: piggyRewardedTickets += ticketsPrize; break;
            case PrizeType::RVTickets: piggyRewardedRVTickets += 1; break;
        }
    }
    screen->SetPiggyBreakRewards(piggyRewardedCoins, piggyRewardedTickets, piggyRewardedRVTickets,
                                 piggyRewardedSphereModel);
    screen->ShowBreakPiggy(true);
    // The finished game stays stored, its piggy whole, until the claim has paid it.
    userData.Save();
}

// Spends an RV ticket to open the piggy. The grant waits for the callback handed to the UI, and
// the stored game stays unpaid until then.
void MediatorPachinko::OnClaimBreak() {
    if (!onBreak) return;
    // Cleared before the ticket is spent, so a second tap cannot spend another.
    screen->SetActions({}, {});
    const auto placement = Telvane::AdPlacement::PachinkoClaimPiggy;
    shared.ConsumeRVTicket(placement);
    shared.currGameplayData->adsSkippedRV.push_back(placement);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::break_piggy, placement);
    }
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), {*this, [this] { OnRewardedSuccess_ClaimPiggy(); }});
}

// Pays from the totals fixed in EndOfGame. FinishStoredGame empties the record's piggy halfway
// through, so the run's record, the analytics and FlyRewards all read those totals and not
// userData.
void MediatorPachinko::OnRewardedSuccess_ClaimPiggy() {
    Economy& economy = *shared.economy;
    if (screen->ButtonClaimBreak()) screen->ButtonClaimBreak()->Hide(false);
    if (piggyRewardedSphereModel != VessaSphereModels::none) {
        // Handed to the continuation at the close, to tell the caller that this visit gave a ball.
        pachinkoUnlockedSphere = true;
        shared.AquireSphere(piggyRewardedSphereModel, 0, true, false);
    }
    if (piggyRewardedCoins > 0) economy.AddCoins(piggyRewardedCoins);
    if (piggyRewardedTickets > 0) economy.AddTickets(piggyRewardedTickets, EconomySettings::GetMaxTickets());
    if (piggyRewardedRVTickets > 0) economy.AddRVTickets(piggyRewardedRVTickets);
    // Comes after the payments because it saves the economy, and that save has to include them.
    FinishStoredGame();

    SharedGameplayData& record = *shared.currGameplayData;
    record.piggyRewardedCoinsAmount = piggyRewardedCoins;
    record.piggyRewardedTickets = piggyRewardedTickets;
    record.piggyRewardedRVTickets = piggyRewardedRVTickets;
    record.piggyRewardedSphereModel = piggyRewardedSphereModel;
    record.piggyBreak = true;
    if (shared.analyticsFacade) {
        const int level = economy.GetLastUnlockedLevel();
        // Skips zero amounts, so a currency that the piggy did not hold leaves no entry.
        const auto log = [&](EV::ResCurrency currency, int amount) {
            if (amount > 0)
                shared.analyticsFacade->LogResources(currency, EV::ResAction::Earn, "PachinkoPiggy", amount, level);
        };
        log(EV::ResCurrency::Coin, piggyRewardedCoins);
        log(EV::ResCurrency::Ticket, piggyRewardedTickets);
        log(EV::ResCurrency::RVTicket, piggyRewardedRVTickets);
        shared.analyticsFacade->LogPachinkoAction(Action::BreakPiggy);
    }
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::PachinkoClaimPiggy, EV::OfferNames::pachinkoClaimReward,
                                     {.coins = piggyRewardedCoins,
                                      .rvTickets = piggyRewardedRVTickets,
                                      .tickets = piggyRewardedTickets,
                                      .sphere = piggyRewardedSphereModel,
                                      .items = {{EV::OfferItems::none, 1}}});
    }
    GameEvents::Fire_OnBreakPiggy();
    screen->SetActions({}, {});
    pending = Engine::DelayedCall(*this, breakDelay, [this] { OnBreak(); });
}

// Closes the paid game and sets up the next. The count of won pairs must rise before NewGame,
// which clears the collected flags and uses the count to choose the next pair's kinds.
void MediatorPachinko::FinishStoredGame() {
    userData.ballsDropped = 0;
    userData.gamesPlayed += 1;
    if (userData.AllPrizesCollected()) userData.allPrizesWonCount += 1;
    NewGame();
    userData.Save();
    shared.economy->AddAfterFinishMiniGamesPlayed();
    shared.economy->Save(false);
}

// Plays the hammer and the explosion; the payment is already made and saved, so nothing here
// affects what the player owns. The clear overlay stays up until breakSeconds, when the rewards
// fly and the visit ends.
void MediatorPachinko::OnBreak() {
    screen->SetActions({}, {});
    shared.ui->overlay->Show(Color::clear);
    if (const auto board = Board()) board->StartAniHammerHit();
    if (piggy) piggy->Explode(explodeDelay);
    screen->StartShowBreakRewardsAni(rewardsShowDelay, rewardsShowSeconds);
    if (shared.analyticsFacade) shared.analyticsFacade->LogPachinkoAction(Action::TapToBreak);
    pending = Engine::Tween(*this)
                  .At(finishCueAt)
                  .Call([] {
                      HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::Success);
                      UIPublicEvents::FireOnMiniGameFinish();
                  })
                  .At(breakSeconds)
                  .Call([this] {
                      shared.ui->overlay->Hide();
                      // Goes before DestroyMediator, whose cleanup kills `pending`, the very tween
                      // that is running this call.
                      FlyRewards();
                      DestroyMediator();
                  });
}

// Sends the reward particles from the home tabs, or with no source when these are missing. The
// economy already holds the payout, so the displays are given its current totals with nothing
// added.
void MediatorPachinko::FlyRewards() {
    UI& ui = *shared.ui;
    const Engine::Ref<Engine::RectTransform> from =
        ui.screenHomeTabs ? Engine::Ref<Engine::RectTransform>(ui.screenHomeTabs->Rect()) : nullptr;
    const auto fly = [&](const Engine::Ref<CoinParticles>& particles) {
        if (!particles) return;
        particles->source = from;
        particles->Show(flightSeconds, 0.5f);
    };
    if (piggyRewardedCoins > 0) {
        fly(ui.coinParticlesBig);
        ui.displayCoins->SetValueAnimated(shared.economy->GetCoins(), 0.0f);
    }
    if (piggyRewardedTickets > 0) fly(ui.ticketParticlesBig);
    if (piggyRewardedRVTickets > 0 && ui.rvTicketParticlesSmall) {
        ui.rvTicketParticlesSmall->source = from;
        ui.rvTicketParticlesSmall->Show(piggyRewardedRVTickets + 1, 0.5f);
        ui.displayRVTickets->SetValueAnimated(shared.economy->GetRVTickets(), 0.0f);
    }
}

// The close.

void MediatorPachinko::OnExit() {
    screen->SetActions({}, {});
    DestroyMediator();
}

// Timers and handlers go first, so that none can fire into a visit being taken down; the board
// must still exist for the handlers to be removed. The continuation runs last, after the save, so
// the caller finds the screen hidden and the record stored.
void MediatorPachinko::OnDestroyMediator() {
    if (debugUserDataView) Engine::Destroy(debugUserDataView->Object());
    lostBallWatch.Kill();
    pending.Kill();
    const Engine::Ref<PachinkoBehaviour> board = Board();
    if (board) {
        board->OnPrizeHit.Remove(*this, &MediatorPachinko::OnPrizeHit);
        board->OnTargetReached.Remove(*this, &MediatorPachinko::OnTargetReached);
    }
    screen->SetActions({}, {});
    screen->Hide(false);
    if (pachinkoMachine) {
        pachinkoMachine->ResetSlotsLocation();
        if (destroyPachinkoMachine) Engine::Destroy(pachinkoMachine->Object());
    }
    if (piggy) Engine::Destroy(piggy->Object());
    userData.Save();
    if (onContinue) onContinue(pachinkoUnlockedSphere);
}

}  // namespace Vessa
