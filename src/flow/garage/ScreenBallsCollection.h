#pragma once

#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "foundation/game/VessaSphereModels.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Template;
class Text;
}  // namespace Engine

class TabbedWindow;

namespace Vessa {

class BallsCollectionGrid;
class BallsCollectionItem;
class UIRoadTripDoublerTimer;
class UISeasonShopDetailsContainer;
class BallsCollectionSelection;
class UIButton;

/// The garage's page around the ball on show: the arrows that browse, the button that selects or unlocks the ball,
/// the labels that tell how a ball is earned, and its badges; below, a tab for each tier of balls with a tile for each
/// ball of it. The garage state says what is shown.
class ScreenBallsCollection final : public UIItem {
public:
    struct Actions {
        Engine::Action<> onPrev, onNext, onExit, onSelect, onUnlock, onTournament, onLUTGlasses;
        Engine::Action<> onSocialTikTok, onSocialInstagram, onSocialDiscord;
    };
    /// The unlock button's place and size.
    static constexpr float unlockWidth = 420.0f;
    static constexpr float unlockHeight = 130.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;

    void SetActions(Actions actions) { this->actions = std::move(actions); }
    /// Every action, label and badge goes; the page then shows what suits the ball on show.
    void HideButtons();
    void ShowSelect(const std::string& label);
    void ShowTournament();
    void ShowTournamentInfo() { Activate(labelTournamentInfo); }
    void ShowRoadTripInfo() { Activate(labelRoadTripInfo); }
    void ShowWorldsPrizeInfo() { Activate(labelWorldsPrizeInfo); }
    void ShowUnveilInfo() { Activate(labelUnveilInfo); }
    void ShowJustUnlocked() { Activate(justUnlockedMarker); }
    /// Pressable only when `haveCoins`.
    void ShowUnlock(int price, bool haveCoins);
    void ShowGlasses(const std::string& label);
    void ShowSocial(bool tikTok, bool instagram, bool discord);
    void SetMillionBadge(bool active);

    /// Opens the tab of that tier: its tiles show, the others' hide.
    void SelectTab(int tier);
    /// Each tile shows its ball's picture, bright once the ball is owned, with a mark on `marked`.
    void UpdateTiles(const std::function<bool(VessaSphereModels)>& isOwned, VessaSphereModels marked);
    [[nodiscard]] Engine::Ref<BallsCollectionItem> FindTile(VessaSphereModels model) const;

    Engine::Ref<UIButton> buttonPrev;
    Engine::Ref<UIButton> buttonNext;
    Engine::Ref<UIButton> buttonExit;
    Engine::Ref<Engine::Text> buttonExitLabel;
    Engine::Ref<UIButton> buttonSelect;
    Engine::Ref<Engine::Text> buttonSelectLabel;
    Engine::Ref<UIButton> buttonTournament;
    Engine::Ref<UIButton> buttonUnlock;
    Engine::Ref<Engine::Text> buttonUnlockLabel;
    Engine::Ref<Engine::Text> buttonUnlockPrice;
    Engine::Ref<UIButton> buttonLUTGlasses;
    Engine::Ref<Engine::Text> buttonLUTGlassesLabel;
    Engine::Ref<Engine::RectTransform> buttonLUTGlassesTarget;
    Engine::Ref<Engine::RectTransform> socialButtons;
    Engine::Ref<UIButton> buttonSocialTikTok;
    Engine::Ref<UIButton> buttonSocialInstagram;
    Engine::Ref<UIButton> buttonSocialDiscord;
    Engine::Ref<Engine::SceneObject> labelTournamentInfo;
    Engine::Ref<Engine::SceneObject> labelRoadTripInfo;
    /// The road trip's doubler, under the road-trip ball while it runs.
    Engine::Ref<UIRoadTripDoublerTimer> doublerTimerRoadTrip;
    /// The season's corner, under the season's prize ball.
    Engine::Ref<UISeasonShopDetailsContainer> uiSeasonShopDetailsContainer;
    Engine::Ref<Engine::SceneObject> labelWorldsPrizeInfo;
    Engine::Ref<Engine::SceneObject> labelUnveilInfo;
    Engine::Ref<Engine::SceneObject> badgeMillion;
    Engine::Ref<Engine::SceneObject> justUnlockedMarker;
    Engine::Ref<TabbedWindow> ballsCollectionWindow;
    Engine::Ref<BallsCollectionGrid> ballsCollectionGrid;
    std::vector<Engine::Ref<BallsCollectionItem>> ballsCollectionItems;
    Engine::Ref<BallsCollectionSelection> ballsCollectionSelection;
    /// A grid left empty by the page's template gets one of these for each ball of the collection, in its order.
    Engine::Asset<Engine::Template> ballsCollectionTile;

private:
    static void Activate(const Engine::Ref<Engine::SceneObject>& object) {
        if (object) object->SetActive(true);
    }
    void Listen(const Engine::Ref<UIButton>& button, Engine::Action<> Actions::*action);
    void GatherTiles();

    Actions actions;
};

}  // namespace Vessa
