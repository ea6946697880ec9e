#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The toy that picks the reward's multiplier on a bonus level's finish: the player's ball hops to and fro along an
/// arc above a row of five boxes, and the box under it lights up. On the claim it jumps up and drops into that box.
class MiniGameBonusBoxes final : public UIItem {
public:
    static constexpr int boxCount = 5;
    static constexpr float swingSeconds = 0.666f;  // from one end to the other

    /// The box under the ball at swing position `value` (-1..1); box 0 lies at the +1 end.
    [[nodiscard]] static int BoxIndexAt(float value);

    void Describe(Engine::Fields& fields) override;
    using UIItem::Hide;
    using UIItem::Show;
    /// Starts the swing from its -1 end.
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// The drop into the box under the ball, whose multiplier then holds.
    void Stop();

    [[nodiscard]] int Multiplier() const { return multiplier; }
    void SetHorizontalMoveValue(float value);

private:
    void StopAni();
    void Highlight(int index);

    std::vector<Engine::Ref<Engine::Image>> boxes;
    std::vector<int> multipliers;
    Engine::Ref<Engine::RectTransform> ball;
    float angle = 36.0f;        // degrees of the swing on each side
    float circRadius = 500.0f;  // units of the canvas: how far the ball swings out, over the sine of its angle
    float ballY = 0.0f;         // the hops' lowest points
    float ballDrop = 70.0f;     // height of a hop

    Engine::Tween ani;
    float currValue = -1.0f;
    int multiplier = 2;
    int highlighted = -1;
};

}  // namespace Vessa
