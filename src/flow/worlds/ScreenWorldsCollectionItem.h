#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "progress/worlds/WorldName.h"
#include "ui/buttons/UIButton.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class WorldsCollectionImage;

/// One world on the collection screen: its picture and colours, its cards out of those it needs, a wildcard's
/// offer to claim, and whether it is the world that the levels wear. Tapping an unlocked world chooses it.
class ScreenWorldsCollectionItem final : public UIButton {
public:
    static constexpr float fillSeconds = 0.4f;
    static constexpr float lockBreakDelay = 0.1f;  // s after the cards are added

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(int index, Engine::Action<int> onSelect, Engine::Action<int> onClaim);
    void SetWorld(WorldName world);
    void SetProgress(int cardsCount, int maxCardsCount, bool updateFill, bool updateLocked);
    void SetSelected(bool state);
    void SetClaimCards(int claimCardsCount, int maxClaimCardsCount, bool updateFill, bool isFree);
    void UpdateItemShadow();
    /// Counts cards up, and breaks the lock when they complete the world. A full world takes none.
    void AddCards(int addCards, bool updateLocked);
    /// A wildcard has landed: its cards wait to be claimed.
    void AddWildcard();
    void ResetLockIcon();
    void ReleaseWorldImage();
    void StopAni() { itemAni.Kill(); }

    /// Where a card lands on it.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> CardTarget() const;
    [[nodiscard]] WorldName World() const { return worldName; }
    [[nodiscard]] int Cards() const { return cards; }

    Engine::Action<int> OnSelect;
    Engine::Action<int> OnClaim;
    int itemIndex = 0;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> portalContainer;
    Engine::Ref<Engine::RectTransform> worldsImageContainer;
    Engine::Ref<WorldsCollectionImage> worldImage;
    Engine::Ref<Engine::Image> itemBg;
    Engine::Ref<Engine::Image> itemFg;
    Engine::Ref<Engine::Image> itemShadow;
    Engine::Ref<Engine::SceneObject> containerSelectedBg;
    Engine::Ref<Engine::SceneObject> containerSelectedFg;
    Engine::Ref<Engine::SceneObject> containerSelect;
    Engine::Ref<Engine::SceneObject> containerLocked;
    Engine::Ref<Engine::RectTransform> lockIcon;
    Engine::Ref<Engine::Text> selectLabel;
    Engine::Ref<Engine::Text> worldLabel;
    Engine::Ref<Engine::SceneObject> containerProgress;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::Image> progressFillMore;
    Engine::Ref<Engine::Text> progressLabel;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::SceneObject> buttonClaimIconPlay;
    Engine::Ref<Engine::SceneObject> buttonClaimIconFree;
    bool isUnlocked = false;
    bool isSelected = false;
    bool isClaimActive = false;
    int cards = 0;
    int maxCards = 0;
    int claimCards = 0;
    int maxClaimCards = 0;
    WorldName worldName = WorldName::none;

private:
    void OnDisable() override;
    void ShowUnlockedLook();
    /// The share of the world that its cards and a pending claim fill; a world that needs none is full.
    [[nodiscard]] float FillMore() const;

    Engine::Tween itemAni;
    Vector2 lockIconInitPos;
};

}  // namespace Vessa
