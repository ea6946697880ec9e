/*
 * Opens the menu's windows from a row of buttons and writes what each one answers into a single
 * line of text, with no game behind them to act on it. Start connects the buttons, hides the
 * windows and gives them callbacks that speak through Say and, for some, close the window. The
 * boost offer and the world card have several looks, so their buttons step through them, with the
 * position kept in boostShown and cardState between taps.
 */
#include "devtools/MenuWindowsShowcase.h"

#include <array>

#include "engine/canvas/Text.h"
#include "flow/analytics/ConsentErrorWindow.h"
#include "flow/analytics/ConsentWindow.h"
#include "flow/garage/HelpChangeSphereWindow.h"
#include "flow/garage/SelectSphereWindow.h"
#include "flow/garage/SphereDisplay.h"
#include "flow/home/UnlockAllLevelsWindow.h"
#include "flow/run/ScreenLivesBoostOffer.h"
#include "flow/worlds/UIEnvironmentItem.h"
#include "progress/economy/LivesRewardType.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(MenuWindowsShowcase);

namespace {

/// The boosts on offer in turn, each with a duration: the first lasts an hour and more, of which only the minutes show.
constexpr std::array<std::pair<LivesRewardType, int>, 4> offers{{{LivesRewardType::BoostSpeed, 3725},
                                                                 {LivesRewardType::Boost2X, 90},
                                                                 {LivesRewardType::BoostMax, 600},
                                                                 {LivesRewardType::BoostInfinite, 1805}}};
// Must equal the number of branches in ShowNextCardState, the default one included.
constexpr int cardStates = 5;
constexpr int worldPrice = 2500;

}  // namespace

void MenuWindowsShowcase::Describe(Engine::Fields& fields) {
    fields("consent", consent)("consentError", consentError)("help", help)("select", select)("unlock", unlock);
    fields("boost", boost)("card", card)("answer", answer);
    fields("consentWindow", consentWindow)("consentErrorWindow", consentErrorWindow)("helpWindow", helpWindow);
    fields("selectWindow", selectWindow)("unlockWindow", unlockWindow)("boostOffer", boostOffer);
    fields("environmentItem", environmentItem);
}

void MenuWindowsShowcase::Start() {
    consent->AddListener(*this, &MenuWindowsShowcase::ShowConsent);
    consentError->AddListener(*this, &MenuWindowsShowcase::ShowConsentError);
    help->AddListener(*this, &MenuWindowsShowcase::ShowHelp);
    select->AddListener(*this, &MenuWindowsShowcase::ShowSelect);
    unlock->AddListener(*this, &MenuWindowsShowcase::ShowUnlock);
    boost->AddListener(*this, &MenuWindowsShowcase::ShowNextBoost);
    card->AddListener(*this, &MenuWindowsShowcase::ShowNextCardState);
    // The windows are of different classes, so they are gathered as pointers to their common base.
    // Each has to be assigned in the scene, because Hide is called without a check.
    for (UIItem* item : std::initializer_list<UIItem*>{consentWindow.Get(), consentErrorWindow.Get(), helpWindow.Get(),
                                                       selectWindow.Get(), unlockWindow.Get(), boostOffer.Get(),
                                                       environmentItem.Get()}) {
        item->Hide(true);
    }

    // What each window answers. The windows that leave closing to their owner are closed here.
    consentWindow->SetListeners({*this, [this] {
                                     Say("CONSENT OK");
                                     consentWindow->Hide(false);
                                 }});
    helpWindow->SetListeners({*this, [this] {
                                  Say("HELP OK");
                                  helpWindow->Hide(false);
                              }});
    // This window closes without help, so the callback only reports it.
    selectWindow->SetListeners({*this, [this] { Say("BALLS CLOSED"); }});
    // Balls are numbered from 1 in the order the search returns them. The number is captured by
    // value, so each ball keeps its own; a reference would point at a loop variable that is gone
    // by the time of the tap.
    for (int number = 1; const auto& ball : selectWindow->Object().GetComponentsInChildren<SphereDisplay>(true)) {
        ball->SetActions({*this, [this, number] { Say(fmt::format("BALL {} PICKED", number)); }});
        ++number;
    }
    unlockWindow->SetListeners({*this, [this] { Say("UNLOCK ALL"); }}, {*this, [this] { Say("UNLOCK CLOSED"); }});
    boostOffer->SetActions({*this,
                            [this] {
                                // Reads boostShown at the tap and not when the callback is set, so
                                // this one callback names whichever of the four offers is on show.
                                Say(fmt::format("CLAIMED {}", ScreenLivesBoostOffer::GetTitle(
                                                                  static_cast<int>(offers[boostShown].first))));
                                boostOffer->Hide(false);
                            }},
                           {*this, [this] {
                                Say("NO BOOST");
                                boostOffer->Hide(false);
                            }});
    // The callbacks go in the order select, buy, try. The card supplies the world's number, so
    // nothing about the world is stored here.
    environmentItem->SetActions({*this, [this](int world) { Say(fmt::format("SELECT WORLD {}", world)); }},
                                {*this, [this](int world) { Say(fmt::format("BUY WORLD {}", world)); }},
                                {*this, [this](int world) { Say(fmt::format("TRY WORLD {}", world)); }});
    Say("TAP A BUTTON");
}

// Replaces the line before it, so only the latest event can be read.
void MenuWindowsShowcase::Say(std::string_view words) {
    answer->SetText(words);
}

void MenuWindowsShowcase::ShowConsent() {
    consentWindow->Show(false);
    Say("CONSENT");
}

// Start sets no callback on this window, so the text tells only that it was opened.
void MenuWindowsShowcase::ShowConsentError() {
    consentErrorWindow->Show(false);
    Say("CONSENT ERROR");
}

void MenuWindowsShowcase::ShowHelp() {
    helpWindow->Show(false);
    Say("HELP");
}

void MenuWindowsShowcase::ShowSelect() {
    selectWindow->Show(false);
    Say("PICK A BALL");
}

void MenuWindowsShowcase::ShowUnlock() {
    unlockWindow->Show(false);
    Say("ALL LEVELS");
}

void MenuWindowsShowcase::ShowNextBoost() {
    // Steps before showing and wraps at the end: from 3 the next is (3 + 1) % 4 = 0. The cast
    // keeps the sum signed, as size() is unsigned.
    boostShown = (boostShown + 1) % static_cast<int>(offers.size());
    const auto [type, seconds] = offers[boostShown];
    boostOffer->Show(false);
    boostOffer->SetDetails(static_cast<int>(type), seconds);
    // The spoken number counts from 1 while the index counts from 0: index 1 reads "BOOST 2 FOR 90
    // S".
    Say(fmt::format("BOOST {} FOR {} S", boostShown + 1, seconds));
}

void MenuWindowsShowcase::ShowNextCardState() {
    // Wraps from 4 to 0, so a fifth tap comes back to the look the first one showed.
    cardState = (cardState + 1) % cardStates;
    environmentItem->Show(false);
    // Each branch returns the void call to Say, which ends it without a break. The three buyable
    // looks share one price and differ in the two flags: the first is false for the card that is
    // too dear, the second true for the one already tried.
    switch (cardState) {
        case 0: environmentItem->SetBuyable(worldPrice, true, false); return Say("CARD: BUY OR TRY");
        case 1: environmentItem->SetBuyable(worldPrice, false, false); return Say("CARD: TOO DEAR");
        case 2: environmentItem->SetBuyable(worldPrice, true, true); return Say("CARD: TRIED");
        case 3: environmentItem->SetSelectable(); return Say("CARD: SELECTABLE");
        // Takes state 4. If cardStates grew without a new case, the added state would land here
        // and show the selected card twice running.
        default: environmentItem->SetSeleted(); return Say("CARD: SELECTED");
    }
}

}  // namespace Vessa
