#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/analytics/EventVocabulary.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/scene/CameraUse.h"
#include "progress/worlds/WorldName.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "services/ads/AdPlacement.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Vessa {

struct Received;
class FinishGate;
class Level;
class ScreenWorldsCollection;
class ScreenWorldsCollection3D;
class ScreenWorldsCollectionClaimCards;
class ScreenWorldsCollectionInfo;
class ScreenWorldsCollectionUnlockPrize;
class ScreenWorldsCollectionUnlockWorld;
class ScreenWorldsCollectionWildcardFTUE;
class ScreenWorldsOpenPack;
class VisualSphereUIPrizeController;
class VisualSphereView;
class WorldsCardsPackController;

/// The worlds collection over home. It plays what is waiting, in order: a new season's news, every pack to open, a
/// milestone's prize, a world that its cards complete; then it lets the player choose the world that the levels
/// wear, claim a wildcard's cards or the day's free pack, read how it works, and leave. Leaving dresses the levels in
/// the chosen world. The rules are the collection's own; the screens only show.
class MediatorWorldsCollection final : public BaseMediator {
public:
    using OnExitAction = Engine::Action<bool, bool>;  // (a world unlocked, a ball unlocked)
    using PrizeType = WorldsCollectionSettings::PrizeType;
    static constexpr int ftueWorldIndex = 1;
    static constexpr std::string_view infoPath = "Prefabs/_UI/WorldsCollection/ScreenWorldsCollectionInfo";
    static constexpr std::string_view newSeasonPath = "Prefabs/_UI/WorldsCollection/ScreenWorldsCollectionNewSeason";

    /// Set by the opener; they only label what is reported.
    static inline EventVocabulary::Trigger worldsTrigger = EventVocabulary::Trigger::directWidget;
    static inline std::string windowSource;

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorWorldsCollection> Create(SharedData& shared, OnExitAction onExit, bool isClaimPackOffer);
    void Init(OnExitAction onExit, bool isClaimPackOffer);

private:
    void OnDestroyMediator() override;
    void ScreenWorlds_OnShown();
    void UpdateDetails(bool updateFill);
    /// `keepShownBall`: a ball on show that is still the next prize's stays, and shows at once.
    void GoIdle(bool keepShownBall = false);
    void LogAction(std::string_view action, std::string_view context = {}) const;
    void LogCollect(EventVocabulary::OfferNames offer, const Received& received) const;
    /// A rewarded claim of `currentAdPlacement`, granted at once without an ad.
    void ClaimRewarded(EventVocabulary::UserAction action, Engine::Action<> grant);

    // What waits on entry, and after each screen.
    bool TryNewSeason();
    void ShowSeasonPanel();
    bool TryOpenPack();
    bool TryWildcardFTUE();
    bool TryClaimPrize();
    bool TryUnlockWorld();
    void AfterPack();
    void AfterPrizeOrPack(bool keepShownBall = false);

    void ScreenWorlds_OnItemSelect(int itemIndex);
    void ScreenWorlds_OnItemClaim(int itemIndex);
    void ScreenWorlds_OnPackClaim();
    void ScreenWorlds_OnInfo();
    void ScreenWorlds_OnExit();

    void ShowInfoPage(std::string_view path, bool isNewSeason);
    void InfoPage_OnExit(bool isNewSeason);
    void ScreenOpenPack_OnShown();
    void ScreenOpenPack_OnTap();
    void ScreenOpenPack_OnComplete();
    void ScreenFTUE_OnContinue();
    void ShowClaimCards();
    void ScreenClaimCards_OnContinue();
    void ScreenPrize_OnContinue();
    /// The prize's coins or tickets fly from the prize screen into their display.
    void FlyPrize();
    /// The anchor of the collection that the milestone's prize grows out of.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> PrizeStart() const;
    void ScreenUnlockWorld_OnShown();
    void ScreenUnlockWorld_OnContinue();
    void EndUnlockSky();
    /// The level before the current one, when it is loaded.
    [[nodiscard]] Engine::Ref<Level> PreviousLevel() const;

    // The next prize ball turns in 3D over its slot; its flat picture stands in while a popup covers the screen.
    void PrewarmPrizeSphere();
    void RefreshPrizeSphere(float delay);
    /// A view of the model, hidden, standing over that place of the screen; false when no ball can be drawn.
    bool AttachPrizeSphere(VessaSphereModels model, const Engine::RectTransform& slot, float scale);
    /// The ball in place of its picture, or the picture in place of the ball, at once; a pending change is dropped.
    void ShowPrizeSphere(bool state);
    [[nodiscard]] bool IsShownBallCurrent() const;
    /// The same after `delay`. A newer change replaces a pending one.
    void ShowPrizeSphere(bool state, float delay);
    void ReleasePrizeSphere();

    OnExitAction OnExit;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    int claimCardsWorldIndex = 0;
    int claimCardsCount = 0;
    int unlockWorldIndex = -1;
    PrizeType unlockPrizeType = PrizeType::None;
    int unlockPrizeAmount = 0;
    VessaSphereModels unlockPrizeSphere = VessaSphereModels::none;
    int unlockPrizeMilestone = 0;
    Engine::Ref<ScreenWorldsCollection> screenWorlds;
    Engine::Ref<ScreenWorldsCollectionInfo> screenInfo;
    Engine::Ref<ScreenWorldsOpenPack> screenOpenPack;
    Engine::Ref<ScreenWorldsCollectionUnlockWorld> screenUnlockWorld;
    Engine::Ref<ScreenWorldsCollectionUnlockPrize> screenUnlockPrize;
    Engine::Ref<ScreenWorldsCollectionClaimCards> screenClaimCards;
    Engine::Ref<ScreenWorldsCollectionWildcardFTUE> screenFTUE;
    Engine::Ref<ScreenWorldsCollection3D> screen3D;
    bool sphereUnlocked = false;
    bool worldUnlocked = false;
    WorldName startWorld = WorldName::none;
    WorldName userSelectedWorld = WorldName::none;
    bool loggedWorldsShow = false;
    Engine::Ref<VisualSphereView> prewarmedPrizeSphereView;
    Engine::Ref<VisualSphereView> rewardSphereView;
    Engine::Ref<VisualSphereUIPrizeController> rewardSphereController;
    /// The camera that draws balls over the interface, held while the ball is shown.
    CameraUse prizeSphereCamera;
    /// The ball's pending swap with its picture. The mediator owns it, so that it dies with the collection, whose
    /// closing releases the ball and the views that it would switch.
    Engine::Tween pendingPrizeSphere;
    WorldsCollectionSettings::Pack cardPack{};
    bool packOpened = false;
    bool unlockWorldSkyActive = false;
    bool gameCameraWasEnabled = false;
    Engine::Tween cameraGlide;
    Engine::Tween pendingPrizeDisplay;
    Engine::Ref<Level> previousLevel;
    Engine::Ref<FinishGate> previousGate;
};

}  // namespace Vessa
