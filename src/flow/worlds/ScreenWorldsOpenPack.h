#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class ScreenWorldsCollectionItem;
class UIButton;
class WorldsCard;
class WorldsCardsPackController;

/// A pack of world cards, opened over the collection: a first tap tears it, a second deals its cards into their
/// worlds, while a wildcard comes forward, splits into one for each locked world and flies into each. The
/// mediator builds the pack and cards and says where each lands.
class ScreenWorldsOpenPack final : public UIItem {
public:
    static constexpr float cardsFlightSeconds = 1.0f;
    static constexpr float wildcardForwardSeconds = 0.4f;
    static constexpr float wildcardsFlightStart = 0.8f;
    static constexpr float wildcardsPause = 0.8f;
    static constexpr float endPause = 0.4f;
    static constexpr float bgAlpha = 0.9f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onTap, Engine::Action<> onComplete);
    void SetDetails(Engine::Ref<WorldsCardsPackController> pack, std::vector<Engine::Ref<WorldsCard>> packCards,
                    std::vector<Vector3> cardTargets, std::vector<Vector3> wildcardTargets,
                    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> cardItems,
                    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> wildcardItems);
    void SetClaimActive(bool state);
    void OpenPack();
    void FlyCards();
    void StopAni() { cardsSequence.Kill(); }

    Engine::Action<> OnComplete;
    Engine::Action<> OnTap;
    Engine::Ref<Engine::Image> screenBg;
    Engine::Ref<Engine::Image> cardsPackRaysImage;
    Engine::Ref<UIButton> buttonTap;
    Engine::Ref<Engine::Text> buttonTapLabel;

private:
    void OnDisable() override;
    void ShowButtonOpen(float delay, std::string_view label);
    void CardsFlight(float v);
    void WildcardForward(float v);
    void SplitWildcard();
    void WildcardsFlight(float v);

    Engine::Ref<WorldsCardsPackController> cardsPack;
    std::vector<Engine::Ref<WorldsCard>> cards;
    std::vector<Vector3> cardsTargetsPos;
    std::vector<Vector3> wildcardTargetsPos;
    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> cardsTargetsItems;
    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> wildcardTargetsItems;
    std::vector<bool> cardsArrived;
    std::vector<bool> wildcardsArrived;
    std::vector<Vector3> cardsPosFrom;
    std::vector<Vector3> cardsScaleFrom;
    std::vector<Quaternion> cardsRotFrom;
    Engine::Ref<WorldsCard> originalWildcard;
    Engine::Tween cardsSequence;
    Engine::Tween packAni;
    Engine::Tween raysAni;
    Engine::Tween buttonAni;
};

}  // namespace Vessa
