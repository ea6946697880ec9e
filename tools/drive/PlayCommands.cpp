// The commands that play as a player would without aiming: the Play button, and a monkey at the screen.

#include "Commands.h"
#include "Interface.h"
#include "PreparedSave.h"
#include "RunningGame.h"
#include "SeasonStatus.h"
#include "Status.h"
#include "WorldsCollection.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "flow/hub/SharedData.h"
#include "flow/modes/ProModes.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using namespace Engine;

/// The missions' window that home opens by itself for a finished set: a player collects it and closes it.
bool TapThroughMissions(Driver& driver) {
    if (Interface::FindVisible({"ScreenMissions", false}).empty()) return false;
    for (const std::string_view name : {"ScreenMissions/Collect", "ScreenMissions/Window/Close"}) {
        if (const auto point = Interface::FindTapPoint({std::string(name), false})) {
            driver.Tap(*point);
            return true;
        }
    }
    return false;
}

/// The rating request that home makes on the way back from a run: a player who does not want to rate closes it.
bool TapPastRatingRequest(Driver& driver) {
    const auto close = Interface::FindTapPoint({"ScreenRateUs/Close", false});
    if (close) driver.Tap(*close);
    return close.has_value();
}

void Play(Driver& driver, Arguments& arguments) {
    constexpr std::string_view runState = "StateGame";
    const Interface::Query button{"Play", false};
    const float patience = arguments.NumberOr(Driver::usualPatience);
    // Home may still be coming in, behind the splash, a transition, the missions' window, the rating request or the
    // worlds collection.
    std::optional<Vector2> point;
    try {
        // Packs brought home open first, as a player would have them.
        driver.WaitUntil(
            [&] {
                if (TapThroughMissions(driver) || TapPastSeason(driver) || TapPastRatingRequest(driver)) return false;
                // The cards' tab, which home reopens after a mode played from it, is left by the tab bar: its own
                // Play starts a mode.
                if (!Interface::FindVisible({"ScreenPickGame", false}).empty() ||
                    !Interface::FindVisible({"ScreenGameModesHome", false}).empty()) {
                    if (const auto home = Interface::FindTapPoint({"HomeTabBar/Home", false})) driver.Tap(*home);
                    return false;
                }
                if ((point = Interface::FindTapPoint(button))) return true;
                // The races tab, which a tournament race returns to, lies over home: the player goes to home's tab.
                if (!Interface::FindVisible({"ScreenStartRacesLeaderboard", false}).empty()) {
                    if (const auto home = Interface::FindTapPoint({"HomeTabBar/Home", false})) driver.Tap(*home);
                    return false;
                }
                TapPastWorldsCollection(driver);
                return false;
            },
            patience, "Play");
    } catch (const Failure&) {
        throw Failure(fmt::format("can't tap Play: {}", Interface::WhyNotTappable(button)));
    }
    // A mode that a script plays starts from home as its card will start it, in place of the campaign's level.
    if (const std::string& mode = PreparedSave::ModeToPlay(); !mode.empty()) {
        if (!Vessa::ProModes::Start(*Machine(), mode)) throw Failure(fmt::format("there is no mode {}", mode));
        driver.WaitUntil([&] { return StateName() == mode; }, patience, mode);
        return;
    }
    driver.Tap(*point);
    driver.WaitUntil([&] { return StateName() == runState; }, patience, runState);
}

/// Random taps, drags and trips to the background, for so many seconds of the game's time.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), random(Seed()) {}

    void Run(float seconds) {
        for (int frames = Math::RoundToInt(seconds * Time::stepsPerSecond); frames > 0;) {
            const int before = Time::FrameCount();
            Act();
            frames -= Time::FrameCount() - before;
        }
    }

private:
    static constexpr float tapShare = 0.6f;
    static constexpr float dragShare = 0.25f;
    static constexpr float backgroundShare = 0.04f;

    /// Its own generator, so that it leaves the game's draws as they were.
    static std::int64_t Seed() {
        RandomGenerator copy = Random::Shared();
        return copy.Next();
    }

    void Act() {
        const float roll = random.Value();
        if (roll < tapShare) {
            driver.Tap(TapPoint());
        } else if (roll < tapShare + dragShare) {
            driver.Drag(AnyPoint(), AnyPoint(), random.Range(0.1f, 0.6f));
        } else if (roll < tapShare + dragShare + backgroundShare) {
            Input::Feed::CancelFingers();
            Application::SetInBackground(true);
            driver.Wait(random.Range(0.2f, 2.0f));
            Application::SetInBackground(false);
            driver.Step();
        } else {
            driver.Wait(random.Range(0.1f, 0.8f));
        }
    }

    /// Half the taps land on something that reacts, the others anywhere.
    Vector2 TapPoint() {
        const auto tappable = Interface::Tappable();
        if (tappable.empty() || random.Value() < 0.5f) return AnyPoint();
        return Interface::MiddleOf(
            *tappable[static_cast<std::size_t>(random.Range(0, static_cast<int>(tappable.size())))]);
    }

    Vector2 AnyPoint() { return Vector2(random.Value(), random.Value()) * Vector2(Screen::Size()); }

    Driver& driver;
    RandomGenerator random;
};

/// Null until loading has made it.
template <auto getter>
Json FromSound() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->soundController ? Json(std::invoke(getter, *shared->soundController)) : Json();
}

Json PlayerName() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->economy ? Json(shared->economy->GetPlayerName()) : Json();
}

const bool addedFields = AddStatusFields({
    {"music", FromSound<&Vessa::SoundController::MusicVolume>},
    {"sound", FromSound<&Vessa::SoundController::SoundVolume>},
    {"name", PlayerName},
});

const bool added = AddCommands({
    {"play", Play},
    {"monkey", [](Driver& driver, Arguments& arguments) { Monkey(driver).Run(arguments.Number()); }},
});

}  // namespace
}  // namespace Drive
