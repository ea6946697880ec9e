/*
 * Declares the analytics front as a single shared component, with the enums that callers use to
 * name what happened. Many of these enumerators are turned into text by name, for events or for
 * saved keys, so their spelling is data as well as code. In some enums the order matters too,
 * because the methods compare values by range.
 */
#pragma once

#include "engine/scene/Component.h"
#include "flow/analytics/EventVocabulary.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "progress/seasons/SeasonID.h"

namespace Vessa {

// A forward declaration is enough here, since the header only holds a reference to it.
class EventAnalyticsController;

/// The older front of analytics, which much of the game still calls. It forwards to `eventAnalytics`, once that is set.
class AnalyticsFacade final : public Engine::Component, public RetiredAnalytics {
public:
    using ResCurrency = EventVocabulary::ResCurrency;
    using ResAction = EventVocabulary::ResAction;
    // Keep Milestone1 to Completed together: LogSeasonAction sends durations for that range.
    // EndedUncompleted is 4 and the next value is set to 6, so 5 stays unused.
    enum class SeasonAction {
        Joined,
        Milestone1,
        Milestone2,
        Completed,
        EndedUncompleted,
        RVDoubler_ScreenDetails = 6,
        RVDoubler_ShopBalls,
        RVDoubler_ShopWorlds,
        RVItemsPack
    };
    // The names of these three enums go out as the action's text, so renaming one changes what is
    // reported.
    enum class PachinkoAction { ShowScreen, Drop3X, ExitDrop3x, BreakPiggy, LosePiggy, TapToBreak };
    enum class MatchThreeAction { ShowScreen, MatchedThree1, MatchedThree2, MatchedThree3, ClaimContinue, Exit };
    enum class MiniGameAction { Show, Claim, Collect, Decline };
    // Finish must stay behind the actions that are to be noted and ahead of those that are not.
    enum class BonusPortalLevelAction { Available, Entered, Finish, Fail, Revive, SkipRevive };
    // clang-format off
    enum class RacesVersions {
        // Init finds the version by matching saved text to these names; after a rename, an old
        // saved name would read as none.
        none, v01, v02, v03, v04, v05, v06, v07, v08, v09, v10, v11, v12, v13, v14, v15, v16, v17, v18,
        v19, v20, v21, v22, v23, v24, v25, v26, v27, v28, v29, v30, v31, v32, v33,
        ABTest_2_v0, ABTest_2_v1, ABTest_2_v2,
    };
    // clang-format on

    static constexpr std::string_view ppKeyRacesVersion = "rcVer";
    // Being static and inline, this is one event for the whole program, usable without the
    // component.
    static inline Engine::Event<> OnRemoteConfigsUpdated;

    /// Made on first use.
    static AnalyticsFacade& Instance();

    /// Notes a new player's install date, and forgets one that lies in the future.
    void Init(int lastUnlockedLevel, int racesPlayedCount);

    void LogResources(ResCurrency currency, ResAction action, std::string_view context, int amount,
                      int lastUnlockedLevel = 0) const;
    void LogCoins(ResAction action, std::string_view context, int amount, int lastUnlockedLevel = 0) const;
    void LogLevelPlaytime(std::string_view gameType, float seconds) const;
    void LogLevelPlaytime(GameType gameType, float seconds) const;
    // Pass timeSinceJoined for Milestone1, Milestone2 and Completed; other actions don't use it.
    void LogSeasonAction(SeasonID season, SeasonAction action, int lastUnlockedLevel,
                         Engine::TimeSpan timeSinceJoined = {}) const;
    void LogPachinkoAction(PachinkoAction action, int lastUnlockedLevel = 0) const;
    void LogMatchThreeAction(MatchThreeAction action, int lastUnlockedLevel = 0) const;
    void LogMiniGameAction(MiniGameAction action) const;

    // These send nothing; they only note that something has happened.
    static void LogBonusPortalLevelAction(int levelID, BonusPortalLevelAction action);
    static void LogRacesScore(int score);
    void LogDebugMenuShow() { ++logDebugMenuShowCount; }

    // Set from outside. While it is empty, the sending methods do nothing.
    Engine::Ref<EventAnalyticsController> eventAnalytics;
    // Holds none until Init has read the saved text.
    RacesVersions racesVersion = RacesVersions::none;
    int logDebugMenuShowCount = 0;

private:
    void Awake() override;
    void LogFinishScreenFeature(std::string_view feature, std::string_view action) const;
};

}  // namespace Vessa
