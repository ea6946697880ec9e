/*
 * Takes a finished campaign run from the stopped clock to the next level through a chain of
 * callbacks: pause, wait, finish the run, perhaps a match three visit, the reward screen,
 * pachinko, then Continue. Each stage starts the next one, and the amounts won travel between them
 * in member fields. Payment has two routes. Normally Continue pays everything at the end; with the
 * stored flag set, AdvanceAtOnce and the later stages pay as they go, and advancedAtOnce tells
 * Continue to leave those payments out. Autoplay goes from the finished run directly to Continue.
 */
#include "flow/finish/MediatorGameFinish.h"

#include "engine/canvas/RectTransform.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorMatchThree.h"
#include "flow/finish/MediatorPachinko.h"
#include "flow/finish/MiniGameBonusBoxes.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/home/LevelIcon.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "services/account/PlatformAccount.h"
#include "services/ads/AdController.h"
#include "services/publisher/HalcynController.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {
namespace {
constexpr float collectDelay = 0.2f;  // s before a plain reward collects itself

using EV = EventVocabulary;

/// With the stored flag "advof" set, every amount goes into the inventory the moment it is known, and the level is
/// passed and saved as soon as the run is over, so that nothing is lost if the game stops on one of the screens
/// after it.
bool AdvancesOnFinish() {
    return StoredMarks::advanceOnFinish.Get();
}

}  // namespace

Engine::Ref<MediatorGameFinish> MediatorGameFinish::Create(SharedData& shared, int runCollectedCoins,
                                                           int runCollectedKeys, int /*runCollectedStars*/,
                                                           Engine::Action<> onContinue) {
    return Open<MediatorGameFinish>(shared, runCollectedCoins, runCollectedKeys, std::move(onContinue));
}

void MediatorGameFinish::Init(int coins, int keys, Engine::Action<> continuation) {
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::LevelFinish);
    shared.ResetResumeGameData();
    // Copied at the start, so that the logs and reports sent after ProgressLevel still name the
    // level that was just finished.
    levelID = shared.currGameplayData->levelID;
    runCollectedCoins = coins;
    runCollectedKeys = keys;
    onContinue = std::move(continuation);
    // Nothing of the interface takes a touch until the reward is shown.
    shared.ui->overlay->Show(Color::clear);
    shared.economy->PauseRun(true, {*this, [this](bool) { OnEconomyRunPaused(); }});
}

// Gives back what is still borrowed. Both sphere views are emptied with std::exchange as they are
// released, so a ball that ScreenFinishOver has already returned is not released twice. The
// sequence is killed first because its steps call back into this object.
void MediatorGameFinish::OnDestroyMediator() {
    finishScreenSequence.Kill();
    if (prewarmedMatchThreeSphereView && shared.sphereManager) {
        shared.sphereManager->ReleaseSphereView(std::exchange(prewarmedMatchThreeSphereView, nullptr));
    }
    ReturnBallFromBonusBoxes();
}

void MediatorGameFinish::OnEconomyRunPaused() {
    Telvane::AdController::Instance().ShowBanner(false);
    // The time must be read before ResetRun on the next line. It is added rather than assigned, so
    // time the record already holds is kept.
    shared.currGameplayData->runTime += shared.economy->GetRunTime();
    shared.economy->ResetRun();
    if (shared.gameplay) shared.gameplay->SetInteractable(false);
    // A bonus level's ball rolls at a higher note; the finish and what follows it sound at the usual one.
    SphereSoundController::pitchScale() = 1.0f;
    if (shared.soundController) shared.soundController->OnFinishReached();
    // The run is finished only after this pause of 1.8 s. The overlay shown in Init is still up
    // and keeps touches out meanwhile.
    Engine::DelayedCall(*this, finishDelay, [this] {
        shared.economy->FinishRun({*this, [this] { OnEconomyRunFinished(); }});
    });
}

// Works out the reward and the keys, opens the match three or the finish screen, and sends the
// level's finish events. The autoplay exit comes before any reward is set, so Continue then pays
// no level coins, but still adds a collected key, passes the level, saves and logs the end.
void MediatorGameFinish::OnEconomyRunFinished() {
    // Autoplay shows no reward screens.
    if (DebugFlags::multipass) return Continue();
    SharedGameplayData& record = *shared.currGameplayData;
    isBonusLevel = EconomySettings::IsBonusLevel(levelID);
    // Seven collected coins give 70; none gives the least reward of 10, which the record then also
    // notes as free coins.
    rewardCoins = RewardFor(runCollectedCoins);
    rewardMultiplier = 2;
    if (runCollectedCoins * coinValue <= 0) record.freeCoinsAmount = leastReward;
    // Two owned keys and one collected make three and open the match three. Three owned and two
    // collected are cut back to three, so the equality test below catches a surplus as well.
    keysCount = std::clamp(shared.economy->GetKeys() + runCollectedKeys, 0, MediatorMatchThree::keysPerVisit);
    if (keysCount == MediatorMatchThree::keysPerVisit) {
        // Set before the next screen opens, because the key counter in ShowFinishScreen and the
        // key handling in AdvanceAtOnce both depend on it.
        consumedKeys = true;
        ShowMatchThree();
    } else {
        ShowFinishScreen();
    }
    shared.ui->levelCoinsDisplay->Hide(false);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelFinish(GameType::Normal, levelID, record.runTime, record.cleanRun);
    }
    if (shared.halcynController) HalcynController::NotifyLevelCompleted(levelID);
    // Comes after the screen has been opened: without a match three visit, the finish screen's
    // counters have by now read the coins and keys from before this payment, and can count up from
    // there.
    if (AdvancesOnFinish()) AdvanceAtOnce();
}

// Pays the plain reward only, as no multiplier is known yet. OnRewardedSuccess_EarningsMultiplier
// later adds just the difference, and MatchThree_Continue pays its own winnings when it is called.
void MediatorGameFinish::AdvanceAtOnce() {
    Economy& economy = *shared.economy;
    economy.AddCoins(rewardCoins);
    if (consumedKeys) {
        if (!advancedAtOnce) economy.ConsumeKeys();
    } else if (runCollectedKeys >= 1) {
        economy.AddKey();
    }
    economy.ProgressLevel();
    economy.Save(false);
    if (!DebugFlags::isCheater) PlatformAccount::ReportLevel(levelID);
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn, "LevelFinish_Collect",
                                             rewardCoins, levelID);
    }
    // From here on CoinsAfterFinish reads the balance as already paid, and Continue skips its
    // payments, the level progress and the leaderboard report.
    advancedAtOnce = true;
}

// Hands over the match three's winnings on the pay-as-you-go route; Continue has its own copy of
// these steps for the other route, so a new kind of winning has to be added in both. The user data
// exists only if the match three was opened, hence the test before saving.
void MediatorGameFinish::PayMatchThree(bool selectSphere) {
    Economy& economy = *shared.economy;
    if (matchThreeEarnedSphere != VessaSphereModels::none) {
        shared.AquireSphere(matchThreeEarnedSphere, 0, selectSphere, false);
    }
    economy.AddCoins(matchThreeEarnedCoins);
    economy.AddTickets(matchThreeEarnedTickets, EconomySettings::GetMaxTickets());
    economy.AddRVTickets(matchThreeEarnedRVTickets);
    if (matchThreeUserData) matchThreeUserData->Save();
}

// Sends one event for each currency that was won and skips the zeros: 50 coins, no tickets and 1
// RV ticket make two events. Without a match three visit the amounts stay 0 and nothing is sent.
void MediatorGameFinish::LogMatchThreeResources() {
    if (!shared.analyticsFacade) return;
    const std::pair<EV::ResCurrency, int> matchThree[] = {{EV::ResCurrency::Coin, matchThreeEarnedCoins},
                                                          {EV::ResCurrency::Ticket, matchThreeEarnedTickets},
                                                          {EV::ResCurrency::RVTicket, matchThreeEarnedRVTickets}};
    for (const auto& [currency, amount] : matchThree) {
        if (amount > 0) {
            shared.analyticsFacade->LogResources(currency, EV::ResAction::Earn, "LevelFinish_MatchThree", amount,
                                                 levelID);
        }
    }
}

// Both routes lead to the same figure. With 200 coins owned and a reward of 70 tripled, the late
// route shows 200 + 210 = 410; the early one has already added 70 and then 140, so the balance
// itself reads 410.
int MediatorGameFinish::CoinsAfterFinish() const {
    // What the inventory already holds has been paid, and what the finish still owes is added to it.
    return advancedAtOnce ? shared.economy->GetCoins() : shared.economy->GetCoins() + earnedCoins;
}

void MediatorGameFinish::ShowMatchThree() {
    shared.ui->overlay->Hide();
    // Kept in a member because it is saved later, when the winnings are paid, and not here.
    matchThreeUserData = MatchThreeUserData::GetInstance();
    MediatorMatchThree::Create(shared, *matchThreeUserData,
                               {*this, [this](VessaSphereModels sphere, int coins, int tickets, int rvTickets) {
                                    MatchThree_Continue(sphere, coins, tickets, rvTickets);
                                }});
}

// Stores the winnings for Continue and for the record's totals, whichever route pays them. On the
// early route the ball is paid and selected right here, before the pachinko game has had its turn.
void MediatorGameFinish::MatchThree_Continue(VessaSphereModels sphere, int coins, int tickets, int rvTickets) {
    matchThreeEarnedSphere = sphere;
    matchThreeEarnedCoins = coins;
    matchThreeEarnedTickets = tickets;
    matchThreeEarnedRVTickets = rvTickets;
    // The ball's looks are loaded now, so that it is ready when it is given.
    if (sphere != VessaSphereModels::none && shared.sphereManager) {
        // Held only to keep the looks loaded; OnDestroyMediator releases it.
        prewarmedMatchThreeSphereView = shared.sphereManager->GetSphereView(sphere);
    }
    if (advancedAtOnce) {
        PayMatchThree(true);
        LogMatchThreeResources();
    }
    shared.ui->overlay->Show(Color::clear);
    ShowFinishScreen();
}

// Shows the reward in one of two ways. A plain level has no buttons and collects by itself after a
// short delay. A bonus level offers the claim button with the bonus boxes and waits for the
// player, so its claim is what moves the chain on.
void MediatorGameFinish::ShowFinishScreen() {
    UI& ui = *shared.ui;
    // Home hid the keys as the run began, so they come back with their transition.
    ui.displayKeys->Show(false);
    // Keys spent on the match three show as 0. Otherwise the collected ones are added here, since
    // the economy does not hold them yet when this line runs.
    ui.displayKeys->SetNumberOfStars(consumedKeys ? 0 : shared.economy->GetKeys() + runCollectedKeys);
    ui.displayCoins->Show(false);
    ui.displayCoins->SetValue(shared.economy->GetCoins());
    ui.SetActiveDisplayRVTickets(true, shared.economy->GetRVTickets(), false);
    screenFinish = ui.screenFinishTabs;
    // Both kinds of level use this same screen object, so both switches are written on each visit;
    // otherwise a bonus level's setting could carry over to a plain one.
    screenFinish->isActiveRewardMultiplier = false;
    screenFinish->isActiveMiniGameBonusBoxes = isBonusLevel;
    if (screenFinish->levelIcon) {
        using Badge = LevelIcon::BadgeType;
        // Bonus is tested before hard, so a level that is both wears the bonus badge.
        screenFinish->levelIcon->SetDetails(levelID, isBonusLevel                            ? Badge::Bonus
                                                     : EconomySettings::IsHardLevel(levelID) ? Badge::Hard
                                                                                             : Badge::Normal);
        screenFinish->levelIcon->OnSelected(false);
    }
    // The title and the reward stand where this screen's own template lays them out, with or without the bonus boxes;
    // no positions are forced on them from here.
    if (!isBonusLevel) {
        screenFinish->Show(false);
        screenFinish->SetActions({*this, [this] { ScreenFinish_OnClaim(); }},
                                 {*this, [this] { ScreenFinish_Continue(); }}, {});
        screenFinish->SetDetails(levelID, rewardCoins, rewardMultiplier);
        screenFinish->buttonClaim->Hide(true);
        screenFinish->HideButtonContinue(true);
        if (screenFinish->starsContainer) screenFinish->starsContainer->Object().SetActive(false);
        // The overlay stays up on this path, as the player has nothing to press.
        Engine::DelayedCall(*this, collectDelay, [this] { ScreenFinish_Continue(); });
        return;
    }
    LendBallToBonusBoxes();
    screenFinish->Show(false);
    screenFinish->SetActions({*this, [this] { ScreenFinish_OnClaim(); }}, {}, {*this, [] {}});
    screenFinish->SetDetails(levelID, rewardCoins, rewardMultiplier);
    screenFinish->HideButtonContinue();
    if (shared.analyticsFacade) shared.analyticsFacade->LogMiniGameAction(AnalyticsFacade::MiniGameAction::Show);
    // The bonus level needs the player's touch on the claim button, so the overlay has to go.
    ui.overlay->Hide();
}

// Collects the plain reward. The sums are raised before the sequence starts, because FlyCoins
// counts the display up to a balance that includes earnedCoins. The coins fly after 0.3 s and the
// screen closes 1.2 s later.
void MediatorGameFinish::ScreenFinish_Continue() {
    screenFinish->HideButtons();
    earnedCoinsCollect += rewardCoins;
    earnedCoins += rewardCoins;
    shared.ui->overlay->Show(Color::clear);
    finishScreenSequence.Kill();
    finishScreenSequence.Start(*this).Wait(0.3f).Call([this] { FlyCoins(); }).Wait(1.2f).Call([this] {
        ScreenFinishOver();
    });
}

// Shared by the plain and the multiplied reward. The source must be set before Show, so that the
// coins start from this screen's reward icon.
void MediatorGameFinish::FlyCoins() {
    CoinParticles& particles = *shared.ui->coinParticlesBig;
    particles.source = screenFinish->RewardIcon();
    particles.Show(1, 0.5f);
    shared.ui->displayCoins->SetValueAnimated(CoinsAfterFinish(), 1.0f);
}

// Starts the claim of the multiplied reward. Nothing is multiplied or paid here: that waits for
// the callback given to the UI, which runs OnRewardedSuccess_EarningsMultiplier.
void MediatorGameFinish::ScreenFinish_OnClaim() {
    if (shared.analyticsFacade) shared.analyticsFacade->LogMiniGameAction(AnalyticsFacade::MiniGameAction::Claim);
    shared.ConsumeRVTicket(Telvane::AdPlacement::Level_Complete);
    shared.currGameplayData->adsSkippedRV.push_back(Telvane::AdPlacement::Level_Complete);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::RV_multiplier_collect,
                                              Telvane::AdPlacement::Level_Complete);
    }
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(),
                               {*this, [this] { OnRewardedSuccess_EarningsMultiplier(); }});
}

// Applies the multiplier where the bonus boxes stand. With a reward of 70 and a multiplier of 3,
// earnedCoins and earnedCoinsRewarded each grow by 210, while the record notes only the 140 that
// came on top.
void MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier() {
    if (shared.analyticsFacade) shared.analyticsFacade->LogMiniGameAction(AnalyticsFacade::MiniGameAction::Collect);
    screenFinish->HideButtons();
    rewardMultiplier = screenFinish->ActiveMultiplier();
    SharedGameplayData& record = *shared.currGameplayData;
    record.finishMultiplierValue = rewardMultiplier;
    record.finishMultiplierCoinsAmount = rewardCoins * (rewardMultiplier - 1);
    earnedCoinsRewarded += rewardCoins * rewardMultiplier;
    earnedCoins += rewardCoins * rewardMultiplier;
    // A multiplier of 1 adds nothing to the plain reward, so there is nothing to pay or log.
    if (advancedAtOnce && rewardMultiplier >= 2) {
        // The plain reward went in when the run ended; the rest of the multiplied one goes in now.
        const int extra = rewardCoins * (rewardMultiplier - 1);
        shared.economy->AddCoins(extra);
        if (shared.analyticsFacade) {
            shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn, "LevelFinish_RVMultiplied",
                                                 extra, levelID);
        }
    }
    shared.ui->overlay->Show(Color::clear);
    finishScreenSequence.Kill();
    // The order is what the player follows: the figure on the screen grows, the coins fly into the
    // balance, then the screen closes.
    finishScreenSequence.Start(*this)
        .At(0.5f)
        .Call([this] { screenFinish->ShowRewardIncrease(rewardCoins * rewardMultiplier, 1.0f); })
        .At(1.8f)
        .Call([this] { FlyCoins(); })
        .At(3.0f)
        .Call([this] { ScreenFinishOver(); });
    if (shared.eventAnalytics) {
        // Reports only what the multiplier added, 210 - 70 = 140 in the example above; Continue
        // reports the plain 70.
        shared.eventAnalytics->EndRV(
            Telvane::AdPlacement::Level_Complete, EV::OfferNames::earningsMultiplier,
            {.coins = earnedCoinsRewarded - rewardCoins, .items = {{EV::OfferItems::lives, 0}}});
    }
    // Read by Continue, which picks the user action and the coin sum of its collect event by it.
    rVCollect = true;
}

// Puts the player's selected ball into the bonus boxes. If the boxes, the sphere manager or the
// view are missing, the screen simply goes on without a ball and there is nothing to return.
void MediatorGameFinish::LendBallToBonusBoxes() {
    const Engine::Ref<MiniGameBonusBoxes> toy = shared.ui->miniGameBonusBoxes;
    if (!toy || !shared.sphereManager) return;
    bonusBoxesSphereView = shared.sphereManager->GetSphereView(shared.economy->GetSelectedSphere());
    if (!bonusBoxesSphereView) return;
    shared.SetupSphereProgression(*bonusBoxesSphereView);
    toy->SetSphere(SphereManager::PrepareForMisc(*bonusBoxesSphereView));
}

// Called when the finish screen closes and again when the mediator is destroyed. The exchange
// leaves the member empty, so the second call does nothing.
void MediatorGameFinish::ReturnBallFromBonusBoxes() {
    if (!bonusBoxesSphereView || !shared.sphereManager) return;
    shared.sphereManager->ReleaseSphereView(std::exchange(bonusBoxesSphereView, nullptr));
}

void MediatorGameFinish::ScreenFinishOver() {
    shared.ui->overlay->Hide();
    // The tickets are shown for the finish alone; home has its own counters.
    shared.ui->SetActiveDisplayRVTickets(false, -1, false);
    screenFinish->Hide(false);
    ReturnBallFromBonusBoxes();
    pachinkoUnlockedSphere = false;
    MediatorPachinko::Create(shared, {*this, [this](bool unlockedSphere) { PachinkoContinue(unlockedSphere); }});
}

void MediatorGameFinish::PachinkoContinue(bool unlockedSphere) {
    pachinkoUnlockedSphere = unlockedSphere;
    Continue();
}

// The one exit of the chain. It pays what has not been paid yet, fills the record's totals before
// the events that read them, saves, and hands control back.
void MediatorGameFinish::Continue() {
    Economy& economy = *shared.economy;
    SharedGameplayData& record = *shared.currGameplayData;
    // Read before anything is paid and handed to SetLivesOnLevelFinish at the end, so the steps
    // between do not change the count it receives.
    const int livesCount = economy.GetLives();
    if (!advancedAtOnce) {
        economy.AddCoins(earnedCoins);
        economy.AddCoins(matchThreeEarnedCoins);
        economy.AddTickets(matchThreeEarnedTickets, EconomySettings::GetMaxTickets());
        economy.AddRVTickets(matchThreeEarnedRVTickets);
        if (matchThreeUserData) matchThreeUserData->Save();
        if (runCollectedKeys >= 1) economy.AddKey();
        if (matchThreeEarnedSphere != VessaSphereModels::none) {
            // A ball unlocked in pachinko keeps the selection; the match three's ball is then
            // added without being selected.
            shared.AquireSphere(matchThreeEarnedSphere, 0, !pachinkoUnlockedSphere, false);
        }
        if (shared.analyticsFacade) {
            if (earnedCoinsRewarded > 0) {
                shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn,
                                                     "LevelFinish_RVMultiplied", earnedCoinsRewarded, levelID);
            }
            if (earnedCoinsCollect > 0) {
                shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn, "LevelFinish_Collect",
                                                     earnedCoinsCollect, levelID);
            }
        }
        LogMatchThreeResources();
    }
    shared.ui->displayCoins->SetValueAnimated(economy.GetCoins(), 0.0f);
    // The totals count the same on both payment routes, as they come from the member sums and not
    // from the balance.
    record.totalEarnedCoinsAmount = earnedCoins + matchThreeEarnedCoins;
    record.totalEarnedKeys = runCollectedKeys;
    record.totalEarnedTickets = record.collectedTickets + matchThreeEarnedTickets;
    record.totalEarnedRVTickets = record.collectedRVTickets + matchThreeEarnedRVTickets;
    record.totalEarnedSeason = record.collectedSeason;
    record.totalEarnedRoadTrip = record.collectedRoadTrip;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameEnd(record, EV::GameTrigger::won);
        shared.eventAnalytics->LogGameplayEnd(record, EV::GETrigger::finish);
        OfferItemCounts items;
        if (record.totalEarnedRoadTrip >= 1)
            items.emplace_back(EV::OfferItems::roadTripItem, record.totalEarnedRoadTrip);
        // After a claim EndRV has already reported the multiplier's part, so it is taken out here.
        // For 70 tripled, with 50 from the match three, the sum is 210 + 70 + 50 - 210 = 120, and
        // the 140 of EndRV completes the 260 earned.
        shared.eventAnalytics->LogCollect(
            EV::Source::level_normal, EV::Trigger::endOfCoreGame,
            rVCollect ? EV::UserAction::RV_multiplier_collect : EV::UserAction::no_thanks,
            EV::OfferNames::collectAtFinish,
            {.coins = rVCollect ? earnedCoins + rewardCoins + matchThreeEarnedCoins - earnedCoinsRewarded
                                : earnedCoins + matchThreeEarnedCoins,
             .rvTickets = matchThreeEarnedRVTickets,
             .tickets = matchThreeEarnedTickets,
             .keys = record.totalEarnedKeys,
             .season = record.totalEarnedSeason,
             .sphere = matchThreeEarnedSphere,
             .items = std::move(items)});
    }
    if (consumedKeys) {
        economy.ConsumeKeys();
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogPurchase(
                EV::Source::level_normal, EV::Trigger::endOfCoreGame,
                rVCollect ? EV::UserAction::RV_multiplier_collect : EV::UserAction::no_thanks,
                EV::OfferNames::matchThree, EV::PurchaseCurrency::soft_C, 3, EV::OfferType::single,
                {{EV::OfferItems::matchThreeMoves, 1}});
        }
    }
    economy.SetLivesOnLevelFinish(livesCount);
    // A level passed at once when the run ended is not passed a second time.
    if (!advancedAtOnce) economy.ProgressLevel();
    economy.Save(false);
    // A device that has used the debug menu no longer reports to the leaderboard.
    if (!DebugFlags::isCheater && !advancedAtOnce) PlatformAccount::ReportLevel(levelID);
    // Must come before DestroyMediator, since the callback is a member of the object being
    // destroyed.
    if (onContinue) onContinue();
    DestroyMediator();
}

}  // namespace Vessa
