/*
 * Shows one world's state from three inputs: its cards, its pending claim and whether it is
 * selected. SetProgress, SetClaimCards and SetSelected each store their input and refresh the
 * parts that depend on it, reading the flags left by the other two. SetSelected belongs after
 * SetProgress, because it works out from isUnlocked whether the item can be tapped and whether it
 * offers selection. AddCards and AddWildcard change the counts at once and let the bars catch up
 * through itemAni, the one tween that they share, so a new change stops the previous animation.
 */
#include "flow/worlds/ScreenWorldsCollectionItem.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/WorldUIDetails.h"
#include "flow/worlds/WorldsCollectionImage.h"
#include "gameplay/environment/scenery/GameObjectRotator.h"
#include "progress/worlds/WorldsCollectionSettings.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollectionItem);

namespace {

constexpr float selectedPortalScale = 1.12f;
constexpr Vector2 selectedPortalPosition{0.0f, 47.0f};
constexpr Vector2 portalPosition{0.0f, 28.0f};
constexpr float lockRise = 20.0f;
constexpr float lockSquash = 0.8f;
constexpr float lockSquashSeconds = 0.15f;
constexpr float lockFall = 100.0f;
constexpr float lockFallSeconds = 0.35f;
constexpr float wildcardPopScale = 1.1f;

// Thin spaces stand on both sides of the slash.
std::string CardsText(int cards, int maxCards) {
    return fmt::format("{}\u2009/\u2009{}", cards, maxCards);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void ScreenWorldsCollectionItem::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("itemIndex", itemIndex)("canvasGroup", canvasGroup)("portalContainer", portalContainer);
    fields("worldsImageContainer", worldsImageContainer)("itemBg", itemBg)("itemFg", itemFg)("itemShadow", itemShadow);
    fields("containerSelectedBg", containerSelectedBg)("containerSelectedFg", containerSelectedFg);
    fields("containerSelect", containerSelect)("containerLocked", containerLocked)("lockIcon", lockIcon);
    fields("selectLabel", selectLabel)("worldLabel", worldLabel)("containerProgress", containerProgress);
    fields("progressFill", progressFill)("progressFillMore", progressFillMore)("progressLabel", progressLabel);
    fields("buttonClaim", buttonClaim)("buttonClaimIconPlay", buttonClaimIconPlay);
    fields("buttonClaimIconFree", buttonClaimIconFree)("worldName", worldName);
}

void ScreenWorldsCollectionItem::Init() {
    UIButton::Init();
    // The index is read at the tap, so SetActions may set it after Init.
    AddListener(*this, [this] { OnSelect(itemIndex); });
    if (buttonClaim) buttonClaim->AddListener(*this, [this] { OnClaim(itemIndex); });
    // ResetLockIcon returns the lock to this spot, so it must be recorded before AddCards first
    // moves the lock.
    if (lockIcon) lockIconInitPos = lockIcon->AnchoredPosition();
}

void ScreenWorldsCollectionItem::OnDisable() {
    // The picture lives only while the item is enabled; SetWorld has to run again to bring one
    // back.
    ReleaseWorldImage();
    StopAni();
    UIButton::OnDisable();
}

void ScreenWorldsCollectionItem::SetActions(int index, Engine::Action<int> onSelect, Engine::Action<int> onClaim) {
    itemIndex = index;
    OnSelect = std::move(onSelect);
    OnClaim = std::move(onClaim);
}

void ScreenWorldsCollectionItem::SetWorld(WorldName world) {
    worldName = world;
    Object().SetName("World " + Engine::EnumName(world));
    if (worldLabel) worldLabel->text = WorldDisplayName(world);
    // The old picture must go before the reference is overwritten, or nothing here could destroy
    // it any more.
    ReleaseWorldImage();
    worldImage = ResourceHandler::LoadWorldImage(world);
    if (worldImage && worldsImageContainer) {
        Engine::RectTransform& picture = worldImage->Rect();
        picture.GetTransform().SetParent(&worldsImageContainer->GetTransform(), false);
        picture.SetMargins(Engine::Insets::All(0.0f));
        // The whole height of the panorama, and as much of its width as the frame's shape holds.
        worldImage->autoFitForHeader = true;
        worldImage->AutoFit();
    }
    const WorldUIDetails::Colors colors = ResourceHandler::LoadWorldUIDetails(world);
    if (itemBg) itemBg->color = colors.colorItemBg;
    if (itemFg) itemFg->color = colors.colorItemFg;
}

float ScreenWorldsCollectionItem::FillMore() const {
    // A world that needs no cards, as the first does not, is full.
    if (maxCards <= 0) return 1.0f;
    // With 3 cards and 2 waiting out of 10 this gives 0.5, while progressFill stands at 0.3. The
    // casts keep the division from being cut to a whole number.
    return static_cast<float>(cards + claimCards) / static_cast<float>(maxCards);
}

// Stores the counts and redraws what the flags ask for. AddCards passes updateFill as false to
// leave the bars at their old length for its animation; updateLocked as false likewise leaves the
// lock and its containers alone. The label, isUnlocked and the shadow change either way.
void ScreenWorldsCollectionItem::SetProgress(int cardsCount, int maxCardsCount, bool updateFill, bool updateLocked) {
    StopAni();
    // 4 of 5 is locked, 5 of 5 is not, and neither is 0 of 0, so a world that needs no cards
    // starts unlocked.
    const bool locked = cardsCount < maxCardsCount;
    cards = cardsCount;
    maxCards = maxCardsCount;
    if (updateLocked) {
        // An unlock animation stopped midway leaves the lock outside its container, turned or
        // squashed.
        ResetLockIcon();
        SetActive(containerProgress, locked);
        // A pending claim takes the lock's place with the claim button; SetClaimCards applies the
        // same rule, so the two may be called in either order.
        SetActive(containerLocked, locked && !isClaimActive);
        SetActive(containerSelect, !locked);
        if (selectLabel) selectLabel->text = "SELECT";
    }
    if (updateFill) {
        if (progressFill) progressFill->fillAmount = locked ? static_cast<float>(cards) / maxCards : 1.0f;
        if (progressFillMore) progressFillMore->fillAmount = FillMore();
    }
    if (progressLabel) progressLabel->text = CardsText(cards, maxCards);
    isUnlocked = !locked;
    UpdateItemShadow();
}

void ScreenWorldsCollectionItem::SetSelected(bool state) {
    isSelected = state;
    SetActive(containerSelectedBg, state);
    SetActive(containerSelectedFg, state);
    if (portalContainer) {
        portalContainer->GetTransform().SetLocalScale(state ? selectedPortalScale : 1.0f);
        portalContainer->SetAnchoredPosition(state ? selectedPortalPosition : portalPosition);
    }
    // Neither a locked world nor the one already selected can be chosen by a tap.
    SetInteractable(isUnlocked && !isSelected);
    // The world in play wears its mark instead of the offer to choose it.
    if (isUnlocked) SetActive(containerSelect, !state);
    UpdateItemShadow();
    if (!itemFg) return;
    if (const auto rotator = itemFg->GetComponent<GameObjectRotator>()) rotator->SetEnabled(state);
    // The rotator stops at whatever angle it has reached, so a deselected frame is turned back
    // upright.
    if (!state) itemFg->GetTransform().SetLocalRotation(Math::identity);
}

// Any count above zero makes the claim active, which shows the button and hides the lock. Zero
// withdraws the offer, and the lock returns if the world is still locked.
void ScreenWorldsCollectionItem::SetClaimCards(int claimCardsCount, int maxClaimCardsCount, bool updateFill,
                                               bool isFree) {
    claimCards = claimCardsCount;
    maxClaimCards = maxClaimCardsCount;
    isClaimActive = claimCards > 0;
    if (updateFill && progressFillMore) progressFillMore->fillAmount = FillMore();
    SetActive(containerLocked, !isUnlocked && !isClaimActive);
    if (buttonClaim) buttonClaim->Object().SetActive(isClaimActive);
    SetActive(buttonClaimIconFree, isFree);
    SetActive(buttonClaimIconPlay, !isFree);
    UpdateItemShadow();
}

// The shadow marks an item that has something to tap: a claim, or an unlocked world not yet
// selected. Each of the three setters calls this, since each changes one of the flags.
void ScreenWorldsCollectionItem::UpdateItemShadow() {
    if (itemShadow) itemShadow->SetEnabled(isClaimActive || (isUnlocked && !isSelected));
}

void ScreenWorldsCollectionItem::AddCards(int addCards, bool updateLocked) {
    if (cards >= maxCards) return;
    // The label jumps to the new count here, while the bars keep their old length until the tween
    // below fills them.
    SetProgress(cards + addCards, maxCards, false, updateLocked);
    // The new cards are already counted: 3 plus 1 out of 10 gives 0.4, and with a claim of 2
    // pending the second bar goes to 0.6.
    const float fill = isUnlocked ? 1.0f : static_cast<float>(cards) / maxCards;
    const float fillMore = isClaimActive ? FillMore() : fill;
    itemAni.Start(*this).Delay(lockBreakDelay).Fill(progressFill, fill, fillSeconds, Engine::Ease::OutSine);
    itemAni.Fill(progressFillMore, fillMore, fillSeconds, Engine::Ease::OutSine);
    // While the world is still locked, filling the bars is all there is to do.
    if (!isUnlocked || !lockIcon) return;
    // The lock breaks: it leaves the locked container, which the unlocked look hides, and is moved from where it
    // stands under the item. With the second fill it hops and squashes, then the world shows its unlocked look and
    // the lock falls away turning.
    lockIcon->GetTransform().SetParent(&GetTransform(), true);
    // Read after the change of parent, because the anchored position is measured against the new
    // one.
    const float startY = lockIcon->AnchoredPosition().y;
    // ShowUnlockedLook comes before the fall, so the lock drops in front of the unlocked item.
    // ResetLockIcon comes last and puts it back into the container that is hidden by then, which
    // takes it off the screen.
    itemAni.Join()
        .AnchorY(lockIcon, startY + lockRise, lockSquashSeconds, Engine::Ease::OutQuad)
        .Join()
        .ScaleY(lockIcon, lockSquash, lockSquashSeconds)
        .At(fillSeconds + lockSquashSeconds)
        .ScaleY(lockIcon, 1.0f, lockSquashSeconds)
        .Call([this] { ShowUnlockedLook(); })
        .AnchorY(lockIcon, startY - lockFall, lockFallSeconds, Engine::Ease::InQuad)
        .Join()
        .Rotate(lockIcon, Vector3{0.0f, 45.0f, 0.0f}, lockFallSeconds, Engine::Ease::OutBack)
        .Join()
        .Scale(lockIcon, 1.0f, lockFallSeconds, Engine::Ease::OutBack)
        .Call([this] { ResetLockIcon(); });
}

// The item can't be tapped while it reads UNLOCKED; a later SetSelected works out afresh whether
// it can.
void ScreenWorldsCollectionItem::ShowUnlockedLook() {
    SetActive(containerProgress, false);
    SetActive(containerLocked, false);
    if (buttonClaim) buttonClaim->Object().SetActive(false);
    SetActive(containerSelect, true);
    if (selectLabel) selectLabel->text = "UNLOCKED";
    SetInteractable(false);
}

void ScreenWorldsCollectionItem::AddWildcard() {
    // The whole offer becomes pending at once. The bar isn't updated here, so that the tween below
    // can grow it to the new share.
    SetClaimCards(maxClaimCards, maxClaimCards, false, false);
    StopAni();
    GetTransform().SetLocalScale(wildcardPopScale);
    itemAni.Start(*this).Fill(progressFill, maxCards > 0 ? static_cast<float>(cards) / maxCards : 1.0f, 0.2f,
                              Engine::Ease::OutSine);
    // Both fills and the shrink from 1.1 back to normal size start together at 0, each with its
    // own length.
    if (isClaimActive) itemAni.At(0.0f).Fill(progressFillMore, FillMore(), fillSeconds, Engine::Ease::OutSine);
    itemAni.At(0.0f).Scale(*this, 1.0f, 0.5f, Engine::Ease::OutSine);
}

// Undoes everything AddCards does to the lock: parent, position, turn and squash. The position is
// set after the parent because it is relative to it.
void ScreenWorldsCollectionItem::ResetLockIcon() {
    if (!lockIcon || !containerLocked) return;
    lockIcon->GetTransform().SetParent(&containerLocked->GetTransform(), true);
    lockIcon->SetAnchoredPosition(lockIconInitPos);
    lockIcon->GetTransform().SetLocalRotation(Math::identity);
    lockIcon->GetTransform().SetLocalScale(1.0f);
}

void ScreenWorldsCollectionItem::ReleaseWorldImage() {
    if (worldImage) Engine::Destroy(worldImage->Object());
    worldImage = nullptr;
}

Engine::Ref<Engine::RectTransform> ScreenWorldsCollectionItem::CardTarget() const {
    // Without a picture container the card lands on the item itself.
    return worldsImageContainer ? worldsImageContainer : Engine::Ref<Engine::RectTransform>(&Rect());
}

}  // namespace Vessa
