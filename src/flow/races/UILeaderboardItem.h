#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// One row of the tournament board: the place (a medal on the podium), the ball, the name and the stars.
class UILeaderboardItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// 1, 2 and 3 show their medal; any other place its number.
    void SetNumber(int value);
    void SetStars(int stars);

    [[nodiscard]] Engine::RectTransform& Rect();

    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Image> bgImageHighlight;
    /// A line round the background, which the star board draws on every row but the player's.
    Engine::Ref<Engine::Image> bgImageOutline;
    Engine::Ref<Engine::Image> numberBgImage;
    Engine::Ref<Engine::Text> numberLabel;
    Engine::Ref<Engine::Image> number1;
    Engine::Ref<Engine::Image> number2;
    Engine::Ref<Engine::Image> number3;
    Engine::Ref<Engine::Image> ballIcon;
    Engine::Ref<Engine::Text> nameLabel;
    Engine::Ref<Engine::Image> starsLabelBg;
    Engine::Ref<Engine::Image> starIcon;
    Engine::Ref<Engine::Text> starsLabel;

private:
    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace Vessa
