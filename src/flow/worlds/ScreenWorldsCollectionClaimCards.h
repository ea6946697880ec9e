#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class ScreenWorldsCollectionItem;
class WorldsCard;

/// A wildcard's cards go into their world: the world's item comes forward, the wildcard drops into it, the cards
/// count up, and the item goes back to its place.
class ScreenWorldsCollectionClaimCards final : public UIItem {
public:
    static constexpr float durationSeconds = 2.5f;
    static constexpr float unlockPauseSeconds = 0.7f;

    void Describe(Engine::Fields& fields) override;
    void SetActions(Engine::Action<> onContinue) { OnContinue = std::move(onContinue); }
    void SetDetails(int cardsCount, int maxCardsCount, int addedCards,
                    const Engine::Ref<ScreenWorldsCollectionItem>& original, const Engine::Ref<WorldsCard>& card,
                    const Engine::Ref<Engine::Image>& background);
    void ShowAni();
    void StopAni() { sequence.Kill(); }

    Engine::Action<> OnContinue;
    Engine::Ref<Engine::Text> amountLabel;

private:
    void OnDisable() override;
    void Finish();

    Engine::Tween sequence;
    Engine::Ref<ScreenWorldsCollectionItem> originalItem;
    Engine::Ref<ScreenWorldsCollectionItem> clonedItem;
    Engine::Ref<WorldsCard> wildcard;
    Engine::Ref<Engine::Image> screenBg;
    int cards = 0;
    int maxCards = 0;
    int cardsAdded = 0;
    bool willUnlock = false;
    Vector3 itemStartPos;
    Vector3 itemStartScale{1.0f};
};

}  // namespace Vessa
