#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/GameMode.h"
#include "progress/economy/GameType.h"
#include "progress/economy/WOFOption.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

/// The reports of the analytics facade that no longer lead to an event. They do nothing, and no feature needs to call
/// them; they mark the moments that were once measured, should that be wanted again.
struct RetiredAnalytics {
    enum class NoSpheresAction { Open, RefillSuccess, Restart };
    enum class IGFeature { RVTicket, CoinPot, SlotMachine, PickGameCards, BonusLevelPortal };
    enum class IGFeatureAction { Available, Claim };
    enum class MissionsAction {
        OpenClick,
        OpenAutoPro,
        OpenAutoDaily,
        TabChange,
        CompleteDaily,
        CompletePro,
        ClaimPro
    };
    enum class MissionsTabAction { Show, Change, Close, Collect, Play, Claim };
    enum class GarageAction { Enter, Exit, Unlock };
    enum class PlayerNameAction { RacesStart_Open, RacesStart_Change };
    enum class RoadTripAction {
        Joined,
        Completed,
        EndedUncompleted,
        RVDoubler_ScreenDetails,
        RVDoubler_ShopBalls,
        RVItemsPack
    };
    enum class PauseScreenSource { PauseButton };
    enum class HardSectionAction { Show, UserTryEnter, UserEntered, UserFinished };
    enum class RacesInteraction { OpenWindow, RaceStart, RaceQuit, RaceFinish };

    // Where a call ends in a level, that is the highest unlocked one.
    static void LogAppActivated() {}
    static void LogSkipForward(int /*levelID*/, int /*spawnpoint*/, int /*skipsCount*/, int /*level*/) {}
    static void LogNoSpheres(NoSpheresAction, VessaSphereModels, int /*level*/) {}
    static void LogIngameFeaturesAction(IGFeature, IGFeatureAction, int /*level*/) {}
    static void LogLevelFall(int /*levelID*/, int /*level*/) {}
    static void LogLevelFinish(int /*levelID*/, std::string_view /*levelType*/, float /*seconds*/, int /*level*/) {}
    static void LogLevelFinish(int /*levelID*/, GameType, float /*seconds*/, int /*level*/) {}
    static void LogPellmoorRV(Telvane::AdPlacement, auto /*buttonAction*/, int /*level*/) {}
    static void LogLUTAction(std::string_view /*action*/, int /*lut*/, int /*level*/) {}
    static void LogWOFEnter(int /*level*/) {}
    static void LogWOFSpin(WOFOption, int /*level*/) {}
    static void LogWOFPlay(WOFOption, int /*level*/) {}
    static void LogWOFSkip(WOFOption, int /*level*/) {}
    static void LogWOFExit(int /*level*/) {}
    static std::string_view WOFVersion() { return {}; }
    static void LogMissionsAction(MissionsAction, int /*level*/, int /*completedCount*/) {}
    static void LogMissionsTabAction(int /*tabIndex*/, MissionsTabAction, int /*completedCount*/, int /*level*/) {}
    static void LogGarageAction(VessaSphereModels, GarageAction, int /*level*/) {}
    static void LogEnvironmentsAction(std::string_view /*action*/, int /*level*/) {}
    static void LogSocialAction(std::string_view /*action*/, std::string_view /*source*/, int /*level*/) {}
    static void LogPlayerNameAction(PlayerNameAction, int /*level*/) {}
    static void LogTimedChestAction(std::string_view /*action*/, int /*level*/) {}
    static void LogRoadTripAction(RoadTripAction, int /*level*/, Engine::TimeSpan /*timeSinceJoined*/ = {}) {}
    static void LogGiftAction(std::string_view /*action*/, int /*level*/) {}
    static void LogPauseScreen(PauseScreenSource, GameType, int /*level*/) {}
    static void LogHardSectionAction(HardSectionAction, int /*level*/) {}
    static void LogPickAGameAction(std::string_view /*action*/, int /*level*/) {}
    static void LogChestsScreenAction(std::string_view /*action*/, int /*level*/) {}
    static void LogIdleGame(int /*level*/) {}
    static void LogCheckpointContinuousPlay(float /*seconds*/) {}
    static void LogGameModeScore(GameMode, int /*score*/) {}
    static void SetCustomDimension01(std::string_view /*dimension*/) {}
    static void LogRacesCount(int /*racesPlayed*/) {}
    static void LogRacesInteraction(RacesInteraction, int /*level*/) {}
    static void LogRacesPodiumFinished(int /*position*/) {}
    static void LogRacesPodiumWonCount(int /*rings*/) {}
    static void LogRacesPodiumInactivityHours(int /*hours*/) {}
};

}  // namespace Vessa
