#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Vessa {

/// The HUD's bar of how far along the course the ball has come, with the level's number on a badge before it. The
/// bar eases towards the value it is given.
class LevelProgressDisplay final : public UIItem {
public:
    enum class Badge { Normal, Bonus, Hard };

    static constexpr float rate = 4.0f;  // of the easing, per s

    void Describe(Engine::Fields& fields) override;

    void SetLabel(std::string_view label, Color color);
    void SetLevelDetails(int level, Badge badge);
    void ResetProgress();
    void SetProgress(float value) { progress = value; }
    [[nodiscard]] float ShownProgress() const;

private:
    void Update() override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> levelNumber;
    Engine::Ref<Engine::Image> levelBadge;
    Engine::Ref<Engine::Image> sliderBg;
    float progress = 0.0f;
};

}  // namespace Vessa
