// `proceed`: taps through what follows a level, the finish screen, mini-games and popups, as a player who takes every
// reward would, until home is idle: the menu is up and its Play button takes a tap.

#include <array>
#include <span>

#include "Commands.h"
#include "Interface.h"
#include "RunningGame.h"
#include "SeasonStatus.h"
#include "engine/core/Time.h"

namespace Drive {
namespace {

/// In the order a player would choose them: a reward before a refusal, a refusal before a close.
constexpr std::array buttonsToTap{"Claim", "Drop", "Collect", "Continue", "Spin", "Open", "OK", "Close"};
constexpr int lockersCount = 12;
constexpr float patience = 60.0f;  // s
constexpr float settleSeconds = 0.5f;
constexpr std::string_view homeState = "StateMenu";
constexpr std::string_view homeTab = "HomeTabBar/Home";
/// The carousel of a stand of game-mode cards is left, not played, as by a player who wants to get on.
constexpr std::string_view leaveCarousel = "ScreenGameModesInGame/Exit";

bool IsHomeIdle() {
    // The cards' tab has a Play of its own, which starts a mode.
    return StateName() == homeState && Interface::FindTapPoint({"Play", false}).has_value() &&
           Interface::FindVisible({"ScreenPickGame", false}).empty() &&
           Interface::FindVisible({"ScreenGameModesHome", false}).empty();
}

void Proceed(Driver& driver, Arguments& arguments) {
    const float seconds = arguments.NumberOr(patience);
    const float start = Engine::Time::UnscaledNow();
    float idleSince = -1.0f;
    while (Engine::Time::UnscaledNow() - start < seconds) {
        // Home counts as idle once it has stayed so for a moment, and no popup has come up over it.
        if (IsHomeIdle()) {
            if (idleSince < 0.0f) idleSince = Engine::Time::UnscaledNow();
            if (Engine::Time::UnscaledNow() - idleSince >= settleSeconds) return;
            driver.Step();
            continue;
        }
        idleSince = -1.0f;
        // The season's windows before the rest, so that its details are closed rather than their claim taken.
        bool tapped = TapPastSeason(driver);
        if (const auto leave = Interface::FindTapPoint({std::string(leaveCarousel), false}); !tapped && leave) {
            driver.Tap(*leave);
            tapped = true;
        }
        for (const std::string_view name : tapped ? std::span<const char* const>{} : std::span{buttonsToTap}) {
            if (const auto point = Interface::FindTapPoint({std::string(name), false})) {
                driver.Tap(*point);
                tapped = true;
                break;
            }
        }
        // A locker is picked as a player would, the first that is still closed.
        for (int locker = 0; !tapped && locker < lockersCount; ++locker) {
            if (const auto point = Interface::FindTapPoint({fmt::format("Locker{}", locker), false})) {
                driver.Tap(*point);
                tapped = true;
            }
        }
        // A page of home's own, as the garage that a ball won in the lockers opens, is left by the tab bar.
        if (const auto home = Interface::FindTapPoint({std::string(homeTab), false}); !tapped && home) {
            driver.Tap(*home);
            tapped = true;
        }
        if (!tapped) driver.Step();
    }
    throw Failure(fmt::format("home was not idle after {} s, in {}", seconds, StateName()));
}

const bool addedCommands = AddCommands({{"proceed", Proceed}});

}  // namespace
}  // namespace Drive
