/*
 * Turns the stored samples into three series of equal length and draws them as dots in one band.
 * Plot works them out afresh at each draw, so a change of the curve or of the window shows at
 * once, while new samples come in only through Load. The three share one vertical scale, which
 * OnGui takes from their values.
 */
#include "devtools/sound/VariationHistoryTest.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Format.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(VariationHistoryTest);

void VariationHistoryTest::Describe(Engine::Fields& fields) {
    fields("accelerationToVolume", accelerationToVolume)("numberOfFramesInHistory", numberOfFramesInHistory);
    fields("variationHistorySum", variationHistorySum);
}

void VariationHistoryTest::DescribeActions(std::vector<Action>& actions) {
    actions.push_back({"Load", [this] { Load(); }});
}

void VariationHistoryTest::Load() {
    soundTestData = PersistendSoundSampleSaver::LoadSoundTestData();
}

// One pass with a sliding window. With a window of 3, magnitudes 1, 2, 3, 4 have the averages 1,
// 1.5, 2 and 3: the first ones divide by the samples so far, and the fourth drops the 1 again.
VariationHistoryTest::Series VariationHistoryTest::Plot() const {
    Series series;
    std::deque<float> history;
    // At least 1, so that the window is never empty when the sum is divided by its size.
    const std::size_t kept = static_cast<std::size_t>(std::max(1, numberOfFramesInHistory));
    float sum = 0;
    for (const float sample : soundTestData.accelerationSamplesList) {
        const float magnitude = std::abs(sample);
        history.push_back(magnitude);
        sum += magnitude;
        if (history.size() > kept) {
            sum -= history.front();
            history.pop_front();
        }
        series.magnitudes.push_back(magnitude * 100);
        series.averages.push_back(sum / static_cast<float>(history.size()) * 100);
        series.volumes.push_back(accelerationToVolume.Evaluate(magnitude) * 100);
    }
    return series;
}

void VariationHistoryTest::OnGui() {
    using namespace Engine;
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(screen.y / 45);
    const float line = screen.y / 32;
    const Rect panel{screen.x * 0.04f, screen.y * 0.04f, screen.x * 0.92f, screen.y * 0.3f};
    Gui::Box(panel, {}, {.background = Color::Hex(0x101830, 0.8f)});
    const Series series = Plot();
    const std::size_t count = series.magnitudes.size();
    const float inset = screen.x * 0.02f;
    Gui::Label({panel.x + inset, panel.y, panel.width - 2 * inset, line},
               count ? fmt::format("{} samples, times 100", count) : std::string("No samples stored"));
    // The scale below indexes the sorted list and takes the largest element, and both need at
    // least one sample.
    if (!count) return;
    const Color magnitudeColor = Color::Hex(0x8FD0FF), averageColor = Color::Hex(0xFFD24A),
                volumeColor = Color::Hex(0x7CE08A);
    const float third = (panel.width - 2 * inset) / 3;
    Gui::Label({panel.x + inset, panel.y + line, third, line}, "acceleration", {.color = magnitudeColor});
    Gui::Label({panel.x + inset + third, panel.y + line, third, line},
               fmt::format("average of {}", std::max(1, numberOfFramesInHistory)), {.color = averageColor});
    Gui::Label({panel.x + inset + 2 * third, panel.y + line, third, line}, "volume", {.color = volumeColor});

    const Rect band{panel.x + inset, panel.y + 2.4f * line, panel.width - 2 * inset, panel.height - 2.9f * line};
    // A lone jolt, such as the push at the start, would flatten the rest: the scale stops at the 95th percentile.
    std::vector<float> sorted = series.magnitudes;
    std::ranges::sort(sorted);
    // With 200 samples this is entry 190 of the sorted list. The least value of 1 keeps the
    // division by top valid when all samples are 0.
    float top = std::max(1.0f, sorted[sorted.size() * 95 / 100]);
    // Averages and volumes stretch the scale until they fit, so only magnitudes can be cut off at
    // the upper edge.
    for (const auto* values : {&series.averages, &series.volumes})
        top = std::max(top, *std::ranges::max_element(*values));
    const float dot = std::max(2.0f, screen.y * 0.004f);
    // Thins the dots to about one for each dot's width: a band 900 wide with dots of 4 has 225
    // places, so 1500 samples are drawn in steps of 6.
    const std::size_t step =
        std::max<std::size_t>(1, count / static_cast<std::size_t>(std::max(1.0f, band.width / dot)));
    const auto draw = [&](const std::vector<float>& values, Color color) {
        for (std::size_t i = 0; i < count; i += step) {
            const float x =
                band.x + band.width * static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(1, count - 1));
            // Screen y grows downwards, so 0 lies at the band's foot and top at its upper edge.
            const float y = band.y + band.height * (1 - std::clamp(values[i] / top, 0.0f, 1.0f));
            Gui::Box({x - dot / 2, y - dot / 2, dot, dot}, {}, {.background = color});
        }
    };
    // The magnitudes come last and lie over the other two where dots meet.
    draw(series.volumes, volumeColor);
    draw(series.averages, averageColor);
    draw(series.magnitudes, magnitudeColor);
}
