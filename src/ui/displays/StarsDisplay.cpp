/*
 * Spreads one number over a row of stars, each of which draws and animates itself.
 */
#include "ui/displays/StarsDisplay.h"

#include "ui/displays/Star.h"

REGISTER_COMPONENT(StarsDisplay);

void StarsDisplay::Describe(Engine::Fields& fields) {
    fields("starList", starList);
}

void StarsDisplay::ShowStars(int n) {
    for (int number = 1; number <= Count(); ++number) number <= n ? GetStar(number).Show(1.0f) : GetStar(number).Hide();
}

void StarsDisplay::SetNumberOfStars(float n) {
    // For 2.5 the shares are 1, 1, 0.5, then 0; a share of 0 is an empty fill, not a greyed star.
    for (int before = 0; before < Count(); ++before)
        GetStar(before + 1).Show(Math::Clamp01(n - static_cast<float>(before)));
}

void StarsDisplay::ShowAnimated(int from, int to, float duration, float interval) {
    ShowStars(from);
    for (int before = std::max(from, 0); before < std::min(to, Count()); ++before) {
        // From 1 to 3, star 2 pops at once and star 3 after one interval.
        GetStar(before + 1).ShowAnimated(duration, static_cast<float>(before - from) * interval);
    }
}

Star& StarsDisplay::GetStar(int starNumber) const {
    return *starList.at(static_cast<std::size_t>(starNumber - 1));
}
