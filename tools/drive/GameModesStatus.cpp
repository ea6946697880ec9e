// Status fields of the game-mode offers: the pair on the cards' tab, the offers' stored weights and views, the pick
// and whether it was played; and of the daily trials: the tokens, the milestone, the tab's name and the price on its
// Play button; and the sections of the campaign's current level.

#include <fmt/format.h>

#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "flow/gamemodes/ScreenPickGame.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/HomeTabBarButton.h"
#include "flow/home/ScreenGameModesHome.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "gameplay/level/LevelSectionsProgression.h"
#include "progress/economy/Economy.h"
#include "progress/economy/GameModesManager.h"
#include "ui/framework/UIItemContainer.h"

namespace Drive {
namespace {

using Engine::Json;
using Vessa::GameModesManager;

// The screen while it is showing, or null when any link on the way to it is missing or it is
// hidden. The callers read the pointer at once and keep none, so each status asks anew.
const Vessa::ScreenPickGame* PickGameScreen() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->ui || !shared->ui->screenPickGameContainer) return nullptr;
    const Engine::Ref<Vessa::ScreenPickGame> screen =
        shared->ui->screenPickGameContainer->GetScreen<Vessa::ScreenPickGame>();
    return screen && screen->isVisible ? screen.Get() : nullptr;
}

/// Only once the game has made its own: a status never makes one.
const GameModesManager* Offers() {
    return GameModesManager::Registered().Get();
}

/// "-1,2,2,2,2,2", in the order of the modes.
template <class Read>
Json PerMode(Read read) {
    // Without a manager the text is empty, which differs from a list of zeros. The comma goes in
    // front of each value but the first: "-1" is added to an empty text, then ",2" to "-1".
    const GameModesManager* const offers = Offers();
    if (!offers) return "";
    std::string text;
    for (const Vessa::GameMode mode : GameModesManager::allModes)
        text += fmt::format("{}{}", text.empty() ? "" : ",", read(*offers, mode));
    return text;
}

// The player's economy, or null before the shared data or the economy exists; each field that uses
// it picks its own value for that case.
const Vessa::Economy* Wallet() {
    const Vessa::SharedData* const shared = FindShared();
    return shared ? shared->economy.Get() : nullptr;
}

// The constant exists for its initialiser, which registers the fields during static
// initialisation. The lambdas run only when a status is read, and look up the game's objects each
// time, so they may be registered before any of these exist.
const bool addedFields = AddStatusFields({
    {"cardsPair",
     []() -> Json {
         const Vessa::ScreenPickGame* const screen = PickGameScreen();
         if (!screen) return "";
         const auto [first, second] = screen->GetOptions();
         return fmt::format("{},{}", Engine::EnumName(first), Engine::EnumName(second));
     }},
    {"cardsDealing",
     []() -> Json {
         const Vessa::ScreenPickGame* const screen = PickGameScreen();
         // False both when the screen is not showing and when it shows cards that are no longer
         // being dealt; cardsPair tells the two apart, being empty without the screen.
         return screen && screen->IsDealing();
     }},
    {"modeWeights",
     [] { return PerMode([](const GameModesManager& offers, auto mode) { return offers.GetWeight(mode); }); }},
    {"modeViews",
     [] { return PerMode([](const GameModesManager& offers, auto mode) { return offers.GetViews(mode); }); }},
    {"modeDeals",
     []() -> Json {
         const GameModesManager* const offers = Offers();
         // Minus one means that there is no manager yet, so that 0 can mean that nothing was
         // dealt.
         return offers ? offers->GetTotalViews() : -1;
     }},
    {"modePicked",
     []() -> Json {
         const GameModesManager* const offers = Offers();
         return offers ? Engine::EnumName(offers->GetLastSelectedOption()) : "";
     }},
    {"modePlayed",
     []() -> Json {
         const GameModesManager* const offers = Offers();
         // False also stands for a missing manager; modePicked is empty in that case.
         return offers && offers->IsLastSelectedOptionPlayed();
     }},
    {"cardsTab",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!shared || !shared->ui || !shared->ui->homeTabBar) return "";
         const Vessa::HomeTabBarButton& button = shared->ui->homeTabBar->Button(Vessa::HomeTabBar::cards);
         // The label as the button shows it, with the lock as a suffix, so one field answers for
         // both.
         return button.LabelText() + (button.IsLocked() ? " locked" : "");
     }},
    {"trialTokens",
     []() -> Json {
         const Vessa::Economy* const wallet = Wallet();
         return wallet ? wallet->GetGMTokens() : -1;
     }},
    // The daily trials' retests 3 and 5 play the campaign's other table of sections.
    {"levelSections",
     []() -> Json {
         const Vessa::Economy* const wallet = Wallet();
         if (!wallet) return "";
         // The list of names may end in separators, which are taken off one character at a time:
         // "A, B, " loses its space, then its comma, and becomes "A, B". The test for empty comes
         // first because back() must not be called on an empty string.
         std::string names = LevelSectionsProgression::LevelSectionsToString(
             LevelSectionsProgression::GetHardCodedLevelSections(wallet->GetLastUnlockedLevel()));
         while (!names.empty() && (names.back() == ' ' || names.back() == ',')) names.pop_back();
         return names;
     }},
    {"trialPrice",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const Vessa::Economy* const wallet = Wallet();
         // The price belongs to the card that the carousel is on, so it is given only while the
         // container under the tab bar has the game modes' home screen. Each pointer is tested
         // before the next is reached through it, and a missing one gives -1.
         if (!shared || !wallet || !shared->ui || !shared->ui->pickGameCarousel ||
             !shared->ui->genericScreenContainerUnderTabBar ||
             !shared->ui->genericScreenContainerUnderTabBar->GetScreen<Vessa::ScreenGameModesHome>())
             return -1;
         return wallet->GetGMCoinPrice(shared->ui->pickGameCarousel->GetCurrentCard());
     }},
    {"trialMilestone",
     []() -> Json {
         const Vessa::Economy* const wallet = Wallet();
         return wallet ? wallet->GetCurrentGMMilestone() : -1;
     }},
});

}  // namespace
}  // namespace Drive
