#pragma once

namespace Telvane {

/// Where in the game an ad or a rewarded claim is offered. The names go to the provider and to analytics as they stand.
enum class AdPlacement { None, DefaultInterstitial, DefaultRewardedVideo, shop_discounted_RV, Get_Keys_RV, boost_gift_RV, unlock_gift_RV, store_shope_RV, lvl_fail_RV, Level_Complete, Welcome_Back_RV, skip_RV, Super_Bonus_Level, Try_Background, Race_Level, Spin_Again, Deal_Again, Treasure_Timer, RacesNoTickets, Revive, Restart_Level, Bonus_Portal_Level, StarsMultiplier, GoldPot, SeasonItemsDoubler, SeasonItemsPack, Offer_RVTicket, Shop_RVTicket, Shop_Coins, Home_RVTicket, PVPEarningsMultiplier, Delayed_Rewarded, InGameSlotMachine, RoadTripItemsDoubler, RoadTripItemsPack, RollingOffer, InGamePickGameCards, PachinkoClaimBalls, PachinkoClaimPiggy, Int_Idle, Int_BeforeRacesFinish, Int_BallFall, Int_LevelRestart, Int_LevelFinish, Int_BackHome, MatchThreeClaim, PickACard, MissionSkipOne, MissionSkipFail, LivesBoostInfiniteInGame, LivesBoostInfiniteNoLives1, LivesBoostInfiniteNoLives2, WorldsClaimPack, WorldsClaimCards, WorldsOfferPack, CloverLeaf, CloverContinue };

}  // namespace Telvane
