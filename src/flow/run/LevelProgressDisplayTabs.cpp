/*
 * Adds a level badge to the plain progress bar and tints the track to match it; the easing, the
 * label and the compact layout stay with the base class.
 */
#include "flow/run/LevelProgressDisplayTabs.h"

#include "engine/canvas/Image.h"
#include "foundation/math/ColorUtils.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProgressDisplayTabs);

void LevelProgressDisplayTabs::Describe(Engine::Fields& fields) {
    LevelProgressDisplay::Describe(fields);
    fields("sliderBg", sliderBg)("sliderFill", sliderFill)("levelIcon", levelIcon);
}

void LevelProgressDisplayTabs::SetLevelDetails(int level, LevelIcon::BadgeType badge) {
    // Indexed by the badge's numeric value, so the order must follow LevelIcon::BadgeType. A badge
    // beyond the table leaves the track's colour unchanged.
    static constexpr std::string_view trackColours[] = {"DCBDF8", "9FB2FF", "EE8A7F"};
    levelIcon->SetDetails(level, badge);
    levelIcon->OnSelected(false);
    const auto index = static_cast<std::size_t>(badge);
    if (sliderBg && index < std::size(trackColours))
        sliderBg->color = TelvaneX::ColorUtils::FromHex(trackColours[index]);
}

}  // namespace Vessa
