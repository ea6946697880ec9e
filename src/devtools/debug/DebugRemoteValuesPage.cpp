// The debug menu's page of remote values: each press stores the next of a value's test entries as an override, which
// the publisher's controller then answers in place of the remote value. Overrides are never deleted.

#include <variant>

#include "devtools/debug/DebugControls.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "flow/hub/SharedData.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"
#include "services/ads/AdController.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr Color magenta = Color::Hex(0xFF00FF);
constexpr Color green = Color::Hex(0x00FF00);
constexpr Color cyan = Color::Hex(0x00FFFF);

// Says what a press does beyond storing the override, and also how the row looks. AdPacing hands
// the ad controller the level again, LevelProgression asks for the home state to be reloaded, and
// RoadTrip is only logged.
enum class Effect { AdPacing, RoadTrip, LevelProgression };

/// A value that the page steps through. "dkhfpwo" and "ajkld" are meant to be unreadable, to try the game on them.
struct SteppedValue {
    std::string_view key;
    // Must hold the same kind as fallback, text with text and numbers with numbers: CurrentText
    // reads the value by the fallback's type, while a press steps it by the type of this list.
    std::variant<std::vector<std::string_view>, std::vector<int>> steps;
    std::variant<std::string_view, int> fallback;
    Effect effect;
};

// Built on the first call and kept, as the page asks for it several times in each drawing. The
// order counts: an entry's index picks its place from rows in DrawHLMenu, so a new entry needs a
// new row there.
const std::vector<SteppedValue>& Values() {
    static const std::vector<SteppedValue> values{
        {HalcynController::keyINT_DelaySeconds, std::vector<std::string_view>{"0:0", "dkhfpwo", "0:60", "0:60,5:120"},
         HalcynController::keyDefaultINT_DelaySeconds, Effect::AdPacing},
        {HalcynController::keyINT_IntervalSeconds,
         std::vector<std::string_view>{"0:25", "0:20", "ajkld", "0:10", "0:10,5:30"},
         HalcynController::keyDefaultINT_IntervalSeconds, Effect::AdPacing},
        {HalcynController::keyINT_StartLevel, std::vector<int>{0, 4, 10}, HalcynController::keyDefaultINT_StartLevel,
         Effect::AdPacing},
        {HalcynController::keyINT_BallFallStartLevel, std::vector<int>{-1, 0, 10},
         HalcynController::keyDefaultINT_BallFallStartLevel, Effect::AdPacing},
        {HalcynController::keyWeekendEvent, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         HalcynController::keyDefaultWeekendEvent, Effect::RoadTrip},
        {HalcynController::abDailyTrialsRetest, std::vector<int>{0, 1, 2, 3, 4, 5},
         HalcynController::abDefaultDailyTrialsRetest, Effect::LevelProgression},
    };
    return values;
}

// The index is the variant's number, so the order must not change; the six texts match the steps 0
// to 5 of the daily trials test.
constexpr std::array variantTexts{
    "Variant 0 (DEFAULT): no change",
    "Variant 1 (DEFAULT): no change",
    "Variant 2: AA",
    "Variant 3: New Levels (85 - 140)",
    "Variant 4: Daily Trials Fixed",
    "Variant 5: Daily Trials Fixed and New Levels (85 - 140)",
};

// The type of the fallback decides whether the value is read as text or as a number; a number is
// turned into text for the label.
std::string CurrentText(const SteppedValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value.fallback)) {
        return HalcynController::GetConfigValue(value.key, *text);
    }
    return std::to_string(HalcynController::GetConfigValue(value.key, std::get<int>(value.fallback)));
}

/// Stores the entry after the current one; false when the current one is none of them.
template <class T>
bool StepTo(const SteppedValue& value, const std::vector<T>& steps, const T& current, std::string& stored) {
    // The entries of a list must be distinct, because the first match counts. With 0, 4, 0, 10 the
    // presses would swing between 0 and 4 and never reach 10.
    const auto found = std::ranges::find(steps, current);
    if (found == steps.end()) return false;
    // The last entry wraps to the first: with 0, 4 and 10, a current 4 stores 10 and a current 10
    // stores 0.
    const T next = std::next(found) == steps.end() ? steps.front() : *std::next(found);
    HalcynController::DebugSetConfigValue(value.key, next);
    stored = fmt::format("{}", next);
    return true;
}

}  // namespace

void DebugControls::DrawHLMenu() {
    const Vector2 screen = Screen::Size();
    const float b = standardButtonHeight;
    const float base = std::floor(screen.y * 0.02f);
    // The same flag that "Remote Values" on the main page flips, so a press here turns it off
    // again.
    if (Gui::Button({b / 2, b / 2, 2 * b, b}, "BACK", {.color = magenta})) showHLMenu = !showHLMenu;

    // In button heights from the top, one for each entry of Values() and in the same order.
    const std::array rows{3.0f, 4.0f, 5.0f, 6.0f, 8.0f, 16.0f};
    for (std::size_t i = 0; i < Values().size(); ++i) {
        const SteppedValue& value = Values()[i];
        const std::string current = CurrentText(value);
        // The mark tells whether the store holds a key made of "debug" and the value's own key, so
        // it is looked up anew in each drawing.
        const std::string prefix = UserPrefs::HasKey("debug" + std::string(value.key)) ? "(D) " : "(L) ";
        std::string label = prefix + fmt::format("{}: {}", value.key, current);
        Gui::Style style{.fontSize = base * 0.666f, .color = Color::white};
        float height = b;
        if (value.effect == Effect::RoadTrip) style = {.fontSize = base, .color = green};
        if (value.effect == Effect::LevelProgression) {
            const int variant = HalcynController::GetConfigValue(value.key, 0);
            // Guards the index into variantTexts: 5 is the last that has a text, and 6 or -1 is
            // shown as unknown.
            const bool known = variant >= 0 && variant < static_cast<int>(variantTexts.size());
            label = prefix + fmt::format("A/B test: {}\n{}", value.key,
                                         known ? variantTexts[static_cast<std::size_t>(variant)]
                                               : fmt::format("Variant {}: unknown", variant));
            style = {.fontSize = base * 0.8f, .color = cyan};
            height = 2 * b;
        }
        // The row is drawn by this call in any case; what follows runs only for the row that was
        // pressed.
        if (!Gui::Button({0, rows[i] * b, screen.x, height}, label, style)) continue;

        std::string stored;
        const bool stepped = std::visit(
            [&](const auto& steps) {
                using Step = typename std::decay_t<decltype(steps)>::value_type;
                // StepTo needs the current value in the type of its list, so the branch is chosen
                // at compile time. Numbers are read again as numbers; text is a view of current,
                // which outlives the call.
                if constexpr (std::is_same_v<Step, int>) {
                    return StepTo(value, steps, HalcynController::GetConfigValue(value.key, 0), stored);
                } else {
                    return StepTo(value, steps, std::string_view(current), stored);
                }
            },
            value.steps);
        // When nothing was stored, the log and the effects are skipped as well.
        if (!stepped) continue;
        if (value.effect == Effect::AdPacing) {
            Log::Info("HL config value changed: {} = {}", value.key, stored);
            // Has to follow StepTo, so that the new value is already stored when the controller is
            // given the level. Needs economy to be set.
            Telvane::AdController::Instance().SetCurrentLevel(economy->GetLastUnlockedLevel());
        } else {
            Log::Info("ab test segment changed: AB {} = {}", value.key, stored);
            if (value.effect == Effect::LevelProgression) reloadStateMenu = true;
        }
    }
}

}  // namespace Vessa
