#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "progress/economy/GameMode.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Material;
class Renderer;
class Text;
}  // namespace Engine

namespace Vessa {

/// The ring of game-mode cards that a horizontal drag turns and that settles on a card. Its owner places it, shows and
/// hides it, switches drags on and off and reads the card it stopped on; it keeps its angle between openings and
/// knows no rule of the game. It draws itself with its own camera, over the game's view.
class PickGameCarousel final : public Engine::Component {
public:
    /// Where a card stands for its distance from the front, in cards.
    struct CardPose {
        float lateral = 0.0f;
        float depth = 0.0f;
        float scale = 0.0f;
        float brightness = 0.0f;
    };

    static constexpr float baseScale = 50.0f;
    static constexpr float openingSeconds = 0.4f;
    static constexpr float snapSeconds = 0.3f;

    void Describe(Engine::Fields& fields) override;

    void Show(bool instant);
    void Hide();
    void ShowBackground(bool active);
    void ShowBackground(bool active, Color color);
    void SetCanvasLocation(const Vector3& position, const Quaternion& rotation);
    void SetCardsContainerLocation(const Vector3& position, const Quaternion& rotation);
    /// Either may be empty. The carousel never clears them itself.
    void SetActions(Engine::Action<> onCardChanged, Engine::Action<> onDragStart);
    void SetActiveInput(bool state) { handleInput = state; }
    /// Turns to the first card of the mode; a mode without a card leaves the carousel where it is.
    void SetCurrentCard(GameMode mode, bool updateCarousel);
    /// None only when the carousel has no cards.
    [[nodiscard]] GameMode GetCurrentCard() const;

    [[nodiscard]] float Angle() const { return carouselAngle; }
    [[nodiscard]] bool IsDragging() const { return dragging; }
    /// Turning, opening or settling.
    [[nodiscard]] bool IsMoving() const;

    /// The pose of a card `cards` away from the front, on either side.
    static CardPose Layout(float cards);
    /// The card nearest the front at `angle`, on a ring of `count` cards `step` degrees apart.
    static int NearestCard(float angle, float step, int count);
    /// The card, not yet taken round the ring, that a release with the last drag step `inertia` (of the screen's
    /// width) settles on: the nearest for a small step, else further on in the way the drag was turning.
    static int SnapTarget(float angle, float step, float inertia);

    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Transform> cardsLabelsContainer;
    Engine::Ref<Engine::Transform> cardsHeadersContainer;
    Engine::Ref<Engine::Transform> cardsLabelsTopContainer;
    Engine::Ref<Engine::Transform> cardsContainer;
    std::vector<GameMode> cardsGameModes;

private:
    struct Card {
        Engine::Ref<Engine::Transform> transform;
        Engine::Ref<Engine::Renderer> renderer;
        Engine::Asset<Engine::Material> face;
        Engine::Ref<Engine::Text> label;
        Engine::Ref<Engine::Text> labelTop;
        Engine::Ref<Engine::CanvasGroup> header;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void SetUp();
    void SetCarouselAngle(float angle, bool updateCarousel);
    void UpdateCarousel();
    void SetCurrentCardDetailsAlpha(float alpha);
    void SetCurrentCardPop(float pop);
    void FadeDetails(float from, float to, float delay);
    void Pop(float from, float to, float delay);
    void Snap(float inertia);
    void OnTouchBegan(Vector2 position);
    [[nodiscard]] bool IsOverCurrentCard(Vector2 position) const;
    [[nodiscard]] float Step() const;
    [[nodiscard]] int CardCount() const { return static_cast<int>(cards.size()); }

    std::vector<Card> cards;
    float carouselAngle = 0.0f;  // degrees, 0..360
    int currentCardIndex = 0;
    float currentCardZOffset = 0.0f;
    float lastMovedOffset = 0.0f;
    int lastReportedIndex = -1;
    bool handleInput = true;
    bool dragging = false;
    bool isSetUp = false;
    float previousTouchX = 0.0f;
    Engine::Action<> OnCardChanged;
    Engine::Action<> OnDragStart;
    Engine::Tween opening;
    Engine::Tween detailsFade;
    Engine::Tween cardPop;
    Engine::Tween snap;
};

}  // namespace Vessa
