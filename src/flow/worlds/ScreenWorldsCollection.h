#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class ScreenWorldsCollectionItem;
class UIButton;
class UISeasonShopDetailsContainer;
class WorldsCollectionImage;

/// The worlds collection: the nine worlds with their cards, the picture of the world that the levels wear, the bar
/// of cards towards the next prize, and the info, free-pack and exit buttons. It holds no rule; the mediator
/// gives it every number.
class ScreenWorldsCollection final : public UIItem {
public:
    using PrizeType = WorldsCollectionSettings::PrizeType;

    struct Actions {
        Engine::Action<int> onItemSelect;
        Engine::Action<int> onItemClaim;
        Engine::Action<> onPackClaim;
        Engine::Action<> onInfo;
        Engine::Action<> onExit;
    };

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;

    void SetActions(Actions value) { actions = std::move(value); }
    void StartHighlightButtonInfo();
    void StopHighlightButtonInfo();
    void SetPrizeImageAlpha(float alpha);
    void SetPrizeDetails(bool prizeAvailable, int progress, int maxProgress, int milestone1, PrizeType milestone1Type,
                         int milestone2, PrizeType milestone2Type, VessaSphereModels prizeSphere);
    void SetSeasonDetails(int season, int itemsCount);
    void SetItem_World(int itemIndex, WorldName worldName);
    void SetItem_Progress(int itemIndex, int cards, int maxCards, bool updateFill);
    void SetItem_Selected(int itemIndex, bool isSelected);
    void SetItem_ClaimCards(int itemIndex, int cards, int maxCards, bool updateFill, bool isFree);
    void SetCurrentWorld(WorldName worldName);
    void ReleaseCurrentWorldImage();

    [[nodiscard]] ScreenWorldsCollectionItem& Item(int itemIndex) const;
    [[nodiscard]] int ItemsCount() const { return static_cast<int>(collectionItems.size()); }

    Engine::Ref<Engine::RectTransform> scrollRectContent;
    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> collectionItems;
    Engine::Ref<Engine::Text> titleLabel;
    Engine::Ref<Engine::Text> seasonTitleLabel;
    Engine::Ref<Engine::RectTransform> currentWorldImageContainer;
    Engine::Ref<WorldsCollectionImage> worldImage;
    Engine::Ref<UIButton> buttonInfo;
    Engine::Ref<UIButton> buttonPackClaim;
    Engine::Ref<UIButton> buttonExit;
    /// The season's days left, while a season runs that the player takes part in.
    Engine::Ref<UISeasonShopDetailsContainer> uiSeasonShopDetailsContainer;
    Engine::Ref<Engine::SceneObject> havePrizeContiner;
    Engine::Ref<Engine::SceneObject> noPrizeContiner;
    Engine::Ref<Engine::Image> prizeSphereImage;
    Engine::Ref<Engine::Image> prizeProgressFill;
    Engine::Ref<Engine::Text> prizeProgressLabel;
    Engine::Ref<Engine::RectTransform> prizeProgressContainer;
    Engine::Ref<Engine::RectTransform> prizeMilestone1;
    Engine::Ref<Engine::RectTransform> prizeMilestone2;
    /// Where a milestone's prize starts from.
    Engine::Ref<Engine::RectTransform> prizeMilestone1Target;
    Engine::Ref<Engine::RectTransform> prizeMilestone2Target;
    /// Where a card lands that has no locked world to go to, and where the prizes start from.
    Engine::Ref<Engine::RectTransform> prizeCardTarget;
    Engine::Ref<Engine::RectTransform> prizeSphereTarget;

private:
    void OnDisable() override;
    static void PlaceMilestone(const Engine::Ref<Engine::RectTransform>& marker, int value, int maxProgress,
                               PrizeType type, float width);

    Actions actions;
    Engine::Tween infoBlink;
    Engine::Tween prizeFillAni;
};

}  // namespace Vessa
