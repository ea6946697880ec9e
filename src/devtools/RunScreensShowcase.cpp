/*
 * Opens run-time screens and widgets on demand, feeds them sample numbers and writes the answers
 * of their buttons through Say. Start hooks the page's buttons to the Show methods and HideAll,
 * then finds the UI and begins its loading; most Show methods reach into that UI, so they count on
 * Start having run. The timed samples (start countdown, countdown display, banana display) share
 * the one tween feed, which ShowNextDisplay and HideAll stop. Two cursors, display and finish,
 * remember the last sample, so that repeated presses step through the lists.
 */
#include "devtools/RunScreensShowcase.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/ScreenFinishBanana.h"
#include "flow/finish/ScreenFinishPortals.h"
#include "flow/finish/ScreenFinishRace.h"
#include "flow/hub/UI.h"
#include "flow/run/ButtonRestartLevel.h"
#include "flow/run/ButtonRestartRace.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/InGameBanana.h"
#include "flow/run/InGameCoinPotPopup.h"
#include "flow/run/InGameDisplayAirtime.h"
#include "flow/run/InGameDisplayCountdown.h"
#include "flow/run/InGameDisplayPractice.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSlotMachinePopup.h"
#include "flow/run/InGameSpheresInfinite.h"
#include "flow/run/InGameWarningLabel.h"
#include "flow/run/InPickGameCardsPopup.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/LevelProgressDisplayPortals.h"
#include "flow/run/LevelProgressDisplayRaces.h"
#include "flow/run/LevelWorldsProgressDisplay.h"
#include "flow/run/LoadingDotsText.h"
#include "flow/run/ScreenContinue.h"
#include "flow/run/ScreenGameModesInGame.h"
#include "flow/run/ScreenGameplayHelp.h"
#include "flow/run/ScreenNoSpheresES.h"
#include "flow/run/ScreenNoSpheresStep2ES.h"
#include "flow/run/ScreenRevive.h"
#include "flow/run/UISkipDrone.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(RunScreensShowcase);

namespace {
// Four words at this length make a countdown of 3.2 s.
constexpr float countdownStepSeconds = 0.8f;
constexpr int shownCoins = 120;
}  // namespace

void RunScreensShowcase::Describe(Engine::Fields& fields) {
    // The string is the key and need not match the member: "continue" is kept in cont, because
    // continue is a C++ keyword.
    fields("revive", revive)("continue", cont)("boostOffer", boostOffer)("warning", warning)("countdown", countdown);
    fields("stops", stops)("displays", displays)("finishes", finishes)("hints", hints)("modeButtons", modeButtons)(
        "clear", clear);
    fields("answer", answer)("screenContinue", screenContinue)("screenBoostOffer", screenBoostOffer);
    fields("screenBoost", screenBoost)("carouselPanel", carouselPanel)("gameplayHelp", gameplayHelp);
    fields("loadingDots", loadingDots);
}

void RunScreensShowcase::Start() {
    revive->AddListener(*this, &RunScreensShowcase::ShowRevive);
    cont->AddListener(*this, &RunScreensShowcase::ShowContinue);
    boostOffer->AddListener(*this, &RunScreensShowcase::ShowBoostOffer);
    warning->AddListener(*this, &RunScreensShowcase::ShowWarning);
    countdown->AddListener(*this, &RunScreensShowcase::ShowCountdown);
    stops->AddListener(*this, &RunScreensShowcase::ShowStops);
    displays->AddListener(*this, &RunScreensShowcase::ShowNextDisplay);
    finishes->AddListener(*this, &RunScreensShowcase::ShowNextFinish);
    hints->AddListener(*this, &RunScreensShowcase::ShowHints);
    modeButtons->AddListener(*this, &RunScreensShowcase::ShowModeButtons);
    clear->AddListener(*this, &RunScreensShowcase::HideAll);
    // The list needs a single element type, so the different Ref types are converted to
    // Ref<UIItem>. These five come from the page's own fields, not from the UI.
    for (const Engine::Ref<UIItem> item :
         {Engine::Ref<UIItem>(screenContinue), Engine::Ref<UIItem>(screenBoostOffer), Engine::Ref<UIItem>(screenBoost),
          Engine::Ref<UIItem>(carouselPanel), Engine::Ref<UIItem>(gameplayHelp)}) {
        item->Hide(true);
    }
    loadingDots->Object().SetActive(false);
    ui = Object().GetComponentInChildren<UI>();
    // Subscribed before Init, so that a load that finishes inside Init is still heard.
    ui->OnLoaded.Add(*this, &RunScreensShowcase::OnLoaded);
    ui->Init();
}

void RunScreensShowcase::OnLoaded() {
    Say("TAP A BUTTON");
}

void RunScreensShowcase::Say(std::string_view words) {
    answer->SetText(words);
}

void RunScreensShowcase::ShowRevive() {
    ScreenRevive& screen = *ui->screenRevive;
    screen.Show(false);
    // The actions capture this and look the screen up through ui when pressed; they do not depend
    // on the local reference.
    screen.SetActions({*this,
                       [this] {
                           ui->screenRevive->Hide(false);
                           Say("REVIVED");
                       }},
                      {*this, [this] {
                           ui->screenRevive->Hide(false);
                           Say("SKIPPED");
                       }});
}

void RunScreensShowcase::ShowContinue() {
    screenContinue->SetActions({*this, [this] {
                                    screenContinue->Hide(false);
                                    Say("CONTINUED");
                                }});
    screenContinue->Show(false);
}

void RunScreensShowcase::ShowBoostOffer() {
    constexpr int price = 150;
    screenBoostOffer->Show(false);
    screenBoostOffer->SetDetails(price, false);
    // The first action reports and leaves the offer open; the second closes it and leads to
    // ShowBoost, which nothing else in this class calls.
    screenBoostOffer->SetActions({*this, [this] { Say("BOUGHT"); }},
                                 {*this,
                                  [this] {
                                      screenBoostOffer->Hide(false);
                                      ShowBoost();
                                  }},
                                 {});
}

// The second step, with the bar that shows how near the ball came, tipped a little for emphasis.
void RunScreensShowcase::ShowBoost() {
    constexpr int percent = 72;
    constexpr int levelID = 12;
    constexpr int boostSeconds = 90;
    screenBoost->Show(false);
    screenBoost->SetDetails(percent, levelID, "");
    screenBoost->ResetProgressAni();
    screenBoost->SetRewardDetails(LivesRewardType::BoostInfinite, boostSeconds);
    screenBoost->SetProgressIncline(0.25f);
    screenBoost->SetActions({*this,
                             [this] {
                                 screenBoost->Hide(false);
                                 Say("BOOSTED");
                             }},
                            {*this,
                             [this] {
                                 screenBoost->Hide(false);
                                 Say("DECLINED");
                             }},
                            {});
}

void RunScreensShowcase::ShowWarning() {
    ui->inGameWarningLabel->SetLabel("NO INTERNET\nCONNECTION", Color{1.0f, 0.0f, 0.0f, 1.0f});
    ui->inGameWarningLabel->Show(false);
}

void RunScreensShowcase::ShowCountdown() {
    GameStartCountdown& label = *ui->gameStartCountdown;
    label.Object().SetActive(true);
    // Steps are queued, not run at once: for a word, Call sets the text, then Progress drives the
    // label's transition for 0.8 s before the next word's Call. The closing Call therefore comes
    // after 4 * 0.8 = 3.2 s.
    Engine::Tween& steps = feed.Start(*this);
    for (const char* word : {"3", "2", "1", "GO!"}) {
        // word is captured by value, because the loop variable is gone when the step runs; the
        // literal it points to lives as long as the program. label refers to the component itself,
        // so it outlasts this method.
        steps.Call([&label, word] { label.SetText(word); })
            .Progress(countdownStepSeconds, Engine::Ease::Linear, [&label](float v) { label.SetTransition(v); });
    }
    steps.Call([this] { ui->gameStartCountdown->Object().SetActive(false); });
}

void RunScreensShowcase::ShowStops() {
    constexpr float row = 1400.0f;  // units above the bottom of the screen
    const auto place = [](UIItem& popup, float x) {
        popup.Show(false);
        // Turns a height above the bottom into an offset from the middle: with a design height of
        // 2000, for example, 1400 becomes 1400 - 1000 = 400.
        popup.Rect().SetAnchoredPosition({x, row - Engine::Canvas::designSize.y / 2.0f});
    };
    place(*ui->coinPotPopup, -300.0f);
    ui->coinPotPopup->SetDetails(shownCoins * 10);
    ui->coinPotPopup->SetAction({*this, [this] { Say("POT CLAIMED"); }});
    place(*ui->slotMachinePopup, 180.0f);
    ui->slotMachinePopup->SetAction({*this, [this] { Say("SPIN"); }});
    ui->pickGameCardsPopup->Show(false);
    // The same conversion, 500 units below the row, so 900 above the bottom.
    ui->pickGameCardsPopup->Rect().SetAnchoredPosition({0.0f, row - 500.0f - Engine::Canvas::designSize.y / 2.0f});
    ui->pickGameCardsPopup->SetAction({}, {*this, [this] { Say("FREE CARD"); }});
}

// One display at a time, fed as its mode would feed it.
void RunScreensShowcase::ShowNextDisplay() {
    // Must equal the number of entries in the list below, whose order must match the switch cases,
    // since display indexes both. A new display needs an entry, a case and a higher count; index 7
    // is handled by default.
    constexpr int count = 8;
    UI& hud = *ui;
    const std::vector<Engine::Ref<UIItem>> all = {hud.levelProgressDisplay,      hud.levelProgressDisplayPortals,
                                                  hud.levelProgressDisplayRaces, hud.levelWorldsProgressDisplay,
                                                  hud.inGameDisplayAirtime,      hud.inGameDisplayCountdown,
                                                  hud.inGameDisplayPractice,     hud.inGameBanana};
    // The whole list is hidden, not just the previous entry: after HideAll display is -1 and names
    // no previous one.
    for (const auto& item : all) item->Hide(true);
    // Stops the tween behind the countdown or banana display; otherwise it would go on writing
    // times to a display that has just been hidden.
    feed.Kill();
    // From -1 the first press gives 0; from 7 it gives 8 % 8 = 0, back to the mode bar.
    display = (display + 1) % count;
    all[display]->Show(false);
    switch (display) {
        case 0:
            hud.levelProgressDisplay->ResetProgress();
            hud.levelProgressDisplay->SetLabel("AIRTIME", Color::white);
            hud.levelProgressDisplay->SetProgress(0.6f);
            return Say("MODE BAR");
        case 1:
            hud.levelProgressDisplayPortals->ResetProgress();
            hud.levelProgressDisplayPortals->SetLabel("", Color::white);
            hud.levelProgressDisplayPortals->SetProgress(6);
            return Say("PORTALS");
        case 2: {
            LevelProgressDisplayRaces& race = *hud.levelProgressDisplayRaces;
            race.SetLabel("", Color::white);
            race.HideSpheres();
            for (int i = 0; i < 3; ++i) race.ShowOpponent(i, "UI/Icons/Life");
            race.ShowPlayerSphere("UI/Icons/Life");
            race.SetProgress(0.45f);
            // The indexes must be among those shown above, 0 to 2. With the player at 0.45 and the
            // others at 0.62, 0.5 and 0.3, the player lies third of four.
            for (const auto& [i, at] : {std::pair{0, 0.62f}, std::pair{1, 0.3f}, std::pair{2, 0.5f}})
                race.SetOpponentProgress(i, at, false);
            return Say("RACE");
        }
        case 3:
            hud.levelWorldsProgressDisplay->SetProgressAnimated(0.7f, 0.2f, 1.0f, 0.6f, 1.0f, false);
            return Say("WORLD");
        case 4:
            hud.inGameDisplayAirtime->Begin(5.0f);
            hud.inGameDisplayAirtime->SetTotalAirtime(2.0f);
            hud.inGameDisplayAirtime->SetCurrentAirtime(0.734f);
            return Say("AIRTIME");
        case 5:
            // The time follows the tween's value: a v of 0.5 gives 0.5 * 30 + 4 = 19, set against
            // 30.
            feed.Start(*this).Progress(30.0f, Engine::Ease::Linear, [this](float v) {
                ui->inGameDisplayCountdown->SetTime(v * 30.0f + 4.0f, 30.0f);
            });
            return Say("COUNTDOWN");
        case 6: hud.inGameDisplayPractice->SetProgress(1); return Say("PRACTICE");
        default:
            hud.inGameBanana->SetCount(7);
            // The same scheme with an offset of 9, so a v of 0.5 gives 24.
            feed.Start(*this).Progress(30.0f, Engine::Ease::Linear,
                                       [this](float v) { ui->inGameBanana->SetTime(v * 30.0f + 9.0f, 30.0f); });
            return Say("BANANAS");
    }
}

// The modes' finishes in turn, each with its own numbers.
void RunScreensShowcase::ShowNextFinish() {
    // Must agree with the list and the switch below. Unlike display, finish is not reset by
    // HideAll, so the round goes on where it stopped.
    constexpr int count = 6;
    UI& screens = *ui;
    finish = (finish + 1) % count;
    const std::vector<Engine::Ref<ScreenFinish>> all = {screens.screenFinishSBL,
                                                        screens.screenFinishChallengeLevel,
                                                        screens.screenFinishPractice,
                                                        Engine::Ref<ScreenFinish>(screens.screenFinishBananaLevel),
                                                        Engine::Ref<ScreenFinish>(screens.screenFinishPortalRunLevel),
                                                        Engine::Ref<ScreenFinish>(screens.screenFinishRaceLevel)};
    // Refers to the screen object, not to the slot in the local list, which is gone when the
    // method returns; the actions below run later and rely on that.
    ScreenFinish& screen = *all[finish];
    screen.Show(false);
    screen.SetActions({*this,
                       [this, &screen] {
                           // The buttons go first, because the screen stays up for another second
                           // and should not take a second claim meanwhile.
                           screen.HideButtons();
                           Say(fmt::format("CLAIMED x{}", screen.ActiveMultiplier()));
                           Engine::DelayedCall(*this, 1.0f, [&screen] { screen.Hide(false); });
                       }},
                      {*this,
                       [this, &screen] {
                           screen.Hide(false);
                           Say("DECLINED");
                       }},
                      {});
    // The banana, portal and race finishes take a fourth number and so are reached through their
    // own types; the first three share the base SetDetails.
    switch (finish) {
        case 3: screens.screenFinishBananaLevel->SetDetails(-1, shownCoins, 2, 12); break;
        case 4: screens.screenFinishPortalRunLevel->SetDetails(-1, shownCoins, 2, 9); break;
        case 5: screens.screenFinishRaceLevel->SetDetails(-1, shownCoins, 2, 1); break;
        default: screen.SetDetails(-1, shownCoins, 2);
    }
    Say("FINISH");
}

void RunScreensShowcase::ShowHints() {
    constexpr float helpY = -420.0f;  // below the page's buttons
    constexpr float panelY = 160.0f;
    // The help and the panel are open together, so they are set 580 units apart, at -420 and 160.
    gameplayHelp->Show(false);
    gameplayHelp->Rect().SetAnchoredY(helpY);
    carouselPanel->Show(false);
    carouselPanel->Rect().SetAnchoredY(panelY);
    carouselPanel->SetActions({*this, [this] { Say("PLAY THE GAME"); }}, {*this, [this] {
                                                                              carouselPanel->Hide(false);
                                                                              Say("LEFT");
                                                                          }});
    loadingDots->Object().SetActive(true);
    ui->inGameNotificationLabel->SetLabel("5", Color::white);
    ui->inGameNotificationLabel->ShowBig();
}

// The modes' buttons share the right edge in a run, one mode at a time; here they stand one above the other.
void RunScreensShowcase::ShowModeButtons() {
    constexpr float first = -200.0f;
    constexpr float step = -240.0f;
    // This button keeps its own place; the other three are stacked at -200, -440 and -680.
    ui->buttonGameSpheresInfinite->Show(false);
    ui->buttonRestartLevel->Show(false);
    ui->buttonRestartLevel->SetFree(true);
    ui->buttonRestartLevel->Rect().SetAnchoredY(first);
    // The drone's button belongs to uiSkipDrone, which is switched on before the button is shown.
    // HideAll switches off uiSkipDrone and leaves the button itself alone.
    ui->uiSkipDrone->SetActive(true);
    UIButton& fly = *ui->uiSkipDrone->buttonUseDrone;
    fly.Show(false);
    fly.Rect().SetAnchoredY(first + step);
    fly.SetAction({*this, [this] { Say("DRONE FLIES"); }});
    ui->buttonRestartRace->Show(false);
    ui->buttonRestartRace->Rect().SetAnchoredY(first + 2 * step);
    Say("BUTTONS");
}

// The revive, continue, boost and finish screens are not in this list; they close through their
// own buttons.
void RunScreensShowcase::HideAll() {
    // Stopped before the hiding, so that no running sample writes to a display afterwards.
    feed.Kill();
    UI& hud = *ui;
    for (const Engine::Ref<UIItem> item :
         {Engine::Ref<UIItem>(hud.levelProgressDisplay), Engine::Ref<UIItem>(hud.levelProgressDisplayPortals),
          Engine::Ref<UIItem>(hud.levelProgressDisplayRaces), Engine::Ref<UIItem>(hud.levelWorldsProgressDisplay),
          Engine::Ref<UIItem>(hud.inGameDisplayAirtime), Engine::Ref<UIItem>(hud.inGameDisplayCountdown),
          Engine::Ref<UIItem>(hud.inGameDisplayPractice), Engine::Ref<UIItem>(hud.inGameBanana),
          Engine::Ref<UIItem>(hud.coinPotPopup), Engine::Ref<UIItem>(hud.slotMachinePopup),
          Engine::Ref<UIItem>(hud.pickGameCardsPopup), Engine::Ref<UIItem>(hud.buttonGameSpheresInfinite),
          Engine::Ref<UIItem>(hud.buttonRestartLevel), Engine::Ref<UIItem>(hud.buttonRestartRace),
          Engine::Ref<UIItem>(carouselPanel), Engine::Ref<UIItem>(gameplayHelp)}) {
        item->Hide(true);
    }
    hud.uiSkipDrone->SetActive(false);
    loadingDots->Object().SetActive(false);
    // The next press for a display starts again from index 0, the mode bar.
    display = -1;
    Say("TAP A BUTTON");
}

}  // namespace Vessa
