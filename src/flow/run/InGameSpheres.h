#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Vessa {

/// The HUD's row of spare balls: each slot shows a ball while a life fills it, and a faded one when it is empty.
/// A resting ball is a picture of the player's ball, drawn from its own parts; the ball's live view is on show only
/// while it flies between the row and the road, so that the row costs no extra ball views in every frame of a run.
class InGameSpheres final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Hide;
    void Hide(bool instant) override;

    /// Slots below `count` hold a ball; at once when `delay` is under a millisecond, else `delay` s later.
    void SetOccupiedSlots(int count, float delay);
    void SetBallsVisible(bool state);
    /// Each slot shows this picture of the player's ball; none keeps the template's.
    void SetBallPicture(const Engine::Asset<Engine::Sprite>& picture);
    [[nodiscard]] Engine::Asset<Engine::Sprite> BallPicture() const;
    [[nodiscard]] int SlotCount() const { return static_cast<int>(slots.size()); }
    [[nodiscard]] Vector3 SlotScreenPoint(int slot) const;
    [[nodiscard]] int OccupiedSlots() const { return occupied; }

private:
    void ApplySlots(int count);

    std::vector<Engine::Ref<Engine::Image>> slots;
    std::vector<Engine::Ref<Engine::Image>> slotsX;
    Engine::Tween tween;
    int occupied = 0;
};

}  // namespace Vessa
