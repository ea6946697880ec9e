/*
 * Shows the grid of worlds, the header picture and the prize bar, and decides nothing itself: taps
 * go out through `actions`, and what to show comes in through the setters. Init gathers the grid's
 * items from the scene, so it has to run before the per-item setters, which look items up in that
 * list. The header picture and the info button's blink last only while the screen is enabled;
 * OnDisable ends both.
 */
#include "flow/worlds/ScreenWorldsCollection.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/season/SeasonScreens.h"
#include "flow/worlds/ScreenWorldsCollectionItem.h"
#include "flow/worlds/WorldsCollectionImage.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/effects/DoubleBlink.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollection);

namespace {

constexpr float blinkSeconds = 0.5f;
constexpr float blinkRestSeconds = 2.0f;
constexpr float prizeFillSeconds = 0.5f;
constexpr int itemsPerRow = 3;
constexpr int compactRows = 3;
constexpr float compactItemScale = 0.9f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (object) object->SetActive(state);
}

std::string SeasonTitle(int season) {
    if (season == 1) return "SEASON ONE";
    if (season == 2) return "SEASON TWO";
    return fmt::format("SEASON {}", season);
}

}  // namespace

void ScreenWorldsCollection::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("scrollRectContent", scrollRectContent)("seasonTitleLabel", seasonTitleLabel);
    fields("currentWorldImageContainer", currentWorldImageContainer)("titleLabel", titleLabel);
    fields("buttonInfo", buttonInfo)("buttonPackClaim", buttonPackClaim)("buttonExit", buttonExit);
    fields("havePrizeContiner", havePrizeContiner)("noPrizeContiner", noPrizeContiner);
    fields("prizeSphereImage", prizeSphereImage)("prizeProgressFill", prizeProgressFill);
    fields("prizeProgressLabel", prizeProgressLabel)("prizeProgressContainer", prizeProgressContainer);
    fields("prizeMilestone1", prizeMilestone1)("prizeMilestone2", prizeMilestone2);
    fields("prizeMilestone1Target", prizeMilestone1Target)("prizeMilestone2Target", prizeMilestone2Target);
    fields("prizeCardTarget", prizeCardTarget)("prizeSphereTarget", prizeSphereTarget);
    fields("uiSeasonShopDetailsContainer", uiSeasonShopDetailsContainer);
}

// The listeners capture the screen and read `actions` at the moment of the tap, so the callbacks
// may be assigned or replaced after Init.
void ScreenWorldsCollection::Init() {
    if (buttonInfo) buttonInfo->AddListener(*this, [this] { actions.onInfo(); });
    if (buttonPackClaim) buttonPackClaim->AddListener(*this, [this] { actions.onPackClaim(); });
    if (buttonExit) buttonExit->AddListener(*this, [this] { actions.onExit(); });
    // A repeated Init rebuilds the list instead of appending the same items twice.
    collectionItems.clear();
    if (scrollRectContent) {
        const Engine::Transform& content = scrollRectContent->GetTransform();
        for (int i = 0; i < content.ChildCount(); ++i) {
            const Engine::Transform& slot = content.Child(i);
            if (slot.ChildCount() == 0) continue;
            const auto item = slot.Child(0).Object().GetComponent<ScreenWorldsCollectionItem>();
            if (!item) continue;
            item->SetActions(i, {*this, [this](int index) { actions.onItemSelect(index); }},
                             {*this, [this](int index) { actions.onItemClaim(index); }});
            collectionItems.push_back(item);
        }
    }
    UIItem::Init();
}

// The exit button is hidden after the base has shown the screen, and at once even when the screen
// itself animates in.
void ScreenWorldsCollection::Show(bool instant) {
    UIItem::Show(instant);
    if (buttonExit) buttonExit->Hide(true);
}

// The header picture is destroyed here, so SetCurrentWorld has to be called again before the
// header shows a world once more.
void ScreenWorldsCollection::OnDisable() {
    StopHighlightButtonInfo();
    ReleaseCurrentWorldImage();
    UIItem::OnDisable();
}

// Stopping first keeps a second call from running two blinks on one button, and makes the new one
// begin from a visible button.
void ScreenWorldsCollection::StartHighlightButtonInfo() {
    StopHighlightButtonInfo();
    if (!buttonInfo) return;
    StartDoubleBlink(infoBlink, *this, &buttonInfo->Object(), blinkSeconds, blinkRestSeconds);
}

void ScreenWorldsCollection::StopHighlightButtonInfo() {
    infoBlink.Kill();
    // The blink can be killed while the button is switched off, so the button is switched on again
    // here.
    if (buttonInfo) buttonInfo->Object().SetActive(true);
}

// The tint stays white, so only the opacity of the sprite changes and its object stays active.
void ScreenWorldsCollection::SetPrizeImageAlpha(float alpha) {
    if (prizeSphereImage) prizeSphereImage->color = Color{1.0f, 1.0f, 1.0f, alpha};
}

// Without a prize, only the containers, the picture's visibility and its alpha change; bar, label,
// markers and sprite keep their last values.
void ScreenWorldsCollection::SetPrizeDetails(bool prizeAvailable, int progress, int maxProgress, int milestone1,
                                             PrizeType milestone1Type, int milestone2, PrizeType milestone2Type,
                                             VessaSphereModels prizeSphere) {
    SetActive(havePrizeContiner, prizeAvailable);
    if (prizeSphereImage) prizeSphereImage->Object().SetActive(prizeAvailable);
    SetActive(noPrizeContiner, !prizeAvailable);
    // Each update makes the flat picture opaque again, so a caller that wants it invisible must
    // set its alpha after this call.
    SetPrizeImageAlpha(1.0f);
    if (!prizeAvailable) return;
    // A fill still running from an earlier update would pull the bar towards its old share.
    prizeFillAni.Kill();
    // 30 of 120 fills 0.25 of the bar and 130 of 120 stops at 1. A maximum of zero counts as full,
    // which also avoids the division. The label below prints the raw numbers, unclamped.
    const float share = maxProgress > 0 ? Math::Clamp01(static_cast<float>(progress) / maxProgress) : 1.0f;
    if (prizeProgressFill)
        prizeFillAni.Start(*this).Fill(prizeProgressFill, share, prizeFillSeconds, Engine::Ease::OutSine);
    if (prizeProgressLabel) prizeProgressLabel->text = fmt::format("{}\u2009/\u2009{}", progress, maxProgress);
    const float width = prizeProgressContainer ? prizeProgressContainer->Size().x : 0.0f;
    PlaceMilestone(prizeMilestone1, milestone1, maxProgress, milestone1Type, width);
    PlaceMilestone(prizeMilestone2, milestone2, maxProgress, milestone2Type, width);
    if (prizeSphere != VessaSphereModels::none && prizeSphereImage)
        prizeSphereImage->sprite = SphereSprites::GetSprite(prizeSphere);
}

// Places a marker along the bar in proportion to its value: 30 of 120 on a bar 400 wide gives x =
// 100. A value of zero or less hides the marker.
void ScreenWorldsCollection::PlaceMilestone(const Engine::Ref<Engine::RectTransform>& marker, int value,
                                            int maxProgress, PrizeType type, float width) {
    if (!marker) return;
    marker->Object().SetActive(value > 0);
    if (value <= 0 || maxProgress <= 0) return;
    marker->SetAnchoredPosition({static_cast<float>(value) / maxProgress * width, 0.0f});
    // Its children: the marker itself, then one picture for each kind of prize.
    const Engine::Transform& transform = marker->GetTransform();
    // The prize type's number is used as the child index, so the enum's values and the order of
    // the marker's children must change together. A type that matches no child from 1 on leaves
    // every picture off.
    for (int child = 1; child < transform.ChildCount(); ++child)
        transform.Child(child).Object().SetActive(child == static_cast<int>(type));
}

// The grid's insets, spacing and height are the template's: it holds the nine slots of a season of three rows, laid
// out at the cell size of this screen, and the screen has no scrolling of its own. A season of more rows would need a
// taller template; here only the compact rows' scale of the items follows the count.
void ScreenWorldsCollection::SetSeasonDetails(int season, int itemsCount) {
    if (seasonTitleLabel) seasonTitleLabel->text = SeasonTitle(season);
    // Rounds up to whole rows: 7 items give (7 + 2) / 3 = 3, so 7 to 9 items are compact, while 6
    // give 2 rows and keep full scale.
    const bool compact = (itemsCount + itemsPerRow - 1) / itemsPerRow == compactRows;
    for (int i = 0; i < ItemsCount(); ++i) {
        collectionItems[i]->Object().SetActive(i < itemsCount);
        collectionItems[i]->GetTransform().SetLocalScale(compact ? compactItemScale : 1.0f);
    }
}

// `at` checks the index, so one outside the gathered items throws instead of reading past the
// list.
ScreenWorldsCollectionItem& ScreenWorldsCollection::Item(int itemIndex) const {
    return *collectionItems.at(itemIndex);
}

void ScreenWorldsCollection::SetItem_World(int itemIndex, WorldName worldName) {
    Item(itemIndex).SetWorld(worldName);
}

void ScreenWorldsCollection::SetItem_Progress(int itemIndex, int cards, int maxCards, bool updateFill) {
    Item(itemIndex).SetProgress(cards, maxCards, updateFill, true);
}

void ScreenWorldsCollection::SetItem_Selected(int itemIndex, bool isSelected) {
    Item(itemIndex).SetSelected(isSelected);
}

void ScreenWorldsCollection::SetItem_ClaimCards(int itemIndex, int cards, int maxCards, bool updateFill, bool isFree) {
    Item(itemIndex).SetClaimCards(cards, maxCards, updateFill, isFree);
}

// The old picture goes before the new one loads, so a world whose picture fails to load leaves the
// header empty. AutoFit runs last, once parent, margins and the header flag are set.
void ScreenWorldsCollection::SetCurrentWorld(WorldName worldName) {
    ReleaseCurrentWorldImage();
    worldImage = ResourceHandler::LoadWorldImage(worldName);
    if (!worldImage || !currentWorldImageContainer) return;
    Engine::RectTransform& picture = worldImage->Rect();
    picture.GetTransform().SetParent(&currentWorldImageContainer->GetTransform(), false);
    picture.SetMargins(Engine::Insets::All(0.0f));
    worldImage->autoFitForHeader = true;
    worldImage->SetActiveRotation(true);
    worldImage->AutoFit();
}

// The screen owns the loaded picture. Clearing the reference makes a second release harmless, as
// when OnDisable follows an earlier one.
void ScreenWorldsCollection::ReleaseCurrentWorldImage() {
    if (worldImage) Engine::Destroy(worldImage->Object());
    worldImage = nullptr;
}

}  // namespace Vessa
