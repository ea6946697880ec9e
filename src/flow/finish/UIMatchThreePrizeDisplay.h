#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/canvas/Sprite.h"
#include "progress/economy/MatchThreeUserData.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// One prize row of the match-three screen: what three of its kind win, three places that fill as they come out of
/// the lockers, and a check that fills when the row is complete.
class UIMatchThreePrizeDisplay final : public UIItem {
public:
    static constexpr int places = 3;
    static constexpr float flySeconds = 0.5f;
    static constexpr float checkSeconds = 0.3f;

    void Describe(Engine::Fields& fields) override;

    void SetPrize(MatchThreeUserData::PrizeType prize, int amount, const Engine::Asset<Engine::Sprite>& ballSprite);
    [[nodiscard]] bool HasItem(int index) const;
    [[nodiscard]] bool CanAddItem() const;
    /// Fills a place at once.
    void SetItem(int index);
    /// Fills the first free place with an item that flies in from a point of the screen, after a delay.
    void AddItem(Vector2 from, float delay);
    void ClearItems();
    void SetCompleted(bool state, bool animated, float delay);
    void SetCompletedValue(float value);
    /// A point of the row, for the confetti.
    [[nodiscard]] Vector2 CanvasPoint() const;
    /// Where the ball prize stands in the row, which its 3D view covers.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> BallMarker() const;

private:
    void OnDisable() override;

    Engine::Ref<Engine::Image> prizePanel;
    Engine::Ref<Engine::Image> prizeBall;
    Engine::Ref<Engine::SceneObject> prizeCoins;
    Engine::Ref<Engine::SceneObject> prizeCoinsBig;
    Engine::Ref<Engine::SceneObject> prizeTickets;
    Engine::Ref<Engine::SceneObject> prizeRVTickets;
    Engine::Ref<Engine::Text> amountLabel;
    std::vector<Engine::Ref<Engine::Image>> itemsLocations;
    Engine::Ref<Engine::SceneObject> completedContainer;
    Engine::Ref<Engine::Image> completedCheck;
    std::array<bool, places> currentItems{};
    Engine::Tween aniCheck;
    Engine::Tween aniFly;
};

}  // namespace Vessa
