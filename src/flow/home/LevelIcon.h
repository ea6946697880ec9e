#pragma once

#include "engine/animation/Tween.h"
#include "flow/home/HomeTabBarIcon.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

/// The badge with the player's level, on the Play tab and on the screens of a run: normal, bonus or hard.
class LevelIcon final : public HomeTabBarIcon {
public:
    enum class BadgeType { Normal, Bonus, Hard };

    void Describe(Engine::Fields& fields) override;

    void SetDetails(int level, BadgeType badgeType);
    /// The rays behind a bonus badge show only while its tab is selected.
    void OnSelected(bool state);

    /// A streak of light sweeps across it.
    void StartIconAnimation() override;
    void StopIconAnimation() override;
    void SetLocked(bool locked) override;

    [[nodiscard]] BadgeType Badge() const { return badge; }

private:
    static constexpr float shineStartX = -120.0f;
    static constexpr float shineEndX = 120.0f;

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> iconImageHard;
    Engine::Ref<Engine::Image> iconImageBonus;
    Engine::Ref<Engine::Image> iconMask;
    Engine::Asset<Engine::Sprite> iconMaskSprite;
    Engine::Asset<Engine::Sprite> iconMaskSpriteHard;
    Engine::Asset<Engine::Sprite> iconMaskSpriteBonus;
    Engine::Ref<Engine::Text> iconLabel;
    Engine::Ref<Engine::RectTransform> iconBonusRays;
    Engine::Ref<Engine::RectTransform> shine;
    BadgeType badge = BadgeType::Normal;
    Engine::Tween aniSequence;
};

}  // namespace Vessa
