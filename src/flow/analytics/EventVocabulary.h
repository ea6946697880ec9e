/*
 * Gives the analytics events one shared set of scoped enumerations. EventAnalyticsController
 * inherits the struct publicly, so callers reach the members through the controller's name, as in
 * EventAnalyticsController::SessionStartTrigger. The senders pass members through EnumName and put
 * the resulting text into the event. Several enumerations also set explicit numbers that leave
 * gaps, so a member added in the middle shifts those after it up to the next explicit value.
 */
#pragma once

#include "flow/analytics/GESource.h"

namespace Vessa {

/// The enumerations whose names analytics events carry. The names are a wire format, so their spelling stays.
struct EventVocabulary {
    // The loader reports session_open once analytics are initialized, and the controller reports
    // return_from_background when the app resumes.
    enum class SessionStartTrigger { session_open, return_from_background };
    enum class SessionEndTrigger { closed, background };

    // Runs.
    enum class GameTrigger {
        // The controller starts with this value and with GameSource::level, which hold until
        // SetGameModeMetadata replaces them.
        lost,
        won,
        portal,
        cards_level,
        cards_menu,
        cards_popup,
        tournament,
        homescreen,
        boarding
    };
    enum class GameSource { level, menu };
    enum class GameResult { lost, won, exit };
    using GESource = Vessa::GESource;
    // The explicit 5 leaves 3 and 4 without a name, as close_app is 2.
    enum class GETrigger { fail, finish, close_app, level_exit = 5 };

    // Features.
    enum class AdType { INTERSTITIAL, REWARDED };
    enum class AdStatus { PRESENTED, STARTED, COMPLETED, FAILED };
    // LogShowAd derives this from AdStatus: STARTED gives PARTIAL, COMPLETED gives COMPLETED, and
    // both PRESENTED and FAILED give INCOMPLETE.
    enum class AdCompletionStatus { PARTIAL, COMPLETED, INCOMPLETE };
    enum class HomeScreenAction {
        Enter,
        Play,
        TabBalls,
        TabWorlds,
        TabWOF,
        TabCards,
        TabTournament,
        TabShop,
        TabPlay,
        Settings,
        // Settings is 9, so 10 is left out. Counting goes on from 11 to Worlds at 17, and Practice
        // then jumps to 20.
        RollingOffer = 11,
        TimedChest,
        Clover,
        Season,
        RoadTrip,
        Missions,
        Worlds,
        Practice = 20
    };
    // Here 2 has no name, and free_drone follows used_adskip as 4.
    enum class SkipSource { first_free, skip_ticket, used_adskip = 3, free_drone };

    // Rewards and purchases.
    enum class ResCurrency { Coin, Ticket, RVTicket, GMToken = 4 };
    enum class ResAction { Earn, Spend };
    enum class Trigger { coreGame, directWidget, endOfCoreGame, backToHome, openTheGame, trialComplete };
    enum class OfferType { none, single, bundle };
    /// Coins, skip tickets, tickets, keys and season items, in this order.
    enum class PurchaseCurrency { hc = 1, soft_A, soft_B, soft_C, soft_D, free, social_join = 8 };

    // clang-format off
    enum class Source {
        // Values count from 0 to pachinkoPiggy at 17, then roadTripEnd skips 18. The members after
        // it continue from 20, so one inserted before roadTripEnd leaves their numbers alone.
        balls, settings, worlds, home, shop, level_banana, level_challenge, level_goalBall, level_normal,
        level_portal, level_portalRun, level_race, level_superBonusLevel, level_superBonusLevelBoarding,
        level_singleRace, matchThree, offlineEarnings, pachinkoPiggy, roadTripEnd = 19, rollingOffers, slotMachine,
        timedChest, tournaments, wheelOfFortune, cards_pickAGame, social_join, worlds_collection, season,
        cloverDetails,
    };
    // The spelling mixes styles, such as claim_x2 beside tryAgain, and a new member should not
    // prompt the others to be made uniform.
    enum class UserAction {
        ball_pack, break_piggy, claim, claim_x2, coins, collect, collect_x2, no_thanks, tournament_x2, finish,
        get_keys, drop_x3, finish_race, free, match_found, play, plus_1000, race, refill_now, regular_pack, retry,
        tryAgain, revive, rvForAdSkip, rvForCoin, RV_multiplier_collect, skip, mission_skip, ad_skip_for_hc, adSkips,
        spin_again, try_it, unlock, watch_ad, win_tournament, shuffle, pick_game_play, checkpoint, collide, wof_spin,
        wof_spin_RV, season_2xFor15Min, roadTrip_2xFor15Min, social_join, race_again, worlds_claim_pack,
        worlds_claim_cards, worlds_open_pack,
    };
    enum class OfferNames {
        none, earningsMultiplier, tournamentsNotEnoughTickets, matchThree, matchThreeGetMoreKeys,
        pachinkoGetMoreBalls, pachinkoClaimReward, cardsPopupPlaySBL, cardsPopup, cardsCorePlay, seasonDoubler,
        roadTripDoubler, timedChest, rvForCoin, rvForAdSkip, rvForBallDiscount, coreSkipForward, coreCoinPotClaim,
        coreRoadTripPackClaim, coreSeasonItemPackClaim, levelPortalRevive, levelPortalRunRevive, levelChallengeRetry,
        levelRaceTryAgain, levelTournamentPlay, levelNormalRefill, missionSkip, wofSpinAgain, unlockWorld, tryWorld,
        unlockBall, rollingOffer, boostSpeed, boost2X, boostMax, boostInfinite, collectAtFinish, winTournament,
        wofWinCoin, wofWinAdSkips, offlineEarnings, socialJoinBall, socialJoinCoin, slotMachine, hardChest,
        pickUpAdSkips, pickUpSeasonItem, pickUpRoadTripItem, pickUpLives, pickUpTickets, seasonMilestone1,
        seasonMilestone2, seasonComplete, seasonEnd, roadTripComplete, worldsWildcard, worldsPackClaim,
        worldsPackOffer, worldsOpenPack, cloverLeaf, coinsForGameModes,
    };
    // Some names, such as boostSpeed and missionSkip, also occur in OfferNames. The enumerations
    // are scoped, so they don't clash, and a value of one can't be passed for the other.
    enum class OfferItems {
        none, seasonDoubler, seasonItem, roadTripItem, roadTripDoubler, roadTripSticker, wofSpinAgain, retry, revive,
        missionSkip, skipForward, slotMachineSpin, lives, stars, pachinkoBalls, tournamentRing, tournamentPlay,
        coinPot, matchThreeMoves, boostSpeed, boost2X, boostMax, boostInfinite, pickGameShuffle, pickGamePlaySbl,
        pickGamePlayBanana, pickGamePlayGoalBall, pickGamePlayPortalRun, pickGamePlayRace, pickGamePlayChallenge,
        coins, adSkips, tickets, keys, ball, world, worldTrial, cardsPack, worldCards,
    };
    // clang-format on
};

}  // namespace Vessa
