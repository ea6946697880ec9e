/*
 * Shows the level number on one of three badge looks and sweeps a streak of light across it.
 * SetDetails picks the look and fits the mask to it, while OnSelected decides about the rays from
 * the badge set last, so it has to follow SetDetails to take a new type into account. The sweep
 * also triggers the base class's icon animation partway through.
 */
#include "flow/home/LevelIcon.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "ui/effects/AnimatedIcon.h"

namespace Vessa {

REGISTER_COMPONENT(LevelIcon);

namespace {
constexpr float sweepSeconds = 1.4f;
// With the InQuad curve the streak is near the middle by then: (1.0 / 1.4)² is about 0.51, which
// puts it at x = -120 + 240 * 0.51, or roughly 2.
constexpr float iconPlaysAt = 1.0f;  // s into the sweep
}  // namespace

void LevelIcon::Describe(Engine::Fields& fields) {
    HomeTabBarIcon::Describe(fields);
    fields("iconImage", iconImage)("iconImageHard", iconImageHard)("iconImageBonus", iconImageBonus);
    fields("iconMask", iconMask)("iconMaskSprite", iconMaskSprite)("iconMaskSpriteHard", iconMaskSpriteHard);
    fields("iconMaskSpriteBonus", iconMaskSpriteBonus)("iconLabel", iconLabel)("iconBonusRays", iconBonusRays);
    fields("shine", shine);
}

void LevelIcon::SetDetails(int level, BadgeType badgeType) {
    badge = badgeType;
    iconLabel->text = std::to_string(level);
    iconImage->Object().SetActive(badge == BadgeType::Normal);
    iconImageHard->Object().SetActive(badge == BadgeType::Hard);
    iconImageBonus->Object().SetActive(badge == BadgeType::Bonus);
    if (!iconMask) return;
    const auto& [look, sprite] = badge == BadgeType::Hard    ? std::pair{iconImageHard, iconMaskSpriteHard}
                                 : badge == BadgeType::Bonus ? std::pair{iconImageBonus, iconMaskSpriteBonus}
                                                             : std::pair{iconImage, iconMaskSprite};
    // The mask takes the sprite, position and size of the visible look, as the three looks may
    // differ in shape and place.
    iconMask->sprite = sprite;
    Engine::RectTransform& mask = iconMask->GetRectTransform();
    mask.SetAnchoredPosition(look->GetRectTransform().AnchoredPosition());
    mask.SetSize(look->GetRectTransform().Size());
}

void LevelIcon::OnSelected(bool state) {
    if (!iconBonusRays) return;
    iconBonusRays->Object().SetActive(state && badge == BadgeType::Bonus);
}

void LevelIcon::StartIconAnimation() {
    // Kills a sweep still under way and puts the streak back at its start, so a restart never
    // overlaps the old one.
    StopIconAnimation();
    if (!shine) return;
    shine->SetAnchoredX(shineStartX);
    aniSequence =
        Engine::Tween(*this).AnchorX(shine, shineEndX, sweepSeconds, Engine::Ease::InQuad).At(iconPlaysAt).Call([this] {
            // The base class is named on purpose: a plain call would reach this override again and
            // restart the sweep.
            HomeTabBarIcon::StartIconAnimation();
        });
}

void LevelIcon::StopIconAnimation() {
    if (!shine) return;
    aniSequence.Kill();
    shine->SetAnchoredX(shineStartX);
    HomeTabBarIcon::StopIconAnimation();
}

void LevelIcon::SetLocked(bool locked) {
    HomeTabBarIcon::SetLocked(locked);
    // Hides the streak's parent and not just the streak, so shine must sit under another object.
    if (shine) shine->GetTransform().Parent()->Object().SetActive(!locked);
}

}  // namespace Vessa
