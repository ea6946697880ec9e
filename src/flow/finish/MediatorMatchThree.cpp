/*
 * Runs a locker game in which three finds of one kind win that kind's prize. Init picks the game's
 * row and prizes from the stored record and fills the screen; each tap then spends a key and opens
 * one locker. What a locker holds depends on how many were opened before it, not on which one is
 * tapped. A match or the last key schedules Exit, and teardown hands the winnings to the run data
 * and the continuation. The record outlives the visit, so a game left without a match goes on with
 * the same row, prizes and open lockers.
 */
#include "flow/finish/MediatorMatchThree.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/finish/UIMatchThree.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "progress/economy/Economy.h"
#include "services/ads/AdController.h"

namespace Vessa {
namespace {

using Action = AnalyticsFacade::MatchThreeAction;

// Part of the seed for the prize draws; another value changes the amounts of games not drawn yet.
constexpr int seedOffset = 27;
constexpr int matchedToWin = 3;
constexpr Vector3 prizeSphereScale{0.92f, 0.85f, 0.92f};
constexpr float prizeSphereDistance = 8.0f;
constexpr float prizeSphereShowDelay = 0.4f;

/// `unit` × the nearest whole number of units, halves to the even, in single precision.
int Rounded(float value, float unit) {
    // Ties follow the default rounding mode: with unit 10, 125 gives 12.5 and so 120, while 135
    // gives 13.5 and so 140. The unit is cut to an int, so it must be a whole number.
    return static_cast<int>(unit) * static_cast<int>(std::nearbyint(value / unit));
}

}  // namespace

// Each row lists the kinds, 1 to 3, in the order lockers get opened. Row 0 starts 2, 2, 2, so the
// first three lockers of the first game match whichever ones are tapped. Every kind occurs at
// least three times in a row, and the seventh locker at the latest completes a three.
const std::vector<MediatorMatchThree::Row>& MediatorMatchThree::Progressions() {
    static const std::vector<Row> progressions{
        {2, 2, 2, 1, 3, 2, 3, 1, 1, 2, 3, 1}, {3, 1, 3, 2, 1, 3, 2, 3, 1, 1, 2, 1},
        {1, 2, 3, 3, 1, 1, 1, 2, 2, 3, 2, 1}, {2, 1, 2, 1, 2, 3, 3, 1, 2, 1, 3, 2},
        {3, 2, 2, 1, 1, 1, 1, 3, 2, 2, 3, 1}, {1, 1, 3, 2, 1, 2, 2, 1, 3, 3, 1, 2},
        {2, 3, 2, 1, 1, 3, 1, 1, 2, 1, 2, 3}, {3, 2, 1, 1, 2, 1, 2, 1, 3, 3, 1, 2},
        {1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 2, 3}, {2, 1, 3, 1, 1, 3, 1, 2, 1, 3, 1, 2},
        {1, 1, 1, 1, 3, 2, 2, 1, 2, 3, 3, 2},
    };
    return progressions;
}

// Row 0 serves the first game only; later passes cycle through rows 1 to 10. With 11 rows, 10
// played gives row 10, 11 gives (11 - 1) % 10 + 1 = 1, 20 gives row 10 and 21 row 1 again.
int MediatorMatchThree::RowIndex(int gamesPlayed) {
    const int rows = static_cast<int>(Progressions().size());
    return gamesPlayed < rows ? gamesPlayed : (gamesPlayed - 1) % (rows - 1) + 1;
}

int MediatorMatchThree::MatchesFoundForItem(const Row& row, int opened, int kind) {
    // The clamp keeps the end of the counted range inside the row, even if the stored count is out
    // of range.
    return static_cast<int>(std::count(row.begin(), row.begin() + std::clamp(opened, 0, lockersCount), kind));
}

int MediatorMatchThree::MatchedThreeCount(const Row& row, int opened) {
    int matched = 0;
    for (int kind = 1; kind <= 3; ++kind) matched += MatchesFoundForItem(row, opened, kind) >= matchedToWin ? 1 : 0;
    return matched;
}

Engine::Ref<MediatorMatchThree> MediatorMatchThree::Create(SharedData& shared, MatchThreeUserData& userData,
                                                           Continuation onContinue) {
    return Open<MediatorMatchThree>(shared, userData, std::move(onContinue));
}

void MediatorMatchThree::Init(MatchThreeUserData& record, Continuation continuation) {
    // Only a pointer is kept and later taps write through it, so the record must outlive this
    // mediator.
    userData = &record;
    onContinue = std::move(continuation);
    currentProgression = Progressions()[static_cast<std::size_t>(RowIndex(record.gamesPlayed))];
    // Comes before the screen and the prize ball are set up, as both read the prizes chosen here.
    SetupPrizes();
    // Keys start afresh on each visit, while the opened lockers carry over in the record.
    keysCount = keysPerVisit;
    screen = shared.ui->uiMatchThree;
    screen->Show(false);
    screen->SetActions({*this, [this](int index) { UIMatchThree_OnItemSelected(index); }});
    screen->SetInitialDetails(true);
    screen->SetPrizeDetails(currentPrizes, currentPrizesAmounts, userData->prizeSphere);
    screen->SetItemsDetails(userData->currentUnlockedItems, currentProgression);
    ShowPrizeSphere();
    screen->StartIdleAnimation();
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogMatchThreeAction(Action::ShowScreen, shared.economy->GetLastUnlockedLevel());
    }
    Telvane::AdController::Instance().ShowBanner(false);
    SharedGameplayData& run = *shared.currGameplayData;
    run.m3AvailableSlots = lockersCount - userData->GetUnlockedItemsCount();
    run.m3Prizes.assign(currentPrizes.begin(), currentPrizes.end());
    run.m3PrizesAmounts.assign(currentPrizesAmounts.begin(), currentPrizesAmounts.end());
}

void MediatorMatchThree::SetupPrizes() {
    MatchThreeUserData& record = *userData;
    Economy& economy = *shared.economy;
    {
        // The same game draws the same amounts, however often it is opened before it is saved.
        Engine::Random::ScopedSeed seed(record.gamesPlayed + seedOffset);
        // Zero marks an amount not drawn yet; a stored one is kept. The draws share one seeded
        // sequence, so reordering them changes the amounts. For an inventory worth 100000, r lies
        // between 500 and 2000: 640 is raised to 1000, while 1534 rounds to 1530 and stays under
        // the cap, which is at least 5000.
        if (record.amountCoins == 0) {
            const auto v = static_cast<float>(economy.GetAllInventoryValue(false));
            const float r = Engine::Random::Range(v * 0.005f, v * 0.02f);
            const int cap = Engine::Random::Range(5000, 15000);
            const int a = Rounded(r, 10.0f);
            record.amountCoins = a < 1000 ? 1000 : std::min(a, cap);
        }
        if (record.amountTickets == 0) record.amountTickets = 10 * Engine::Random::Range(1, 4);
        if (record.amountRVTickets == 0) record.amountRVTickets = Engine::Random::Range(1, 3);
        if (record.amountCoinsBig == 0) {
            const auto v = static_cast<float>(economy.GetAllInventoryValue(false));
            const float r = Engine::Random::Range(v * 0.05f, v * 0.1f);
            const int cap = Engine::Random::Range(10000, 25000);
            const int a = Rounded(r, 100.0f);
            record.amountCoinsBig = a < 5000 ? 5000 : std::min(a, cap);
        }
        // A ball the player has come to own since it was stored is replaced. If no ball comes
        // back, the third prize becomes the big coin amount.
        if (record.prizeSphere == VessaSphereModels::none || economy.HasSphere(record.prizeSphere)) {
            record.prizeSphere = shared.GetRewardSphere(RewardSpheres::Slot::MatchThree, true);
        }
    }
    // True for 2, 5, 8 and so on games played, so every third game offers ad skips in place of
    // tickets.
    const bool rvTicketsGame = record.gamesPlayed % 3 == 2;
    const bool ballPrize = record.prizeSphere != VessaSphereModels::none;
    // Order matters: kind k in a row stands for entry k - 1 here, and the amounts below run
    // parallel.
    currentPrizes = {PrizeType::coins, rvTicketsGame ? PrizeType::adskips : PrizeType::tickets,
                     ballPrize ? PrizeType::ball : PrizeType::coinBig};
    currentPrizesAmounts = {record.amountCoins, rvTicketsGame ? record.amountRVTickets : record.amountTickets,
                            ballPrize ? 1 : record.amountCoinsBig};
}

void MediatorMatchThree::ShowPrizeSphere() {
    const Engine::Ref<Engine::Camera> camera = screen->PrizeBallCamera();
    if (currentPrizes[2] != PrizeType::ball || !camera) return;
    // The visit's own view, made for it and gone with it, so that no parked copy outlives the lockers.
    prizeSphereView = SphereManager::CreateVisualSphere(userData->prizeSphere, {});
    if (!prizeSphereView) return;
    prizeSphereView->LoadVisuals();
    prizeSphereView->SetFXActive(true);
    prizeSphereView->SetActiveShadows(false);
    prizeSphereController = SphereManager::PrepareForUI(*prizeSphereView, screen->PrizeBallPoint(), camera,
                                                        prizeSphereScale, prizeSphereDistance);
    prizeSphereController->Hide();
    pendingPrizeSphere = Engine::DelayedCall(*this, prizeSphereShowDelay, [this, camera] {
        // The ball may have been torn down or the camera lost during the delay.
        if (!prizeSphereController || !camera) return;
        // The rows have come down by now; the ball takes its place over the marker where it stands.
        prizeSphereController->SetDetails(camera, screen->PrizeBallPoint(), prizeSphereScale, prizeSphereDistance);
        prizeSphereController->Show();
    });
}

void MediatorMatchThree::UIMatchThree_OnItemSelected(int itemIndex) {
    if (!IsAlive() || keysCount <= 0 || itemIndex < 0 || itemIndex >= lockersCount) return;
    // A locker opens once in a game.
    if (std::ranges::count(userData->currentUnlockedItems, itemIndex) > 0) return;
    // After a match, taps are refused until the delayed exit, even with keys left.
    if (MatchedThreeCount(currentProgression, userData->GetUnlockedItemsCount()) > 0) return;
    screen->StopIdleAnimation();
    screen->StartIdleAnimation(2.0f);
    const int opened = userData->GetUnlockedItemsCount();
    const int kind = currentProgression[static_cast<std::size_t>(opened)];
    // Counts only the lockers opened earlier, so two finds here mean this one completes the three.
    // In row 0 the third tap has opened = 2, kind = 2 and before = 2, and wins.
    const int before = MatchesFoundForItem(currentProgression, opened, kind);
    userData->currentUnlockedItems.push_back(itemIndex);
    keysCount -= 1;
    shared.currGameplayData->m3KeysUsed += 1;
    screen->ShowKeys(true, keysCount, false);
    screen->UnlockItem(itemIndex, kind, before == matchedToWin - 1);
    if (before == matchedToWin - 1) {
        Win(kind);
        screen->ShowKeys(false, 0, false);
        const int matched = MatchedThreeCount(currentProgression, userData->GetUnlockedItemsCount());
        screen->SetItemsIteractable(false);
        DelayedExit(exitAfterMatch);
        if (shared.analyticsFacade) {
            const Action action = matched >= 3   ? Action::MatchedThree3
                                  : matched == 2 ? Action::MatchedThree2
                                                 : Action::MatchedThree1;
            shared.analyticsFacade->LogMatchThreeAction(action, shared.economy->GetLastUnlockedLevel());
        }
        return;
    }
    // Without a match the opened lockers stay in the record, and the next visit continues at the
    // following entry of the same row.
    if (keysCount <= 0) {
        screen->SetItemsIteractable(false);
        DelayedExit(exitAfterKeys);
    }
}

// Adds to this visit's earnings only; they are handed over at teardown.
void MediatorMatchThree::Win(int kind) {
    const auto at = static_cast<std::size_t>(kind - 1);
    const int amount = currentPrizesAmounts[at];
    switch (currentPrizes[at]) {
        case PrizeType::coins: earnedCoins += amount; break;
        case PrizeType::tickets: earnedTickets += amount; break;
        case PrizeType::adskips: earnedRVTickets += amount; break;
        case PrizeType::ball: earnedSphere = userData->prizeSphere; break;
        case PrizeType::coinBig: earnedCoins += amount; break;
    }
}

void MediatorMatchThree::DelayedExit(float delay) {
    // Dropping an earlier timer leaves at most one exit pending.
    pendingExit.Kill();
    pendingExit = Engine::DelayedCall(*this, delay, [this] { Exit(); });
}

void MediatorMatchThree::Exit() {
    if (!IsAlive()) return;
    screen->StopIdleAnimation();
    // The match must be checked before the reset, since it is read from the opened lockers. Only a
    // finished game moves on to the next row.
    if (MatchedThreeCount(currentProgression, userData->GetUnlockedItemsCount()) > 0) {
        userData->gamesPlayed += 1;
        userData->ResetCurrentGame();
        shared.economy->AddKeysMiniGamesPlayed();
    }
    DestroyMediator();
}

void MediatorMatchThree::OnDestroyMediator() {
    pendingExit.Kill();
    SharedGameplayData& run = *shared.currGameplayData;
    // Written before the continuation runs, so it can already read the results from the run data.
    // Without a win it is still called, with the earnings as they stand.
    run.m3RewardedCoinsAmount = earnedCoins;
    run.m3RewardedTickets = earnedTickets;
    run.m3RewardedRVTickets = earnedRVTickets;
    run.m3RewardedSphereModel = earnedSphere;
    if (onContinue) onContinue(earnedSphere, earnedCoins, earnedTickets, earnedRVTickets);
    screen->SetActions({});
    screen->Hide(false);
    // The delayed show uses the ball's controller, so it is cancelled before the view goes.
    pendingPrizeSphere.Kill();
    if (prizeSphereView) {
        // Controllers are detached while the view still exists; the member is then emptied before
        // its object is destroyed.
        SphereManager::ClearControllers(prizeSphereView.Get());
        prizeSphereView->ReleaseVisual();
        Engine::Destroy(std::exchange(prizeSphereView, nullptr)->Object());
    }
    prizeSphereController = nullptr;
}

}  // namespace Vessa
