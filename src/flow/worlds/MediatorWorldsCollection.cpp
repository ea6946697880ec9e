/*
 * Runs a visit to the worlds collection as a chain of screens laid over the grid of worlds. Once
 * the grid is shown, the first thing waiting is taken up, in the order new season, unopened pack,
 * unclaimed prize, world to unlock; with nothing waiting the visit goes idle. A screen's continue
 * handler puts that screen away and decides what follows, and a world unlock ends by closing the
 * whole collection. Winnings are applied and saved before they are presented. A 3D ball of the
 * next prize is hidden and shown around these screens.
 */
#include "flow/worlds/MediatorWorldsCollection.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/Received.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/season/SeasonScreens.h"
#include "flow/worlds/ScreenWorldsCollection.h"
#include "flow/worlds/ScreenWorldsCollection3D.h"
#include "flow/worlds/ScreenWorldsCollectionClaimCards.h"
#include "flow/worlds/ScreenWorldsCollectionInfo.h"
#include "flow/worlds/ScreenWorldsCollectionItem.h"
#include "flow/worlds/ScreenWorldsCollectionUnlockPrize.h"
#include "flow/worlds/ScreenWorldsCollectionUnlockWorld.h"
#include "flow/worlds/ScreenWorldsCollectionWildcardFTUE.h"
#include "flow/worlds/ScreenWorldsOpenPack.h"
#include "flow/worlds/WorldUIDetails.h"
#include "flow/worlds/WorldsCard.h"
#include "flow/worlds/WorldsCardsPackController.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LoadedLevel.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

namespace {

namespace Settings = WorldsCollectionSettings;
// One day, used twice: as the wait between two claimed packs, and as the wait before a pack may
// hold a wildcard again.
constexpr Engine::TimeSpan claimPause{Engine::TimeSpan::ticksPerDay};
constexpr Vector3 packPosition{-0.03f, 0.2f, 9.2f};  // before the card camera
constexpr float cardScale = 0.98f;
constexpr float cardTargetDistance = 20.0f;  // along the card camera's ray through the target
// In the card camera's own frame, like the points from targetOf, so that both can stand in the
// same list of targets.
constexpr Vector3 aheadOfCamera{0.0f, 3.0f, 10.0f};
constexpr float packBgAlpha = 0.9f;
// Turned by the start's rotation before it is added, so the camera stands behind the start
// whichever way the level faces.
constexpr Vector3 worldCameraOffset{0.0f, 7.0f, -25.0f};  // from the level's start, in its frame
constexpr float worldCameraPitch = 15.0f;                 // degrees down
// Among the game's cameras, which all draw below the interface's at 10, so that the unlock screen stays over it.
constexpr int worldCameraDepth = 5;
constexpr float glideSeconds = 1.0f;
constexpr float unlockBgFadeSeconds = 0.3f;
constexpr float ballSwapDelay = 0.1f;  // s
constexpr float prizeFlightSeconds = 0.1f;
constexpr float prizeHomingShare = 0.5f;
constexpr float prizeDisplaySeconds = 1.6f;  // that the display stays up for the prize's flight
constexpr float ballBackAfterDeal = 0.2f;
constexpr float prizeHideDelay = 0.333f;  // s: the ball gives way to its picture under a prize that is no ball

// Moves a loaded model and its present children onto the layer of the camera's own object.
// Children attached later are not covered, which is why the pack and its cards each get their own
// call.
void TakeLayer(Engine::Component& thing, const Engine::Camera& camera) {
    TelvaneX::Utils::SetLayerWithChildren(thing.GetTransform(), camera.Object().Layer());
}

}  // namespace

Engine::Ref<MediatorWorldsCollection> MediatorWorldsCollection::Create(SharedData& shared, OnExitAction onExit,
                                                                       bool isClaimPackOffer) {
    return Open<MediatorWorldsCollection>(shared, std::move(onExit), isClaimPackOffer);
}

void MediatorWorldsCollection::Init(OnExitAction onExit, bool /*isClaimPackOffer*/) {
    OnExit = std::move(onExit);
    sphereUnlocked = false;
    worldUnlocked = false;
    // No unlock is under way. TryUnlockWorld refuses to start while this is 0 or more.
    unlockWorldIndex = -1;
    WorldsCollectionManager& worlds = *shared.worldsManager;
    // An offer left from an earlier visit is never claimable.
    worlds.ResetOfferCards();
    screen3D = ResourceHandler::LoadWorldsCollection3D();
    UIItemContainer& container = *shared.ui->screenWorldsCollectionContainer;
    // The screen can be fetched only once the container has shown it, so the rest of the setup
    // waits in this callback, and the callback is set before Show.
    container.OnShown = {*this, &MediatorWorldsCollection::ScreenWorlds_OnShown};
    container.Show(false);
    // Closing compares the two to tell whether the visit changed the world, be it by the player's
    // pick or by an unlock.
    startWorld = userSelectedWorld = worlds.GetCurrentWorldName();
    loggedWorldsShow = false;
    PrewarmPrizeSphere();
}

void MediatorWorldsCollection::LogAction(std::string_view action, std::string_view context) const {
    // Analytics may be absent, and the flow must run the same without it.
    if (shared.eventAnalytics) shared.eventAnalytics->LogWorldsCollectionAction(action, windowSource, context);
}

// For what is received without spending a ticket here: an opened pack, a prize, a world. The
// claims that go through ClaimRewarded are closed with EndRV in their grants instead.
void MediatorWorldsCollection::LogCollect(EventVocabulary::OfferNames offer, const Received& received) const {
    if (!shared.eventAnalytics) return;
    shared.eventAnalytics->LogCollect(EventVocabulary::Source::worlds_collection, worldsTrigger,
                                      EventVocabulary::UserAction::collect, offer, received);
}

// Takes one RV ticket and hands `grant` to the interface, which is the one to run it. The caller
// must set currentAdPlacement first: it is read here and again inside the grant. Since the grant
// may run later, what it needs is kept in members, such as claimCardsWorldIndex, and not in
// references to the caller's locals.
void MediatorWorldsCollection::ClaimRewarded(EventVocabulary::UserAction action, Engine::Action<> grant) {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EventVocabulary::Source::worlds_collection, worldsTrigger, action,
                                              currentAdPlacement);
    }
    shared.ConsumeRVTicket(currentAdPlacement);
    // The count is read after the ticket is consumed above, so the interface is told what remains.
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), std::move(grant));
}

// Fills the whole grid before it looks for waiting steps, because those use screenWorlds and its
// items, for instance as the places that cards fly to.
void MediatorWorldsCollection::ScreenWorlds_OnShown() {
    screenWorlds = shared.ui->screenWorldsCollectionContainer->GetScreen<ScreenWorldsCollection>();
    ScreenWorldsCollection& screen = *screenWorlds;
    WorldsCollectionManager& worlds = *shared.worldsManager;
    screen.SetActions({
        .onItemSelect = {*this, &MediatorWorldsCollection::ScreenWorlds_OnItemSelect},
        .onItemClaim = {*this, &MediatorWorldsCollection::ScreenWorlds_OnItemClaim},
        .onPackClaim = {*this, &MediatorWorldsCollection::ScreenWorlds_OnPackClaim},
        .onInfo = {*this, &MediatorWorldsCollection::ScreenWorlds_OnInfo},
        .onExit = {*this, &MediatorWorldsCollection::ScreenWorlds_OnExit},
    });
    // Stays hidden until the first GoIdle, so the player can't leave in the middle of the packs,
    // prizes and unlocks that wait on entry.
    screen.buttonExit->Hide(true);
    if (worlds.IsFTUE()) screen.StartHighlightButtonInfo();
    screen.SetSeasonDetails(Settings::season, Settings::worldsCount);
    // Two tables are chained: the placement turns a place in the grid into a world's index, and
    // the progression turns that index into a name. The second bound covers a screen with fewer
    // items than there are worlds.
    for (int i = 0; i < Settings::worldsCount && i < screen.ItemsCount(); ++i)
        screen.SetItem_World(i, Settings::worldProgression[Settings::worldCollectionPlacement[i]]);
    screen.SetCurrentWorld(worlds.GetCurrentWorldName());
    screen.buttonPackClaim->Hide(true);
    // Needs the tutorial to be over, a prize still to win and more than a day since the last
    // claim. The comparison is strict, so at exactly 24 hours the button stays hidden.
    const bool canClaimPack =
        !worlds.IsFTUE() && worlds.IsPrizeAvailable() && worlds.GetTimeSinceLastCardsPackClaim() > claimPause;
    if (canClaimPack) screen.buttonPackClaim->Show(false);
    UpdateDetails(true);
    ShowSeasonPanel();
    // These calls are not mere questions: one that returns true has opened its screen, and
    // TryClaimPrize has by then given the prize. The chain stops at the first true, so no two of
    // them start together, and their order is the order the player sees.
    if (!TryNewSeason() && !TryOpenPack() && !TryClaimPrize() && !TryUnlockWorld()) GoIdle();
}

// Only the season's days left: its doubler is claimed from home and the garage.
void MediatorWorldsCollection::ShowSeasonPanel() {
    const Engine::Ref<UISeasonShopDetailsContainer> panel = screenWorlds->uiSeasonShopDetailsContainer;
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    if (!panel) return;
    // Past this check `details` is not null and the season is open with the player in it, which
    // the badge below relies on.
    if (!details || SeasonDetails::CurrentSeasonStatus() != SeasonStatus::Open ||
        !shared.economy->Season_UserAttending())
        return panel->Hide(true);
    panel->Show(false);
    panel->HideButtons();
    // The badge makes way for the season's ball once the player owns it, as in the garage.
    panel->SetSeasonsBadge(details->dateEnd.DateTime(), shared.economy->HasSphere(details->prizeSphereModel));
}

// The resting state, in which the player may leave or tap the grid. `keepShownBall` is meant for
// returns from packs and claimed cards, where the ball has only been hidden in its slot. After a
// prize the ball may have been attached to the prize screen, with another slot and scale, and has
// to be built anew.
void MediatorWorldsCollection::GoIdle(bool keepShownBall) {
    if (screenWorlds) screenWorlds->buttonExit->Show(false);
    // A ball that is still the next prize's comes back at once; another gives way to the next prize's.
    if (keepShownBall && IsShownBallCurrent()) {
        ShowPrizeSphere(true);
    } else {
        RefreshPrizeSphere(ballSwapDelay);
    }
    // GoIdle can run several times in a visit, but the visit is logged once.
    if (loggedWorldsShow) return;
    loggedWorldsShow = true;
    LogAction("Worlds_Show");
}

// Redraws the grid and the prize bar from the manager's present state. Nothing here changes
// progress, so it can be called after any step that did, and without a screen it does nothing.
void MediatorWorldsCollection::UpdateDetails(bool updateFill) {
    if (!screenWorlds) return;
    ScreenWorldsCollection& screen = *screenWorlds;
    WorldsCollectionManager& worlds = *shared.worldsManager;
    // Holds only while the tutorial's own world has cards on offer; the result is then passed to
    // every item of the grid.
    const bool isFree = worlds.IsFTUE() && worlds.GetWorldUserData(ftueWorldIndex).cardsOffer > 0;
    for (int i = 0; i < Settings::worldsCount && i < screen.ItemsCount(); ++i) {
        const int world = Settings::worldCollectionPlacement[i];
        const WorldUserData& data = worlds.GetWorldUserData(world);
        screen.SetItem_Progress(i, data.cardsCount, Settings::worldsCardsNeeded[world], updateFill);
        screen.SetItem_Selected(i, world == worlds.GetCurrentWorld());
        screen.SetItem_ClaimCards(i, data.cardsOffer, Settings::worldCardsMaxOffer[world], updateFill, isFree);
    }
    if (!worlds.IsPrizeAvailable()) {
        // With no prize left the bar is told 0 of 1, which keeps the needed count above zero.
        screen.SetPrizeDetails(false, 0, 1, -1, PrizeType::None, -1, PrizeType::None, VessaSphereModels::none);
        return;
    }
    // The bar counts from where the previous prize ended. With a base of 20, a total of 26 and a
    // current need of 35, it shows 6 of 15; a milestone at 28 sits at 8, or is passed as -1 once
    // it has been claimed.
    const int base = worlds.GetPreviousPrizeTotalCardsNeeded();
    const auto milestone = [&](bool claimed, int needed) { return claimed ? -1 : needed - base; };
    screen.SetPrizeDetails(
        true, worlds.GetUserTotalCards() - base, worlds.GetCurrentPrizeTotalCardsNeeded() - base,
        milestone(worlds.IsCurrentPrizeMilestone1Claimed(), worlds.GetCurrentPrizeMilestone1TotalCardsNeeded()),
        worlds.GetCurrentPrizeMilestone1Type(),
        milestone(worlds.IsCurrentPrizeMilestone2Claimed(), worlds.GetCurrentPrizeMilestone2TotalCardsNeeded()),
        worlds.GetCurrentPrizeMilestone2Type(), worlds.GetCurrentPrizeSphere());
}

// --- What waits on entry -----------------------------------------------------------------------------------------

bool MediatorWorldsCollection::TryNewSeason() {
    // The season is marked as presented when its page is left, not when it opens, so a page that
    // was cut short comes up again.
    if (shared.worldsManager->IsSeasonPresented()) return false;
    ShowInfoPage(newSeasonPath, true);
    return true;
}

bool MediatorWorldsCollection::TryOpenPack() {
    // Starts a single pack. AfterPack asks again when it is done, so several waiting packs are
    // opened one after another.
    if (shared.worldsManager->GetUnopenedPacksCount() <= 0) return false;
    ShowPrizeSphere(false, ballSwapDelay);
    UIItemContainer& container = *shared.ui->screenWorldsOpenPackContainer;
    container.OnShown = {*this, &MediatorWorldsCollection::ScreenOpenPack_OnShown};
    container.Show(false);
    LogAction("PackOpen_Show");
    return true;
}

bool MediatorWorldsCollection::TryWildcardFTUE() {
    WorldsCollectionManager& worlds = *shared.worldsManager;
    // Both parts are needed: during the tutorial a pack may leave its world with no cards on
    // offer, and then there is nothing to explain yet.
    if (!worlds.IsFTUE() || worlds.GetWorldUserData(ftueWorldIndex).cardsOffer <= 0) return false;
    ShowPrizeSphere(false, ballSwapDelay);
    UIItemContainer& container = *shared.ui->screenWorldsWildcardFTUEContainer;
    container.OnShown = {
        *this, [this] {
            screenFTUE = shared.ui->screenWorldsWildcardFTUEContainer->GetScreen<ScreenWorldsCollectionWildcardFTUE>();
            screenFTUE->SetActions({*this, &MediatorWorldsCollection::ScreenFTUE_OnContinue});
        }};
    container.Show(false);
    LogAction("FTUE_Show");
    return true;
}

void MediatorWorldsCollection::AfterPack() {
    // The tutorial's claim goes before further packs. Prizes and worlds are looked for only when
    // neither starts, by which time the opened pack's cards have been counted.
    if (!TryWildcardFTUE() && !TryOpenPack()) AfterPrizeOrPack(true);
}

// --- The worlds screen's buttons ---------------------------------------------------------------------------------

void MediatorWorldsCollection::ScreenWorlds_OnItemSelect(int itemIndex) {
    WorldsCollectionManager& worlds = *shared.worldsManager;
    // An item's index is a place in the grid and not a world. `at` throws for a place outside the
    // table instead of reading past it.
    const int world = Settings::worldCollectionPlacement.at(itemIndex);
    // A tap on a locked world changes nothing.
    if (!worlds.GetWorldUserData(world).isUnlocked) return;
    userSelectedWorld = Settings::worldProgression[world];
    worlds.SetCurrentWorld(world);
    screenWorlds->SetCurrentWorld(worlds.GetCurrentWorldName());
    UpdateDetails(true);
    LogAction("Worlds_Select", EventAnalyticsController::FormatWorldName(userSelectedWorld));
}

void MediatorWorldsCollection::ScreenWorlds_OnItemClaim(int itemIndex) {
    const int world = Settings::worldCollectionPlacement.at(itemIndex);
    // Asked again at the tap, so that an offer already taken costs no ticket.
    if (shared.worldsManager->GetWorldUserData(world).cardsOffer <= 0) return;
    claimCardsWorldIndex = world;
    currentAdPlacement = Telvane::AdPlacement::WorldsClaimCards;
    LogAction("Worlds_CardsClaim", EventAnalyticsController::FormatWorldName(Settings::worldProgression[world]));
    ClaimRewarded(EventVocabulary::UserAction::worlds_claim_cards,
                  {*this, [this] {
                       // Starts the wait that ScreenOpenPack_OnShown checks before it lets a pack
                       // hold another wildcard.
                       shared.economy->OnWorldsWildcardUsed();
                       // The result is how many cards were added; the claim screen needs it to
                       // count up from the old number.
                       claimCardsCount = shared.worldsManager->ApplyOfferCards(claimCardsWorldIndex);
                       // Saved before the claim screen opens, so closing the game during its
                       // animation loses no cards.
                       shared.economy->SaveWon();
                       if (shared.eventAnalytics) {
                           shared.eventAnalytics->EndRV(
                               currentAdPlacement, EventVocabulary::OfferNames::worldsWildcard,
                               {.items = {{EventVocabulary::OfferItems::worldCards, claimCardsCount}}});
                       }
                       ShowClaimCards();
                   }});
}

void MediatorWorldsCollection::ScreenWorlds_OnPackClaim() {
    currentAdPlacement = Telvane::AdPlacement::WorldsClaimPack;
    // Padded to two digits: 7 is logged as 07.
    LogAction("Worlds_PackClaim", fmt::format("{:02}", shared.worldsManager->GetOpenedPacksCount()));
    ClaimRewarded(EventVocabulary::UserAction::worlds_claim_pack,
                  {*this, [this] {
                       if (screenWorlds) screenWorlds->buttonPackClaim->Hide(false);
                       WorldsCollectionManager& worlds = *shared.worldsManager;
                       worlds.OnCardPackClaim();
                       // The pack is first stored as unopened and saved, and only then opened. If
                       // the game is closed in between, TryOpenPack finds it on the next visit.
                       worlds.AddUnopenedPack(false);
                       shared.economy->SaveWon();
                       LogAction("Worlds_PackClaimed");
                       if (shared.eventAnalytics) {
                           shared.eventAnalytics->EndRV(currentAdPlacement,
                                                        EventVocabulary::OfferNames::worldsPackClaim,
                                                        {.items = {{EventVocabulary::OfferItems::cardsPack, 1}}});
                       }
                       // Takes the same way as a pack that was waiting on entry.
                       TryOpenPack();
                   }});
}

void MediatorWorldsCollection::ScreenWorlds_OnInfo() {
    if (screenWorlds) screenWorlds->StopHighlightButtonInfo();
    ShowInfoPage(infoPath, false);
}

void MediatorWorldsCollection::ScreenWorlds_OnExit() {
    if (ReportIfDead("ScreenWorlds_OnExit")) return;
    LogAction("Worlds_Exit");
    DestroyMediator();
}

// --- Info and new season -----------------------------------------------------------------------------------------

void MediatorWorldsCollection::ShowInfoPage(std::string_view path, bool isNewSeason) {
    ShowPrizeSphere(false, ballSwapDelay);
    UIItemContainer& container = *shared.ui->screenWorldsCollectionInfoContainer;
    // One container serves both the info page and the new season's, so the path has to be chosen
    // before each Show.
    container.resourcePath = path;
    container.OnShown = {
        *this, [this, isNewSeason] {
            // `isNewSeason` is captured by value in both callbacks, since they run after this
            // method has returned.
            screenInfo = shared.ui->screenWorldsCollectionInfoContainer->GetScreen<ScreenWorldsCollectionInfo>();
            screenInfo->SetActions({*this, [this, isNewSeason] { InfoPage_OnExit(isNewSeason); }});
            LogAction(isNewSeason ? "NewSeason_Show" : "Info_Show",
                      fmt::format("{}", shared.worldsManager->GetUnlockedWorldsCount()));
        }};
    container.Show(false);
}

void MediatorWorldsCollection::InfoPage_OnExit(bool isNewSeason) {
    if (screenInfo) screenInfo->SetActions({});
    shared.ui->screenWorldsCollectionInfoContainer->Hide(false);
    LogAction(isNewSeason ? "NewSeason_Exit" : "Info_Exit",
              fmt::format("{}", shared.worldsManager->GetUnlockedWorldsCount()));
    // The info page is opened from the resting grid, so bringing the ball back is enough. The new
    // season's page came before the first GoIdle, and the exit button and the ball are still to be
    // set up.
    if (!isNewSeason) return ShowPrizeSphere(true, ballSwapDelay);
    shared.worldsManager->MarkSeasonPresented();
    GoIdle();
}

// --- Opening a pack ----------------------------------------------------------------------------------------------

void MediatorWorldsCollection::ScreenOpenPack_OnShown() {
    // Builds the pack and its cards in front of the card camera, and works out for each card where
    // on the grid it will fly. Nothing is added to the player's cards yet; that happens at the
    // first tap.
    UIItemContainer& container = *shared.ui->screenWorldsOpenPackContainer;
    screenOpenPack = container.GetScreen<ScreenWorldsOpenPack>();
    ScreenWorldsOpenPack& screen = *screenOpenPack;
    // The backdrop is the container's image and not the screen's own, so it is handed over here,
    // and it may be missing.
    screen.screenBg = container.GetComponent<Engine::Image>();
    if (screen.screenBg) screen.screenBg->color.a = packBgAlpha;
    // Tells the two taps apart: the first tears the pack open, the second sends the cards off.
    packOpened = false;
    screen.SetActions({*this, &MediatorWorldsCollection::ScreenOpenPack_OnTap},
                      {*this, &MediatorWorldsCollection::ScreenOpenPack_OnComplete});
    WorldsCollectionManager& worlds = *shared.worldsManager;
    const bool allowWildcard = shared.economy->GetTimeSinceLastWorldsWildcardUsed() > claimPause;
    // Kept in a member, so that the cards shown are the very ones that the first tap applies.
    cardPack = worlds.GetNextCardPack(allowWildcard);
    Engine::Camera& theCamera = *screen3D->theCamera;
    // Drawn only while cards are on show; ScreenOpenPack_OnComplete switches it off again.
    theCamera.SetEnabled(true);
    const Engine::Ref<WorldsCardsPackController> pack = ResourceHandler::LoadWorldsCardsPackController();
    TakeLayer(*pack, theCamera);
    Engine::Transform& packTransform = pack->GetTransform();
    // As a child of the camera the pack is placed by the local values below, wherever the camera
    // itself stands.
    packTransform.SetParent(&theCamera.GetTransform(), false);
    packTransform.SetLocalPosition(packPosition);
    packTransform.SetLocalRotation(Math::Euler(0.0f, 180.0f, 0.0f));
    packTransform.SetLocalScale(1.0f);

    const Engine::Camera& uiCamera = *shared.ui->uiMainCamera;
    // Carries a place from the interface's camera over to the card camera. The target's world
    // position becomes a screen point, the card camera casts a ray through that point, and the
    // spot 20 units along the ray is turned into that camera's local frame. A card that arrives
    // there covers the target on screen, though the two are drawn by different cameras.
    const auto targetOf = [&](const Engine::RectTransform& target) {
        const Vector2 screenPoint = uiCamera.WorldToScreenPoint(target.GetTransform().Position());
        const Engine::Ray ray = theCamera.ScreenPointToRay(screenPoint);
        return theCamera.GetTransform().InverseTransformPoint(ray.PointAt(cardTargetDistance));
    };
    // Every item of the grid is a card's destination: the grid does not scroll, so no item can stand hidden above the
    // list's top, and none is passed over for the prize slot or the space before the camera.
    const auto itemOfWorld = [&](int world) -> Engine::Ref<ScreenWorldsCollectionItem> {
        // Reads the placement table backwards. If it held 2, 0, 1, world 0 would be found at place
        // 1. A place the screen has no item for gives null, which the callers below must handle.
        const auto place = std::ranges::find(Settings::worldCollectionPlacement, world);
        const int index = static_cast<int>(place - Settings::worldCollectionPlacement.begin());
        return index < screenWorlds->ItemsCount() ? &screenWorlds->Item(index) : nullptr;
    };
    std::vector<Engine::Ref<WorldsCard>> cards;
    std::vector<Vector3> cardTargets;
    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> cardItems;
    std::vector<Vector3> wildcardTargets;
    std::vector<Engine::Ref<ScreenWorldsCollectionItem>> wildcardItems;
    for (std::size_t slot = 0; slot < cardPack.size(); ++slot) {
        const int world = cardPack[slot];
        // Settled before the world's name is looked up, because the wildcard's value is a marker
        // and not an index into the progression.
        const bool isWildcard = world == Settings::wildcard;
        const auto card =
            ResourceHandler::LoadWorldsCard(isWildcard ? WorldName::none : Settings::worldProgression[world]);
        // The card is loaded apart from the pack, so the pack's own layer change did not reach it.
        TakeLayer(*card, theCamera);
        Engine::Transform& cardTransform = card->GetTransform();
        // A card beyond the pack's containers hangs from the pack itself: with four containers,
        // the card in slot 4 is the first to do so.
        cardTransform.SetParent(
            slot < pack->cardsContainers.size() ? pack->cardsContainers[slot].Get() : &packTransform, false);
        cardTransform.SetLocalPosition(Math::zero);
        cardTransform.SetLocalRotation(Math::Euler(0.0f, 180.0f, -90.0f));
        cardTransform.SetLocalScale(cardScale);
        cards.push_back(card);
        if (isWildcard) {
            // Placeholders that keep cards, cardTargets and cardItems in step, so that one index
            // means the same card in all three.
            cardTargets.push_back(Math::zero);
            cardItems.push_back(nullptr);
            // A wildcard counts for the locked worlds, so it gets a target and an item for each of
            // them, in a pair of lists of their own that also stay in step with each other.
            for (int locked = 0; locked < Settings::worldsCount; ++locked) {
                if (worlds.GetWorldUserData(locked).isUnlocked) continue;
                const auto item = itemOfWorld(locked);
                wildcardTargets.push_back(item ? targetOf(*item->CardTarget()) : aheadOfCamera);
                wildcardItems.push_back(item);
            }
            continue;
        }
        const auto item = itemOfWorld(world);
        const bool locked = !worlds.GetWorldUserData(world).isUnlocked;
        // A card of a locked world flies to that world's item. Otherwise it goes to the prize's
        // slot while there is a prize to win, and failing that to a spot ahead of the camera.
        if (locked && item) {
            cardTargets.push_back(targetOf(*item->CardTarget()));
        } else if (worlds.IsPrizeAvailable() && screenWorlds->prizeCardTarget) {
            cardTargets.push_back(targetOf(*screenWorlds->prizeCardTarget));
        } else {
            cardTargets.push_back(aheadOfCamera);
        }
        // Passed along even when the card flies to the prize's slot; it is null if the grid has no
        // item for this world.
        cardItems.push_back(item);
    }
    // The lists are moved out and are empty afterwards, so nothing below may read them.
    screen.SetDetails(pack, std::move(cards), std::move(cardTargets), std::move(wildcardTargets), std::move(cardItems),
                      std::move(wildcardItems));
    screen.SetClaimActive(false);
}

void MediatorWorldsCollection::ScreenOpenPack_OnTap() {
    if (!screenOpenPack) return;
    if (!packOpened) {
        // Runs once for each pack, guarded by packOpened; a second run would apply the same cards
        // again.
        shared.worldsManager->ApplyCardPack(cardPack);
        // The cards are the player's from the tear on, whenever the game is killed.
        shared.economy->SaveWon();
        screenOpenPack->OpenPack();
        packOpened = true;
        LogCollect(EventVocabulary::OfferNames::collectAtFinish,
                   {.items = {{EventVocabulary::OfferItems::cardsPack, 1}}});
        LogAction("PackOpen_Open");
        return;
    }
    // The tap action is dropped before the cards leave, so further taps can't send them off twice.
    // The completion action is kept, because it is what ends this screen.
    screenOpenPack->SetActions({}, {*this, &MediatorWorldsCollection::ScreenOpenPack_OnComplete});
    screenOpenPack->FlyCards();
    // The ball has been hidden since the pack's screen opened; it returns shortly after the cards
    // set off.
    ShowPrizeSphere(true, ballBackAfterDeal);
    LogAction("PackOpen_Continue");
}

void MediatorWorldsCollection::ScreenOpenPack_OnComplete() {
    if (screen3D && screen3D->theCamera) screen3D->theCamera->SetEnabled(false);
    if (screenOpenPack) screenOpenPack->SetActions({}, {});
    // The screen is unhooked and hidden before AfterPack runs, since that may open this same
    // container for the next pack.
    shared.ui->screenWorldsOpenPackContainer->Hide(false);
    UpdateDetails(true);
    AfterPack();
}

// --- Claiming a wildcard's cards ---------------------------------------------------------------------------------

void MediatorWorldsCollection::ScreenFTUE_OnContinue() {
    if (screenFTUE) screenFTUE->SetActions({});
    shared.ui->screenWorldsWildcardFTUEContainer->Hide(false);
    // Fills the same two members as a claim paid with a ticket, so ShowClaimCards serves both.
    claimCardsWorldIndex = ftueWorldIndex;
    // The tutorial's claim is free, and starts no wait for the next wildcard.
    claimCardsCount = shared.worldsManager->ApplyOfferCards(ftueWorldIndex);
    // Ended before the save, so that the cards and the finished tutorial are stored together.
    shared.worldsManager->OnFTUEComplete();
    shared.economy->SaveWon();
    LogAction("FTUE_Continue");
    ShowClaimCards();
}

// Only presents the claim. The cards must already be applied, and claimCardsWorldIndex and
// claimCardsCount must describe them.
void MediatorWorldsCollection::ShowClaimCards() {
    ShowPrizeSphere(false, ballSwapDelay);
    UIItemContainer& container = *shared.ui->screenWorldsClaimCardsContainer;
    container.OnShown = {
        *this, [this] {
            UIItemContainer& claim = *shared.ui->screenWorldsClaimCardsContainer;
            screenClaimCards = claim.GetScreen<ScreenWorldsCollectionClaimCards>();
            ScreenWorldsCollectionClaimCards& screen = *screenClaimCards;
            screen.SetActions({*this, &MediatorWorldsCollection::ScreenClaimCards_OnContinue});
            const int world = claimCardsWorldIndex;
            const auto place = std::ranges::find(Settings::worldCollectionPlacement, world);
            const int index = static_cast<int>(place - Settings::worldCollectionPlacement.begin());
            Engine::Camera& theCamera = *screen3D->theCamera;
            // Needed for the wildcard's model; ScreenClaimCards_OnContinue switches the camera off
            // again.
            theCamera.SetEnabled(true);
            const auto wildcard = ResourceHandler::LoadWorldsCard(WorldName::none);
            TakeLayer(*wildcard, theCamera);
            wildcard->GetTransform().SetParent(&theCamera.GetTransform(), false);
            const int cards = shared.worldsManager->GetWorldUserData(world).cardsCount;
            // The manager's count already includes the claim, so the starting number is found by
            // subtraction: with 12 cards now and 5 of them claimed, the screen starts from 7.
            screen.SetDetails(cards - claimCardsCount, Settings::worldsCardsNeeded[world], claimCardsCount,
                              &screenWorlds->Item(index), wildcard, claim.GetComponent<Engine::Image>());
            screen.ShowAni();
            // The item in the grid is brought to its final state too: the new count, and nothing
            // left on offer.
            screenWorlds->Item(index).SetProgress(cards, Settings::worldsCardsNeeded[world], true, true);
            screenWorlds->Item(index).SetClaimCards(0, Settings::worldCardsMaxOffer[world], true, false);
            LogAction("ClaimCards_Show");
        }};
    container.Show(false);
}

void MediatorWorldsCollection::ScreenClaimCards_OnContinue() {
    UpdateDetails(true);
    if (screen3D && screen3D->theCamera) screen3D->theCamera->SetEnabled(false);
    shared.ui->screenWorldsClaimCardsContainer->Hide(false);
    LogAction("ClaimCards_Continue");
    // The new cards may have completed a prize or a world, so both are looked for before the grid
    // rests.
    AfterPrizeOrPack(true);
}

// --- Prizes ------------------------------------------------------------------------------------------------------

void MediatorWorldsCollection::AfterPrizeOrPack(bool keepShownBall) {
    // A prize comes first. If one is claimed, the world is looked for later, when the prize's
    // screen is left.
    if (!TryClaimPrize() && !TryUnlockWorld()) GoIdle(keepShownBall);
}

// Gives the prize, records and saves it, and only then opens a screen that shows what was given.
// The unlockPrize members carry the details over to that screen's callbacks.
bool MediatorWorldsCollection::TryClaimPrize() {
    WorldsCollectionManager& worlds = *shared.worldsManager;
    if (!worlds.HasUnclaimedPrizes()) return false;
    // Read before ClaimPrize, after which the manager may already be answering for the next prize.
    unlockPrizeType = worlds.GetNextUnclaimedType();
    unlockPrizeMilestone = worlds.GetNextUnclaimedMilestone();
    // Cleared so that nothing of an earlier prize is left: a ball has no amount, and coins or
    // tickets have no ball.
    unlockPrizeAmount = 0;
    unlockPrizeSphere = VessaSphereModels::none;
    Economy& economy = *shared.economy;
    const auto earned = [&](EventVocabulary::ResCurrency currency, int amount) {
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogResources(currency, EventVocabulary::ResAction::Earn, "WorldsPrize", amount);
    };
    switch (unlockPrizeType) {
        case PrizeType::Sphere:
            unlockPrizeSphere = worlds.GetCurrentPrizeSphere();
            shared.AquireSphere(unlockPrizeSphere, 0, true, false);
            // Remembered for OnExit, which is told at closing whether a ball was won during the
            // visit.
            sphereUnlocked = true;
            break;
        case PrizeType::Coins:
            unlockPrizeAmount = shared.GetWorldPrizeCoinsAmount();
            economy.AddCoins(unlockPrizeAmount);
            earned(EventVocabulary::ResCurrency::Coin, unlockPrizeAmount);
            break;
        case PrizeType::Tickets:
            unlockPrizeAmount = shared.GetWorldPrizeTicketsAmount();
            economy.AddTickets(unlockPrizeAmount);
            earned(EventVocabulary::ResCurrency::Ticket, unlockPrizeAmount);
            break;
        case PrizeType::RVTickets:
            unlockPrizeAmount = shared.GetWorldPrizeRVTicketsAmount();
            economy.AddRVTickets(unlockPrizeAmount);
            earned(EventVocabulary::ResCurrency::RVTicket, unlockPrizeAmount);
            break;
        case PrizeType::None: break;
    }
    worlds.ClaimPrize();
    economy.SaveWon();
    // Only the part that matches the prize is filled. A prize of 50 coins is logged with coins at
    // 50, both kinds of tickets at 0 and no ball.
    LogCollect(EventVocabulary::OfferNames::none,
               {.coins = unlockPrizeType == PrizeType::Coins ? unlockPrizeAmount : 0,
                .rvTickets = unlockPrizeType == PrizeType::RVTickets ? unlockPrizeAmount : 0,
                .tickets = unlockPrizeType == PrizeType::Tickets ? unlockPrizeAmount : 0,
                .sphere = unlockPrizeSphere});
    // A ball prize brings its own ball onto the prize screen; under any other the collection's ball gives way.
    if (unlockPrizeType != PrizeType::Sphere) ShowPrizeSphere(false, prizeHideDelay);
    // Placed after the claim, so that the ball loaded in advance is that of the prize that is
    // current now.
    PrewarmPrizeSphere();
    UIItemContainer& container = *shared.ui->screenWorldsUnlockPrizeContainer;
    container.OnShown = {
        *this, [this] {
            screenUnlockPrize =
                shared.ui->screenWorldsUnlockPrizeContainer->GetScreen<ScreenWorldsCollectionUnlockPrize>();
            screenUnlockPrize->SetActions({*this, &MediatorWorldsCollection::ScreenPrize_OnContinue});
            Engine::Ref<VisualSphereUIPrizeController> ball;
            // Attaching releases the ball in the collection's slot first and builds the won one at
            // the prize screen's scale. If it isn't a ball, or attaching fails, `ball` stays null
            // and the screen is given none.
            if (unlockPrizeType == PrizeType::Sphere && screenUnlockPrize->prizeSphereTarget &&
                AttachPrizeSphere(unlockPrizeSphere, *screenUnlockPrize->prizeSphereTarget,
                                  ScreenWorldsCollectionUnlockPrize::sphereScaleTo)) {
                // The ball won leaves the collection's slot, in 3D, for the prize screen.
                ball = rewardSphereController;
                ShowPrizeSphere(true);
            }
            screenUnlockPrize->SetDetails(unlockPrizeType, unlockPrizeAmount, ball, PrizeStart());
        }};
    container.Show(false);
    const std::string milestone = fmt::format("{:02}", worlds.GetCurrentMilestoneNumber());
    LogAction("Prize_Show", milestone);
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogWorldsCollectionAction_PlayedDays("Prize_Show", windowSource, milestone);
    return true;
}

Engine::Ref<Engine::RectTransform> MediatorWorldsCollection::PrizeStart() const {
    if (!screenWorlds) return nullptr;
    constexpr int ballMilestone = 3;
    // The prize seems to come out of the place on the bar where it was waiting. A number other
    // than 1, 2 or 3 has no such place and gives null.
    if (unlockPrizeMilestone == 1) return screenWorlds->prizeMilestone1Target;
    if (unlockPrizeMilestone == 2) return screenWorlds->prizeMilestone2Target;
    return unlockPrizeMilestone == ballMilestone ? screenWorlds->prizeSphereTarget : nullptr;
}

void MediatorWorldsCollection::ScreenPrize_OnContinue() {
    if (screenUnlockPrize) {
        // Comes before the container is hidden, because the particles start from the prize
        // screen's reward container.
        FlyPrize();
        screenUnlockPrize->SetActions({});
    }
    shared.ui->screenWorldsUnlockPrizeContainer->Hide(false);
    LogAction("Prize_Continue", fmt::format("{}", unlockPrizeMilestone));
    UpdateDetails(true);
    // The prize's numbers are drawn first; if no world is ready, GoIdle then attaches the ball of
    // the prize that is current now.
    if (!TryUnlockWorld()) GoIdle();
}

void MediatorWorldsCollection::FlyPrize() {
    UI& ui = *shared.ui;
    const bool isRVTickets = unlockPrizeType == PrizeType::RVTickets;
    // A ball has no particles, so for it the method ends at the check below.
    const Engine::Ref<CoinParticles> particles = isRVTickets                             ? ui.rvTicketParticlesSmall
                                                 : unlockPrizeType == PrizeType::Coins   ? ui.coinParticlesBig
                                                 : unlockPrizeType == PrizeType::Tickets ? ui.ticketParticlesBig
                                                                                         : nullptr;
    // Only RV tickets fly to a display of their own; the other tickets go to the coins' display,
    // as coins do.
    const Engine::Ref<CoinsDisplay> display = isRVTickets ? ui.displayRVTickets : ui.displayCoins;
    // Leaving early costs only the animation, since TryClaimPrize has already added the prize to
    // the player's balance.
    if (!particles || !display || !screenUnlockPrize->rewardContainer) return;
    // The display they fly to comes up over the collection for as long as they fly.
    if (isRVTickets) {
        ui.SetActiveDisplayRVTickets(true, shared.economy->GetRVTickets(), false);
    } else {
        display->Show(false);
        display->SetValue(shared.economy->GetCoins());
    }
    particles->source = screenUnlockPrize->rewardContainer;
    particles->Redirect(display->GetComponent<Engine::RectTransform>());
    // The first argument differs in kind: a number of tickets for RV tickets, but a time in
    // seconds for coins and tickets.
    isRVTickets ? particles->Show(unlockPrizeAmount, prizeHomingShare)
                : particles->Show(prizeFlightSeconds, prizeHomingShare);
    // Captures the kind of display by value, because unlockPrizeType may have changed by the time
    // the call runs.
    pendingPrizeDisplay = Engine::DelayedCall(*this, prizeDisplaySeconds, [this, isRVTickets] {
        isRVTickets ? shared.ui->SetActiveDisplayRVTickets(false, -1, false) : shared.ui->displayCoins->Hide(false);
    });
}

// --- Unlocking a world -------------------------------------------------------------------------------------------

bool MediatorWorldsCollection::TryUnlockWorld() {
    // One unlock per visit: the index is set below and cleared only in Init, and the unlock ends
    // by closing the collection.
    if (unlockWorldIndex >= 0) return false;
    WorldsCollectionManager& worlds = *shared.worldsManager;
    const int world = worlds.TryUnlockWorld();
    // A negative index means that no world is ready.
    if (world < 0) return false;
    unlockWorldIndex = world;
    ShowPrizeSphere(false, ballSwapDelay);
    // The new world is made current and saved before its scene is shown, so it is kept if the game
    // is closed during the scene. The theme chosen in ScreenUnlockWorld_OnShown also relies on it
    // being current by then.
    worlds.SetCurrentWorld(world);
    shared.economy->SaveWon();
    userSelectedWorld = Settings::worldProgression[world];
    LogCollect(EventVocabulary::OfferNames::unlockWorld, {.world = userSelectedWorld});
    const std::string name = EventAnalyticsController::FormatWorldName(userSelectedWorld);
    LogAction("UnlockWorld_Show", name);
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogWorldsCollectionAction_PlayedDays("UnlockWorld_Show", windowSource, name);
    UIItemContainer& container = *shared.ui->screenWorldsUnlockWorldContainer;
    // Starts opaque again, since the last unlock faded it out.
    if (const auto bg = container.GetComponent<Engine::Image>()) bg->color.a = 1.0f;
    container.OnShown = {*this, &MediatorWorldsCollection::ScreenUnlockWorld_OnShown};
    container.Show(false);
    return true;
}

void MediatorWorldsCollection::ScreenUnlockWorld_OnShown() {
    UIItemContainer& container = *shared.ui->screenWorldsUnlockWorldContainer;
    screenUnlockWorld = container.GetScreen<ScreenWorldsCollectionUnlockWorld>();
    screenUnlockWorld->SetActions({*this, &MediatorWorldsCollection::ScreenUnlockWorld_OnContinue});
    screenUnlockWorld->SetWorldName(WorldDisplayName(userSelectedWorld));
    // The world camera looks at the level from behind and above its start, in the world just unlocked.
    Engine::Camera& gameCamera = *shared.gameplay->GetCameraOperator()->theCamera;
    Engine::Camera& worldCamera = *screen3D->worldCamera;
    // The copy comes first; the depth and the on state set after it then hold whatever the game
    // camera's were.
    worldCamera.CopyFrom(gameCamera);
    worldCamera.depth = worldCameraDepth;
    worldCamera.SetEnabled(true);
    if (shared.currentLevel) {
        const OrientedPoint start = shared.currentLevel->GetStartSpawnPoint(Space::World);
        Engine::Transform& camera = worldCamera.GetTransform();
        // For a start at the origin with no rotation, the camera stands at (0, 7, -25) and looks
        // 15 degrees down.
        camera.SetPosition(start.position + start.rotation * worldCameraOffset);
        camera.SetRotation(start.rotation * Math::Euler(worldCameraPitch, 0.0f, 0.0f));
    }
    shared.SetUpEnvironment();
    shared.levelManager->SetLevelsTheme(
        ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(shared.worldsManager->GetCurrentWorldID())), -1);
    // The level behind steps aside, and the gate into this one opens onto the world in its colours.
    previousLevel = PreviousLevel();
    // Kept in a member so that EndUnlockSky can switch the same level on again, even if the
    // current level has changed by then.
    if (previousLevel) previousLevel->Object().SetActive(false);
    previousGate = shared.levelManager->PreviousGate();
    if (previousGate)
        previousGate->SetActiveWorldsPortal(true, ResourceHandler::LoadWorldUIDetails(userSelectedWorld).colorItemFg);
    // The world is seen whole: the collection and home's own buttons come back when the collection closes.
    shared.ui->screenWorldsCollectionContainer->Hide(true);
    shared.ui->screenHomeTabs->Hide(true);
    shared.ui->homeTabBar->Hide(true);
    shared.ui->levelsGroupDisplay->Hide(true);
    shared.ui->buttonStart->Hide(true);
    // Noted before the camera is switched off, since it may have been off already; EndUnlockSky
    // restores this value rather than simply turning the camera on.
    gameCameraWasEnabled = gameCamera.IsEnabled();
    gameCamera.SetEnabled(false);
    // From here on there is something to undo, and EndUnlockSky will act.
    unlockWorldSkyActive = true;
    shared.ui->screenHomeTabs->HideCTA();
    // After a wait of 0.1 s and a fade of 0.3 s the world is seen clearly, 0.4 s from here.
    if (const auto bg = container.GetComponent<Engine::Image>())
        cameraGlide.Start(*this).Wait(0.1f).Fade(bg, 0.0f, unlockBgFadeSeconds);
    screen3D->ShowWorldCameraAni();
}

// Puts the screens away and glides the world camera onto the game camera, then closes the
// collection. The closing hangs on the end of the glide and not on the tap.
void MediatorWorldsCollection::ScreenUnlockWorld_OnContinue() {
    shared.ui->buttonStart->Hide(false);
    if (screenWorlds) screenWorlds->SetActions({});
    shared.ui->screenWorldsCollectionContainer->Hide(false);
    if (screenUnlockWorld) screenUnlockWorld->SetActions({});
    shared.ui->screenWorldsUnlockWorldContainer->Hide(false);
    LogAction("UnlockWorld_Continue");
    // Stopped before the camera's position is read, so that the animation and the glide don't both
    // move it.
    screen3D->StopWorldCameraAni();
    screen3D->SetWorldCameraSize(1.0f);
    Engine::Transform& camera = screen3D->worldCamera->GetTransform();
    Engine::Transform& target = shared.gameplay->GetCameraOperator()->theCamera->GetTransform();
    // The starting values are fixed here, while the target's position and rotation are read again
    // at each step, so the glide still meets a game camera that moves.
    const Vector3 fromPosition = camera.Position();
    const Quaternion fromRotation = camera.Rotation();
    const float fromFov = screen3D->worldCamera->fieldOfView;
    const float toFov = shared.gameplay->GetCameraOperator()->theCamera->fieldOfView;
    const Engine::Ref<Engine::Transform> cameraRef = &camera;
    const Engine::Ref<Engine::Transform> targetRef = &target;
    const Engine::Ref<Engine::Camera> worldCamera = screen3D->worldCamera;
    // The progress is linear, and each part eases it in its own way. Halfway through the second,
    // the position has covered 75 percent of its way, the rotation about 71 percent and the field
    // of view 50 percent.
    cameraGlide.Start(*this)
        .Progress(glideSeconds, Engine::Ease::Linear,
                  [=](float t) {
                      // Either camera may be gone before the glide ends.
                      if (!cameraRef || !targetRef) return;
                      cameraRef->SetPosition(
                          Math::Lerp(fromPosition, targetRef->Position(), Engine::Eased(Engine::Ease::OutQuad, t)));
                      cameraRef->SetRotation(
                          Math::Slerp(fromRotation, targetRef->Rotation(), Engine::Eased(Engine::Ease::OutSine, t)));
                      if (worldCamera) worldCamera->fieldOfView = Math::Lerp(fromFov, toFov, t);
                  })
        .Call([this] {
            // Set before DestroyMediator, because closing passes it to OnExit.
            worldUnlocked = true;
            // The world camera now stands where the game camera does, so the switch between them
            // makes no jump.
            EndUnlockSky();
            if (ReportIfDead("UnlockWorldAniComplete")) return;
            DestroyMediator();
        });
}

// Undoes what ScreenUnlockWorld_OnShown did to the cameras, the level behind and the gate. It runs
// at the end of the glide and again on closing; the flag makes the second call do nothing, and
// lets a close in the middle of the scene still restore them.
void MediatorWorldsCollection::EndUnlockSky() {
    if (!unlockWorldSkyActive) return;
    unlockWorldSkyActive = false;
    if (shared.gameplay && shared.gameplay->GetCameraOperator())
        shared.gameplay->GetCameraOperator()->theCamera->SetEnabled(gameCameraWasEnabled);
    if (screen3D && screen3D->worldCamera) screen3D->worldCamera->SetEnabled(false);
    if (previousLevel) previousLevel->Object().SetActive(true);
    if (previousGate) previousGate->SetActiveWorldsPortal(false, Color::white);
    previousLevel = nullptr;
    previousGate = nullptr;
}

Engine::Ref<Level> MediatorWorldsCollection::PreviousLevel() const {
    if (!shared.currentLevel) return nullptr;
    // Ids follow one another, so behind level 12 the level with id 11 is sought. The result is
    // null if that one isn't among the loaded levels.
    const int previousID = shared.currentLevel->GetId() - 1;
    for (const LoadedLevel& loaded : shared.levelManager->CurrentLevels()) {
        if (loaded.levelID == previousID && loaded.level) return loaded.level;
    }
    return nullptr;
}

// --- The prize ball --------------------------------------------------------------------------------------------

void MediatorWorldsCollection::PrewarmPrizeSphere() {
    if (!shared.sphereManager) return;
    // The member is emptied as the view is handed back, so the same view can't be released twice.
    // This view is separate from rewardSphereView, and each is released on its own.
    if (prewarmedPrizeSphereView)
        shared.sphereManager->ReleaseSphereView(std::exchange(prewarmedPrizeSphereView, nullptr));
    WorldsCollectionManager& worlds = *shared.worldsManager;
    if (!worlds.IsPrizeAvailable() || worlds.GetCurrentPrizeSphere() == VessaSphereModels::none) return;
    // Held until the collection closes, so that the ball's model is loaded by the time it shows.
    prewarmedPrizeSphereView = shared.sphereManager->GetSphereView(worlds.GetCurrentPrizeSphere());
}

void MediatorWorldsCollection::RefreshPrizeSphere(float delay) {
    // Released before the checks, so that a slot with no prize left doesn't keep the old ball.
    ReleasePrizeSphere();
    WorldsCollectionManager& worlds = *shared.worldsManager;
    if (!worlds.IsPrizeAvailable() || !screenWorlds || !screenWorlds->prizeSphereTarget) return;
    if (!AttachPrizeSphere(worlds.GetCurrentPrizeSphere(), *screenWorlds->prizeSphereTarget,
                           ScreenWorldsCollectionUnlockPrize::sphereScaleFrom))
        return;
    // Attaching leaves the ball hidden, and this call brings it out once the delay is over.
    ShowPrizeSphere(true, delay);
}

// Builds the ball for a slot and leaves it hidden. The earlier ball is released in either case, so
// after false there is no ball at all, and the slot's picture has to stand in.
bool MediatorWorldsCollection::AttachPrizeSphere(VessaSphereModels model, const Engine::RectTransform& slot,
                                                 float scale) {
    ReleasePrizeSphere();
    const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
    if (!camera || !shared.sphereManager) return false;
    rewardSphereView = shared.sphereManager->GetSphereView(model);
    if (!rewardSphereView) return false;
    rewardSphereView->SetFXActive(true);
    rewardSphereController =
        SphereManager::PrepareForUIPrize(*rewardSphereView, Vector3(slot.ScreenPoint(), 0.0f), camera, scale,
                                         ScreenWorldsCollectionUnlockPrize::sphereDistance);
    rewardSphereController->Hide();
    // Held for as long as the ball is attached; ReleasePrizeSphere gives it up.
    prizeSphereCamera = CameraUse(camera);
    return true;
}

// Compares only the model. It says nothing of the slot or scale the ball was built for, so callers
// must know that it still belongs to the collection.
bool MediatorWorldsCollection::IsShownBallCurrent() const {
    const WorldsCollectionManager& worlds = *shared.worldsManager;
    return rewardSphereController && rewardSphereView && worlds.IsPrizeAvailable() &&
           rewardSphereView->GetSphereModel() == worlds.GetCurrentPrizeSphere();
}

void MediatorWorldsCollection::ShowPrizeSphere(bool state) {
    // A change made at once cancels a delayed one, which could otherwise reverse it a moment
    // later.
    pendingPrizeSphere.Kill();
    // The picture and the ball take turns. The picture is cleared only if there is a ball to
    // replace it, so a request to show a missing ball leaves the picture visible.
    if (screenWorlds) screenWorlds->SetPrizeImageAlpha(state && rewardSphereController ? 0.0f : 1.0f);
    if (!rewardSphereController) return;
    state ? rewardSphereController->Show() : rewardSphereController->Hide();
}

void MediatorWorldsCollection::ShowPrizeSphere(bool state, float delay) {
    // The ball is looked up when the delay ends and not now, so one attached or released in the
    // meantime is taken into account.
    pendingPrizeSphere = Engine::DelayedCall(*this, delay, [this, state] { ShowPrizeSphere(state); });
}

void MediatorWorldsCollection::ReleasePrizeSphere() {
    // The controller is dropped before the view it was made from goes back to the manager.
    rewardSphereController = nullptr;
    if (rewardSphereView) shared.sphereManager->ReleaseSphereView(std::exchange(rewardSphereView, nullptr));
    prizeSphereCamera.Release();
}

// --- Closing -----------------------------------------------------------------------------------------------------

void MediatorWorldsCollection::OnDestroyMediator() {
    // Comes first, as it needs the world camera, which is destroyed with screen3D further down.
    EndUnlockSky();
    if (screenWorlds) screenWorlds->SetActions({});
    UI& ui = *shared.ui;
    ui.screenWorldsCollectionContainer->Hide(false);
    // The collection can close while one of these is still up, so the visible ones are hidden at
    // once.
    for (UIItemContainer* container :
         {ui.screenWorldsOpenPackContainer.Get(), ui.screenWorldsCollectionInfoContainer.Get(),
          ui.screenWorldsUnlockPrizeContainer.Get(), ui.screenWorldsUnlockWorldContainer.Get(),
          ui.screenWorldsClaimCardsContainer.Get(), ui.screenWorldsWildcardFTUEContainer.Get()}) {
        if (container && container->isVisible) container->Hide(true);
    }
    WorldsCollectionManager& worlds = *shared.worldsManager;
    worlds.ResetOfferCards();
    // No delayed call may bring a ball out after the release below.
    pendingPrizeSphere.Kill();
    ReleasePrizeSphere();
    if (prewarmedPrizeSphereView)
        shared.sphereManager->ReleaseSphereView(std::exchange(prewarmedPrizeSphereView, nullptr));
    // The glide moves a camera that belongs to screen3D, so it ends before that object is
    // destroyed.
    cameraGlide.Kill();
    if (screen3D) Engine::Destroy(screen3D->Object());
    screen3D = nullptr;
    // Picking a world in the grid changes only the manager and the screen; here the surroundings
    // and the levels take on the world that is current at the end.
    shared.SetUpEnvironment();
    shared.levelManager->SetLevelsTheme(
        ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(worlds.GetCurrentWorldID())), -1);
    // Told last of all, when the screens, cameras and balls have been put away.
    OnExit(worldUnlocked, sphereUnlocked);
    // Only the first and the last world count: a player who picks another one and then goes back
    // logs no change.
    if (startWorld != userSelectedWorld)
        LogAction("UserWorldChanged", EventAnalyticsController::FormatWorldName(startWorld));
}

}  // namespace Vessa
