/*
 * Holds the interface texts as plain string members with English defaults, in one table that the
 * whole program shares. Callers name a text by a pointer to its member, so a misspelt entry fails
 * to compile instead of showing up as a missing text at run time. Localize writes an entry
 * straight into a label, while Get returns it for callers that still have to work on it. A new
 * text needs a member here and a pair in Describe.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

/// The texts that screens write into their labels. Its template can replace any of them. "{0}" stands for a value.
class Localization final : public Engine::Component {
public:
    using Entry = std::string Localization::*;

    // Set by Awake and read by both static functions. It is empty until a table has awoken, so
    // code that uses it directly needs the same check that they make.
    static inline Engine::Ref<Localization> instance;

    /// `Localize(title, &Localization::txtSettings)`. Without a table, or a label, it does nothing.
    static void Localize(Engine::Text* label, Entry entry);
    /// The text, or `fallback` when there is no table.
    static std::string Get(Entry entry, std::string_view fallback);

    // A member has to be listed here for the template to reach it; one that is left out keeps its
    // default.
    void Describe(Engine::Fields& fields) override;

    // The defaults from here on apply wherever the template gives no other text.
    std::string txtContinue = "CONTINUE";
    std::string txtLevel = "LEVEL";
    std::string txtBonusLevel = "BONUS LEVEL";
    std::string txtSuperBonusLevel = "SUPER BONUS LEVEL";
    std::string txtBack = "BACK";
    std::string txtClaim = "CLAIM";
    std::string txtNoThanks = "NO THANKS";
    std::string txtPlay = "PLAY";
    std::string txtExit = "EXIT";
    std::string txtCollect = "COLLECT";
    std::string txtRevive = "REVIVE";
    std::string txtBalls = "BALLS";
    std::string txtWorlds = "WORLDS";
    std::string txtNewWorld = "NEW WORLD";
    std::string txtSettings = "SETTINGS";
    std::string txtPlayerName = "PLAYER NAME";
    std::string txtMusic = "MUSIC";
    std::string txtHaptics = "HAPTICS";
    std::string txtPrivacyPolicy = "PRIVACY POLICY";
    std::string txtPrivacySettings = "PRIVACY SETTINGS";
    std::string txtTapStarToRateUs = "TAP STAR TO RATE US";
    std::string txtRate = "RATE";
    std::string txtEpicRaceLevel = "EPIC RACE LEVEL";
    std::string txtChallengeLevel = "CHALLENGE LEVEL";
    std::string txtBananaFrenzyLevel = "BANANA FRENZY LEVEL";
    std::string txtGoalBallLevel = "GOAL BALL LEVEL";
    std::string txtPortalRunLevel = "PORTAL RUN LEVEL";
    std::string txtSpin = "SPIN";
    std::string txtShuffle = "SHUFFLE";
    std::string txtChallenge = "CHALLENGE";
    std::string txtRace = "RACE";
    std::string txtFindingOpponent = "FINDING OPPONENT";
    std::string txtSuper = "SUPER";
    std::string txtOffer = "OFFER";
    std::string txtUnlock = "UNLOCK";
    std::string txtSelect = "SELECT";
    std::string txtTryIt = "TRY IT";
    // The number is part of the text, so this entry suits one ball and no other count.
    std::string txt1Ball = "1 BALL";
    std::string txtSkip = "SKIP";
    std::string txtBackToMenu = "BACK TO MENU";
    std::string txtCheckpoint = "CHECKPOINT";
    std::string txtRestartLevel = "RESTART LEVEL";
    std::string txtReward = "REWARD";
    std::string txtCollected = "COLLECTED";
    std::string txtOpenGift = "OPEN GIFT";
    std::string txtAccelerate = "ACCELERATE";
    std::string txtBestPrize = "BEST PRIZE";
    std::string txtLoseGift = "LOSE GIFT";
    // The zero is fixed text too, unlike the "{0}" in the entries below, which gives way to a
    // value.
    std::string txt0KeysLeft = "0 KEYS LEFT";
    std::string txtChooseAChest = "CHOOSE A CHEST";
    // Localize would show the braces as they stand. The caller has to fetch such a text, for
    // instance with Get, and put the value in itself: 7 makes "LEVEL 7".
    std::string txtLevelNo = "LEVEL {0}";
    std::string txtBonusLevelNo = "BONUS LEVEL {0}";
    // The "x" stays and only the braces are replaced, so 3 makes "CLAIM x3".
    std::string txtClaimXNo = "CLAIM x{0}";
    std::string txtGo = "GO!";
    std::string txtWin = "WIN!";
    // The line break belongs to the text, so a replacement has to bring its own if it is to fill
    // two lines.
    std::string txtTryAgain = "TRY\nAGAIN";
    // Here X3 in the name means the word comes three times, while in txtGetKeysX3 the player sees
    // it as written.
    std::string txtSwipeX3 = "SWIPE, SWIPE, SWIPE!";
    std::string txtSoundFX = "SOUND FX";
    std::string txtHavingFunAsk = "HAVING FUN?";
    std::string txtThankYou = "THANK YOU!";
    std::string txtSpinTheWheel = "SPIN THE WHEEL!";
    std::string txtSpinAgain = "SPIN\nAGAIN";
    std::string txtPlayLevel = "PLAY\nLEVEL";
    // The spaces after the break indent the second line and are part of the look, so they should
    // survive editing. The next three entries do the same with their own widths.
    std::string txtSuperBonus = "SUPER\n    BONUS";
    std::string txtBananaFrenzy = "BANANA\n     FRENZY";
    std::string txtPortalRun = "PORTAL\n      RUN";
    std::string txtGoalBall = "GOAL\n     BALL";
    std::string txtRunFinished = "RUN FINISHED!";
    std::string txtRaceFinished = "RACE FINISHED!";
    std::string txtOpponentReady = "OPPONENT READY!";
    // The value comes first here, so code must not assume that it can simply be added at the end.
    std::string txtScored = "{0} SCORED!";
    std::string txtYouWin = "YOU WIN !";
    std::string txtYouLose = "YOU LOSE !";
    std::string txtKeyFound = "KEY FOUND!";
    std::string txtYouHaveNoBalls = "YOU\nHAVE\nNO BALLS!";
    // A question with an entry of its own, so that it can be replaced apart from txtContinue.
    std::string txtContinueAsk = "CONTINUE?";
    std::string txtRefillNow = "REFILL NOW!";
    std::string txtLevelCompleted = "LEVEL COMPLETED!";
    std::string txtBonusLevelCompleted = "BONUS LEVEL\nCOMPLETED!";
    std::string txtSuperBonusLevelCompleted = "SUPER BONUS LEVEL\nCOMPLETED!";
    std::string txtChallengeLevelCompleted = "CHALLENGE LEVEL\nCOMPLETED!";
    std::string txtChallengeLevelFinished = "CHALLENGE LEVEL\nFINISHED!";
    std::string txtLetsSkipForward = "LET'S SKIP FORWARD!";
    std::string txtGetKeysX3 = "GET KEYS X3";
    std::string txtEarnCoinsWhenYoureNotPlaying = "EARN COINS\nWHEN YOU'RE\nNOT PLAYING!";
    std::string txtLetsChangeTheBall = "LET'S CHANGE\nTHE BALL!";
    std::string txtYouEarnedCoinsWhileYouWereOffline = "YOU EARNED COINS\nWHILE YOU WERE\nOFFLINE";
    std::string txtStartEarning = "START EARNING!";
    std::string txtKeepPlayingToUnlockTheTreasureChest = "KEEP PLAYING TO UNLOCK\nTHE TREASURE CHEST";
    std::string txtYouAreAwesome = "YOU ARE AWESOME!";

private:
    void Awake() override;
};

namespace ResourceHandler {

// Has to run before the first screen asks for a text, as Localize skips its label and Get gives
// the fallback until the table has awoken.
void LoadLocalization();

}  // namespace ResourceHandler
