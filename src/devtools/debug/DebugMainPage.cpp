// The main page of the debug menu: progress, coins, level set-ups, switches, and the doors to the other pages.

#include "devtools/debug/DebugControls.h"
#include "devtools/debug/DebugTexts.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameSBL.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelWindow.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/account/SocialManager.h"
#include "services/ads/AdController.h"
#include "services/ads/AdControllerDebugger.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr Color green = Color::Hex(0x00FF00);
constexpr Color cyan = Color::Hex(0x00FFFF);
constexpr Color yellow = Color::Hex(0xFFEB04);
constexpr Color magenta = Color::Hex(0xFF00FF);
constexpr Color orange = Color::Hex(0xFF6A10);
constexpr Color blue = Color::Hex(0x0000FF);
constexpr int fullClover = 4;
// Of the screen's height: in the right-hand column under the season buttons, where no button, respawner or lesson of
// the game lies under it.
constexpr float levelLabelTop = 0.61f;
// The label covers the heights from 0.61 to 0.69 of the screen: on one 1000 pixels high, from 610
// to 690.
constexpr float levelLabelHeight = 0.08f;

// The base size is rounded down to whole pixels before the factor is applied, so the result can
// still be a fraction: a height of 1920 gives 38.4, then 38, and a factor of 0.8 makes it 30.4.
Gui::Style Coloured(Color color, float fontFactor = 1.0f) {
    const float base = std::floor(static_cast<float>(Screen::Height()) * 0.02f);
    return {.fontSize = base * fontFactor, .color = color};
}

// Goes round Default, Setup_1, Setup_2 and back to Default. A value outside these also goes to
// Default, so pressing on from it enters the round again.
LevelSetup NextSetup(LevelSetup setup) {
    switch (setup) {
        case LevelSetup::Default: return LevelSetup::Setup_1;
        case LevelSetup::Setup_1: return LevelSetup::Setup_2;
        default: return LevelSetup::Default;
    }
}

/// What the label names of a level: the template of each section, or the level's own name.
std::string LevelLabel(const Level& level) {
    // Takes what follows the last arrow, trimmed, or the whole name when there is none: "A > B >
    // C" gives "C".
    const auto templatePart = [](std::string_view name) {
        const std::size_t arrow = name.rfind('>');
        return std::string(Trim(arrow == std::string_view::npos ? name : name.substr(arrow + 1)));
    };
    std::string name;
    if (const auto* composite = dynamic_cast<const CompositeLevel*>(&level)) {
        // Null sections are skipped, and the separator is added only once the name has some text.
        // Sections "X > Hill", null and "Y > Loop" therefore give "Hill | Loop", and a null in
        // first place leaves no stray bar.
        for (const Ref<Level>& section : composite->levels) {
            if (!section) continue;
            name += (name.empty() ? "" : " | ") + templatePart(section->Object().Name());
        }
    } else {
        // Unlike a section, a plain level shows its second part and not its last: "A > B > C"
        // gives "B". A name without an arrow is shown whole.
        const std::vector<std::string_view> parts = Split(level.Object().Name(), '>');
        name = parts.size() > 1 ? std::string(Trim(parts[1])) : level.Object().Name();
    }
    return fmt::format("{} : {}", name, EnumName(level.activeLevelSetup));
}

/// An outlined label, legible over any sky: the text in the outline's colour four times, shifted by two and three
/// pixels, then in its own colour three times, the last two shifted by a pixel. Yellow on blue unless told.
void GUIHardLabel(const Rect& rect, std::string_view text, Gui::Style style, Color foreground = yellow,
                  Color background = blue) {
    // Shifts x and y by the same offset, so the copies lie along one diagonal. The style is the
    // function's own copy, so changing its colour here does not reach the caller.
    const auto at = [&](float offset, Color color) {
        style.color = color;
        Gui::Label({rect.x + offset, rect.y + offset, rect.width, rect.height}, text, style);
    };
    // The outline has to come before the foreground, which would otherwise be covered by it.
    for (const float offset : {-2.0f, 2.0f, -3.0f, 3.0f}) at(offset, background);
    for (const float offset : {0.0f, -1.0f, 1.0f}) at(offset, foreground);
}

}  // namespace

// Gui::Button draws a button and answers whether it was pressed in the same call, so layout and
// action stand together, and a button that must not appear must not be called. Changes to the
// economy are followed by Save(false). Changes that the home state has to show only raise
// reloadStateMenu; nothing is rebuilt in the middle of drawing. Needs economy to be set.
void DebugControls::DrawMainPage() {
    const Vector2 screen = Screen::Size();
    const float b = standardButtonHeight;
    const float u = standardButtonWidth;
    const float right = screen.x - u;
    Economy& coins = *economy;

    // Along the bottom.
    if (Gui::Button({right, screen.y - b, u, b}, "RESET PROGRESS", Coloured(green))) return ResetProgressAndReload();
    // The assignments run from right to left: hide_All_UI is flipped first and multipass takes the
    // new value, so the two agree after a press.
    if (Gui::Button({0, screen.y - b, u, b}, "SHOW/HIDE UI", Coloured(green))) multipass = hide_All_UI = !hide_All_UI;
    if (Gui::Button({right, screen.y - 2 * b, u, b}, "Remote Values", Coloured(magenta))) showHLMenu = !showHLMenu;
    // Stays null without a hub, a gameplay or a target, and the button below then shows the normal
    // mode.
    const Ref<Shared::VessaTarget> target = shared && shared->gameplay ? shared->gameplay->GetVessaTarget() : nullptr;
    const std::string mode = EnumName(target ? target->currentPhysicsMode : Shared::PhysicsMode::normal);
    // Starts 2.5 rows above the bottom and is 1.5 rows high, so it ends where SHOW/HIDE UI begins,
    // one row above the bottom. The next button ends where this one starts.
    if (Gui::Button({0, screen.y - 2.5f * b, u, 1.5f * b}, "PowerUP\n" + mode, Coloured(orange)))
        SwitchCurrentPowerUp();
    if (Gui::Button({0, screen.y - 3.5f * b, u, b}, "Roadtrip++", Coloured(orange))) {
        coins.AddCompletedRoadTrip(Random::Range(1, 10));
        coins.Save(false);
    }

    // The right-hand column, from the top.
    float y = b;
    // Hands out the current row's top and moves y on by the height given. With b at 50, the first
    // call returns 50 and leaves y at 100; next(2.5f) would then return 100 and leave 225. The
    // height passed here must match the height drawn, or the rows overlap or gape.
    const auto next = [&](float height = 1.0f) { return std::exchange(y, y + height * b); };
    Gui::Label({right, next(), u, b}, fmt::format("Current Level {}", coins.GetLastUnlockedLevel()), Coloured(cyan));
    // Kept in a variable because two half-width buttons share the row; a second call of next()
    // would put them on different rows.
    const float levelRow = next();
    // The test of the level comes after the button, so the button is still drawn at level 1 but a
    // press there does nothing.
    if (Gui::Button({right, levelRow, u / 2, b}, "<<", Coloured(cyan)) && coins.GetLastUnlockedLevel() > 1) {
        coins.RegressLevel();
        coins.Save(false);
        reloadStateMenu = true;
    }
    if (Gui::Button({right + u / 2, levelRow, u / 2, b}, ">>", Coloured(cyan))) {
        coins.ProgressLevel();
        coins.Save(false);
        reloadStateMenu = true;
    }
    const std::string setup =
        LevelWindow::forcedSetup == LevelSetup::Default ? "NONE" : std::string(EnumName(LevelWindow::forcedSetup));
    // Stands to the left of the column and is two rows high, beside both the level label and the
    // arrows.
    if (Gui::Button({right - u / 2, b, u / 2, 2 * b}, "FORCED\nLevel Setup\n" + setup, Coloured(cyan, 0.8f))) {
        LevelWindow::forcedSetup = NextSetup(LevelWindow::forcedSetup);
        reloadStateMenu = true;
    }
    // In the editor this row is split between "ALL Worlds" and "Picker". Elsewhere "ALL Worlds"
    // takes the full width, and its presses are also counted by RegisterAllWorldsPress, after the
    // collection has been finished.
    const float worldsRow = next();
    const bool editor = Application::Current().isEditor;
    if (Gui::Button({right, worldsRow, editor ? u / 2 : u, b}, "ALL Worlds", Coloured(green))) {
        if (shared && shared->worldsManager) shared->worldsManager->Debug_FinishWorldsCollection(coins);
        if (!editor) RegisterAllWorldsPress();
    }
    // The editor test must come first: it keeps the button from being drawn at all elsewhere,
    // where it would lie over the right half of "ALL Worlds".
    if (editor && Gui::Button({right + u / 2, worldsRow, u / 2, b}, "Picker", Coloured(green))) OpenWorldsMenu();
    Gui::Label({right, next(), u, b}, fmt::format("COINS: {}", coins.GetCoins()), Coloured(yellow));
    // Worked out once for both buttons, so that the amounts on the labels are the amounts applied,
    // even if the first button has just changed the coins.
    const int step = DebugTexts::CoinStep(coins.GetCoins());
    const float coinRow = next();
    if (Gui::Button({right, coinRow, u / 2, b}, fmt::format("- {}C", step), Coloured(yellow))) {
        coins.Debug_AddCoins(-step);
        coins.Save(false);
    }
    if (Gui::Button({right + u / 2, coinRow, u / 2, b}, fmt::format("+ {}C", step), Coloured(yellow))) {
        coins.Debug_AddCoins(step);
        coins.Save(false);
    }
    if (Gui::Button({right, next(), u, b},
                    fmt::format("YES_ADS: {}", Telvane::AdController::debugYESADS ? "True" : "False"),
                    Coloured(magenta))) {
        // The switch takes effect through the static flag and is stored as well. Its key is not
        // among progressKeys, so it is not part of what "RESET PROGRESS" deletes.
        Telvane::AdController::debugYESADS = !Telvane::AdController::debugYESADS;
        UserPrefs::SetBool(ppKeyYesAds, Telvane::AdController::debugYESADS);
    }
    if (Gui::Button({right, next(), u, b}, "SHOW AD DEV", Coloured(Color::white))) {
        Telvane::AdControllerDebugger::Visible = !Telvane::AdControllerDebugger::Visible;
    }
    Telvane::AdController& ads = Telvane::AdController::Instance();
    // Read after the arrows above have been handled, so the delay and interval below are those of
    // the level just stepped to.
    const int level = coins.GetLastUnlockedLevel();
    // May be empty; the delay and the interval are then left blank, while the start levels are
    // still shown.
    const auto& times = ads.interstitialTimeManager;
    Gui::Label({right, next(2.5f), u, 2.5f * b},
               fmt::format("INT SETUP\nDelay: {}\nInterval: {}\nStartLevel: {}\nBallFallStartLevel: {}",
                           times ? std::to_string(times->GetInterstitialDelay(level)) : "",
                           times ? std::to_string(
                                       times->GetInterstitialInterval(level, Telvane::AdPlacement::DefaultInterstitial))
                                 : "",
                           HalcynController::GetConfigValue(HalcynController::keyINT_StartLevel, 0),
                           HalcynController::GetConfigValue(HalcynController::keyINT_BallFallStartLevel, 0)),
               Coloured(green, 0.8f));
    // Null when there is no current season. The button below is then neither drawn nor given a
    // row, and the rows after it move up by one and a half.
    const SeasonDetails* const season = SeasonDetails::CurrentSeasonDetails();
    if (season) {
        // One reading serves both spans, so they are measured from the same moment. The first
        // turns negative once the season has begun, the second once it is over.
        const DateTime now = Clock::UtcNow();
        const float height = 1.5f;
        if (Gui::Button({right, next(height), u, height * b},
                        fmt::format("Season: {}\nStarts in: {}\nEnds in: {}",
                                    Engine::EnumName(SeasonDetails::CurrentSeasonStatus()),
                                    DebugTexts::PrintTimeSpan(season->dateStart.DateTime() - now),
                                    DebugTexts::PrintTimeSpan(season->dateEnd.DateTime() - now)),
                        Coloured(orange))) {
            SeasonDetails::DebugStepStatus();
        }
    }
    const bool joined = coins.Season_UserJoined();
    if (Gui::Button({right, next(), u, b}, fmt::format("S User: {}", joined ? "Joined" : "Not Joined"),
                    Coloured(orange))) {
        // Joins the current season whatever its status.
        const auto current = season ? std::optional(season->seasonID) : std::nullopt;
        // Without a season the call is given an empty value. Only a result that holds a season is
        // set and saved; otherwise the press changes nothing.
        if (const auto set = DebugTexts::SeasonAfterUserPress(joined, current)) {
            coins.Season_DebugSetSeason(*set);
            coins.Save(false);
        }
    }
    // The two buttons share this lower row, six tenths of the width and four tenths, and both
    // repeat the height of 0.7 given to next().
    const float seasonRow = next(0.7f);
    if (Gui::Button({right, seasonRow, 0.6f * u, 0.7f * b}, fmt::format("S Items: {}", coins.Season_GetCollectItems()),
                    Coloured(orange, 0.8f))) {
        coins.Season_DebugSetCollectItems(DebugTexts::NextSeasonItems(coins.Season_GetCollectItems()));
        coins.Save(false);
    }
    if (Gui::Button({right + 0.6f * u, seasonRow, 0.4f * u, 0.7f * b},
                    fmt::format("S Milestone: {}", coins.Season_GetCompletedMilestones()), Coloured(orange, 0.8f))) {
        coins.Season_DebugSetCompletedMilestones(
            DebugTexts::NextSeasonMilestones(coins.Season_GetCompletedMilestones()));
        coins.Save(false);
    }

    // The left-hand column, about the middle.
    float left = screen.y * 0.4f;
    // Here left is the height down the screen, not a horizontal position; the column itself starts
    // at x = 0.
    if (Gui::Button({0, left, 0.7f * u, b}, "TESTS", Coloured(Color::white))) OpenTestsMenu();
    // The column moves on by the same step whether or not a button is drawn, so the others keep
    // their places when one disappears. With a screen 1000 high and b at 50, the four places are
    // 400, 460, 520 and 580.
    left += 1.2f * b;
    if (coins.GetCloverLeaves() <= fullClover - 1) {
        // Adds leaves one at a time until the count reaches four, so it relies on each
        // AddCloverLeaf raising the count. From two leaves it runs twice, and the economy is saved
        // once, after the loop.
        if (Gui::Button({0, left, 0.7f * u, b}, "FULL CLOVER", Coloured(magenta))) {
            while (coins.GetCloverLeaves() < fullClover) coins.AddCloverLeaf();
            coins.Save(false);
        }
    }
    left += 1.2f * b;
    // A one-way switch: the press raises the flag that hides this button, and nothing on this page
    // lowers it again.
    if (!showPractice && Gui::Button({0, left, 0.7f * u, b}, "PRACTICE", Coloured(yellow))) {
        showPractice = true;
        reloadStateMenu = true;
    }
    left += 1.2f * b;
    // The next super bonus level, from home, as the pick of a game mode would start it. The game deals that mode only
    // now and then among its cards, so this is the door by which the scripts and a tester reach it at will.
    if (stateMachine && stateMachine->CurrentStateIs<StateMenu>() &&
        Gui::Button({0, left, 0.7f * u, b}, "SUPER BONUS", Coloured(orange))) {
        StartSuperBonus();
    }
    DrawLevelLabel(b);
}

// Draws nothing without a hub or a current level. The size comes from the screen alone: on one
// 1000 pixels high, 20 for a plain level and 14 for a composite one, whose label joins several
// names and needs the room.
void DebugControls::DrawLevelLabel(float /*buttonHeight*/) {
    if (!shared || !shared->currentLevel) return;
    const Vector2 screen = Screen::Size();
    const bool composite = dynamic_cast<const CompositeLevel*>(shared->currentLevel.Get()) != nullptr;
    GUIHardLabel({screen.x / 2, levelLabelTop * screen.y, screen.x / 2, levelLabelHeight * screen.y},
                 LevelLabel(*shared->currentLevel),
                 {.fontSize = std::floor(screen.y * 0.02f) * (composite ? 0.7f : 1.0f), .align = Vector2(0.5f, 0.5f)});
}

// The menu is toggled before the hub is looked at, so that happens even when there is no UI to
// carry on with. The state is not changed here but in the callback given to the transition screen.
void DebugControls::StartSuperBonus() {
    ToggleShown();
    if (!shared || !shared->ui) return;
    constexpr float fade = 0.5f;
    shared->ui->ShowTransitionScreen(fade,
                                     {*this,
                                      [this] {
                                          if (stateMachine) stateMachine->ChangeState<StateGameSBL>();
                                      }},
                                     false);
}

// The wait counts from the latest call: called with 2 and again one second later with 2, it
// reloads once, three seconds after the first call.
void DebugControls::ReloadStateMenuDelayed(float delay) {
    StopReloadStateMenuDelayed();
    reloadStateMenuDelayed = DelayedCall(*this, delay, [this] { ReloadStateMenu(); });
}

// May be called when nothing is waiting, since only an active tween is killed.
void DebugControls::StopReloadStateMenuDelayed() {
    if (reloadStateMenuDelayed.IsActive()) reloadStateMenuDelayed.Kill();
}

// After the first two ads the loop is driven by the result events: each result shows what it can,
// and the results of those ads call the handlers again.
void DebugControls::StartAdLoopTest() {
    // The exchange returns the old value, so only the first call passes. A second would add both
    // handlers again, and every result would then be answered twice.
    if (std::exchange(adLoopTestStarted, true)) return;
    using Telvane::AdPlacement;
    Telvane::AdController& ads = Telvane::AdController::Instance();
    const auto log = [](std::string_view step) {
        Log::Info("AD_CONTROLLER:DebugControls:{} [{:.2f}]", step, Time::RealtimeSinceStartup());
    };
    // The same flag goes to the check and to the show, so both judge by the same rule. Pacing is
    // ignored for the opening ad only; the handlers pass false.
    const auto showInterstitial = [&ads, log](bool ignorePacing) {
        if (!ads.CanShowInterstitial(AdPlacement::DefaultInterstitial, ignorePacing))
            return log("no interstitial to show");
        log("show interstitial");
        ads.ShowInterstitial(AdPlacement::DefaultInterstitial, ignorePacing);
    };
    const auto showRewarded = [&ads, log] {
        if (!ads.CanShowRewarded(AdPlacement::DefaultRewardedVideo)) return log("no rewarded video to show");
        log("show rewarded video");
        ads.ShowRewarded(AdPlacement::DefaultRewardedVideo);
    };
    log("ad loop test started");
    showInterstitial(true);
    showRewarded();
    // Captures by value because the handler runs after this method's locals are gone. The copied
    // lambdas still refer to the one AdController.
    ads.RewardedResultEvent.Add(*this, [=](const Telvane::AdViewInfo& info) {
        log(fmt::format("rewarded result {}", EnumName(info.result)));
        // Ends this turn. Going on after a failure could ask for ads that fail at once, over and
        // over.
        if (info.result == Telvane::AdResult::Failed) return;
        showInterstitial(false);
        showRewarded();
    });
    // The mirror of the handler above: the kind that has just ended is tried second, so the two
    // kinds alternate while both are available.
    ads.InterstitialResultEvent.Add(*this, [=](const Telvane::AdViewInfo& info) {
        log(fmt::format("interstitial result {}", EnumName(info.result)));
        if (info.result == Telvane::AdResult::Failed) return;
        showRewarded();
        showInterstitial(false);
    });
}

// Returns the stored string itself and not a copy: LogConsole writes through it, and
// DrawConsoleText shows the result.
std::string& DebugControls::ConsoleText() {
    struct Console {
        std::string text =
            "Console Text Console Text Console Text Console Text\n"
            "Console Text Console Text Console Text Console Text";
    };
    return PerRun<Console>().text;
}

// The new text is put together in full before it replaces the old. "ready" logged at 12.5 adds the
// line "[12.50] ready" at the end.
void DebugControls::LogConsole(std::string_view text) {
    ConsoleText() = fmt::format("{}\n[{:.2f}] {}", ConsoleText(), Time::Now(), text);
}

void DebugControls::DrawConsoleText() {
    const Vector2 screen = Screen::Size();
    GUIHardLabel({0.002f * screen.x, 0, 0.95f * screen.x, 0.5f * screen.y}, ConsoleText(),
                 {.align = Vector2(0.0f, 1.0f)}, green, Color::black);
}

// Fills rows one to four from the top; the session block starts at row four, so the two can be
// shown together.
void DebugControls::DrawSocialData() {
    const Vector2 screen = Screen::Size();
    Gui::Label(
        {0, standardButtonHeight, screen.x, 3 * standardButtonHeight},
        fmt::format("Social autenticated:{}\n id:{}\n name:{}", SocialManager::IsAuthenticated() ? "True" : "False",
                    SocialManager::GetUserId(), SocialManager::GetUserName()),
        Coloured(green));
}

// Draws nothing while there is no session manager.
void DebugControls::DrawSessionManager() {
    const Ref<Telvane::SessionManager> sessions = Telvane::SessionManager::Instance();
    if (!sessions) return;
    const Vector2 screen = Screen::Size();
    Gui::Label({0, 4 * standardButtonHeight, screen.x, 4 * standardButtonHeight},
               fmt::format("Session Status\nCurrent: {}\nPrevious: {}\nBackground: {}",
                           EnumName(sessions->CurrentSessionStatus()), EnumName(sessions->PreviousSessionStatus()),
                           EnumName(sessions->BackgroundSessionStatus())),
               Coloured(green));
}

}  // namespace Vessa
