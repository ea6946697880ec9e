#pragma once

#include <string_view>

#include "gameplay/ball/labels/SphereLabel.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The place of a ball in a race, over the ball.
class PlayerPositionSphereDisplay final : public SphereLabel {
public:
    void Describe(Engine::Fields& fields) override;

    /// "st", "nd", "rd" or "th".
    [[nodiscard]] std::string_view GetSufix() const;

    Engine::Ref<Engine::Text> positionLabel;
    Engine::Ref<Engine::Text> positionSufixLabel;
    /// Shown for first place only.
    Engine::Ref<Engine::Image> positionIcon;
    /// Tinted by the ball's view.
    Engine::Ref<Engine::Image> nameBg;
    /// 1 for first.
    int position = 1;

private:
    void Refresh() override;
};

}  // namespace Vessa
