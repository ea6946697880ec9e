/*
 * Fills labels from one shared table of texts. LoadLocalization loads the object for the table,
 * Awake publishes the component through the static instance, and from then on Localize and Get
 * read the entry that the caller picks with a member pointer. Describe ties the members to the
 * names under which the template can replace them. Loading has to come before the screens that use
 * the texts, since a label handled earlier keeps what it had.
 */
#include "ui/text/Localization.h"

#include "engine/canvas/Text.h"
#include "foundation/resources/ResourceHandler.h"

REGISTER_COMPONENT(Localization);

// The member pointer can be applied only to an existing table, so the instance is checked first. A
// call that comes too early is dropped, not queued: the label has to be localized again once the
// table is there.
void Localization::Localize(Engine::Text* label, Entry entry) {
    if (instance && label) label->text = (*instance).*entry;
}

// Both arms of the choice are a std::string, so the caller gets its own copy and can change it
// without touching the table. The fallback covers just a missing table: an entry that is empty in
// the table comes back empty.
std::string Localization::Get(Entry entry, std::string_view fallback) {
    return instance ? (*instance).*entry : std::string(fallback);
}

// The result of a call takes the next pair, hence the chains. The quoted name is a plain string
// that the compiler does not compare with the member beside it, so a mismatched pair would still
// build and put a text in the wrong entry.
void Localization::Describe(Engine::Fields& fields) {
    fields("txtContinue", txtContinue)("txtLevel", txtLevel);
    fields("txtBonusLevel", txtBonusLevel)("txtSuperBonusLevel", txtSuperBonusLevel);
    fields("txtBack", txtBack)("txtClaim", txtClaim);
    fields("txtNoThanks", txtNoThanks)("txtPlay", txtPlay);
    fields("txtExit", txtExit)("txtCollect", txtCollect);
    fields("txtRevive", txtRevive)("txtBalls", txtBalls);
    fields("txtWorlds", txtWorlds)("txtNewWorld", txtNewWorld);
    fields("txtSettings", txtSettings)("txtPlayerName", txtPlayerName);
    fields("txtMusic", txtMusic)("txtHaptics", txtHaptics);
    fields("txtPrivacyPolicy", txtPrivacyPolicy)("txtPrivacySettings", txtPrivacySettings);
    fields("txtTapStarToRateUs", txtTapStarToRateUs)("txtRate", txtRate);
    fields("txtEpicRaceLevel", txtEpicRaceLevel)("txtChallengeLevel", txtChallengeLevel);
    fields("txtBananaFrenzyLevel", txtBananaFrenzyLevel)("txtGoalBallLevel", txtGoalBallLevel);
    fields("txtPortalRunLevel", txtPortalRunLevel)("txtSpin", txtSpin);
    fields("txtShuffle", txtShuffle)("txtChallenge", txtChallenge);
    fields("txtRace", txtRace)("txtFindingOpponent", txtFindingOpponent);
    fields("txtSuper", txtSuper)("txtOffer", txtOffer);
    fields("txtUnlock", txtUnlock)("txtSelect", txtSelect);
    fields("txtTryIt", txtTryIt)("txt1Ball", txt1Ball);
    fields("txtSkip", txtSkip)("txtBackToMenu", txtBackToMenu);
    fields("txtCheckpoint", txtCheckpoint)("txtRestartLevel", txtRestartLevel);
    fields("txtReward", txtReward)("txtCollected", txtCollected);
    fields("txtOpenGift", txtOpenGift)("txtAccelerate", txtAccelerate);
    fields("txtBestPrize", txtBestPrize)("txtLoseGift", txtLoseGift);
    fields("txt0KeysLeft", txt0KeysLeft)("txtChooseAChest", txtChooseAChest);
    fields("txtLevelNo", txtLevelNo)("txtBonusLevelNo", txtBonusLevelNo);
    fields("txtClaimXNo", txtClaimXNo)("txtGo", txtGo);
    fields("txtWin", txtWin)("txtTryAgain", txtTryAgain);
    fields("txtSwipeX3", txtSwipeX3)("txtSoundFX", txtSoundFX);
    fields("txtHavingFunAsk", txtHavingFunAsk)("txtThankYou", txtThankYou);
    fields("txtSpinTheWheel", txtSpinTheWheel)("txtSpinAgain", txtSpinAgain);
    fields("txtPlayLevel", txtPlayLevel)("txtSuperBonus", txtSuperBonus);
    fields("txtBananaFrenzy", txtBananaFrenzy)("txtPortalRun", txtPortalRun);
    fields("txtGoalBall", txtGoalBall)("txtRunFinished", txtRunFinished);
    fields("txtRaceFinished", txtRaceFinished)("txtOpponentReady", txtOpponentReady);
    fields("txtScored", txtScored)("txtYouWin", txtYouWin);
    fields("txtYouLose", txtYouLose)("txtKeyFound", txtKeyFound);
    fields("txtYouHaveNoBalls", txtYouHaveNoBalls)("txtContinueAsk", txtContinueAsk);
    fields("txtRefillNow", txtRefillNow)("txtLevelCompleted", txtLevelCompleted);
    fields("txtBonusLevelCompleted", txtBonusLevelCompleted)("txtSuperBonusLevelCompleted",
                                                             txtSuperBonusLevelCompleted);
    fields("txtChallengeLevelCompleted", txtChallengeLevelCompleted)("txtChallengeLevelFinished",
                                                                     txtChallengeLevelFinished);
    fields("txtLetsSkipForward", txtLetsSkipForward)("txtGetKeysX3", txtGetKeysX3);
    fields("txtEarnCoinsWhenYoureNotPlaying", txtEarnCoinsWhenYoureNotPlaying)("txtLetsChangeTheBall",
                                                                               txtLetsChangeTheBall);
    fields("txtYouEarnedCoinsWhileYouWereOffline", txtYouEarnedCoinsWhileYouWereOffline)("txtStartEarning",
                                                                                         txtStartEarning);
    fields("txtKeepPlayingToUnlockTheTreasureChest", txtKeepPlayingToUnlockTheTreasureChest)("txtYouAreAwesome",
                                                                                             txtYouAreAwesome);
}

// The first table to awake stays in use. A later one logs the error and returns before the
// assignment, so callers go on reading the same texts.
void Localization::Awake() {
    if (instance) return Engine::Log::Error("Duplicate Localization");
    instance = this;
}

// Hands nothing back: the table is reached through Localization::instance, which Awake sets.
void ResourceHandler::LoadLocalization() {
    LoadObject("Prefabs/Localization", "Localization");
}
