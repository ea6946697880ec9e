#include "flow/finish/UIMatchThree.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "flow/finish/UIMatchThreeItem.h"
#include "flow/finish/UIMatchThreeLocker.h"
#include "flow/finish/UIMatchThreePrizeDisplay.h"
#include "foundation/device/HapticFeedback.h"
#include "ui/UIPublicEvents.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/rewards/UIConfettiParticles.h"

namespace Vessa {

REGISTER_COMPONENT(UIMatchThree);

namespace {
constexpr float backgroundAlpha = 0.85f;
constexpr float prizesDrop = 600.0f;  // canvas units above their place, where the rows come down from
constexpr float collectDelay = 1.3f;
constexpr float checkDelay = 2.5f;
constexpr float celebrateAt = 2.0f;
constexpr float bannerSeconds = 0.5f;
}  // namespace

void UIMatchThree::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("background", background)("cabinetPicture", cabinetPicture)("pictureSize", pictureSize);
    fields("prizeBallPicture", prizeBallPicture);
    fields("congratulationsContainer", congratulationsContainer)("displayKeys", displayKeys);
    fields("itemsButtonsContainer", itemsButtonsContainer)("itemsSpacing", itemsSpacing);
    fields("cabinetPositionBack", cabinetPositionBack)("cabinetPositionFront", cabinetPositionFront);
    fields("cabinetScaleFront", cabinetScaleFront)("prizesContainer", prizesContainer)("prizesDisplay", prizesDisplay);
    fields("confettiParticles", confettiParticles);
}

void UIMatchThree::Init() {
    UIItem::Init();
    if (prizesContainer) prizesContainerPos = prizesContainer->AnchoredPosition();
    if (!itemsButtonsContainer) return;
    for (Engine::Transform* child : itemsButtonsContainer->GetTransform().Children()) {
        const Engine::Ref<Engine::Button> button = child->Object().GetComponent<Engine::Button>();
        const int index = static_cast<int>(itemsButtons.size());
        if (button) button->onClick.Add(*this, [this, index] { OnButtonItem(index); });
        itemsButtons.push_back(button);
    }
}

void UIMatchThree::SetCabinetRig(Engine::Ref<Engine::Transform> rig) {
    cabinetRig = rig;
    BuildCabinet();
}

void UIMatchThree::BuildCabinet() {
    if (built || !cabinetRig) return;
    built = true;
    theCamera = cabinetRig->Object().GetComponent<Engine::Camera>();
    if (const auto front = cabinetRig->FindDescendant("PrizeBallCamera"))
        prizeBallCamera = front->Object().GetComponent<Engine::Camera>();
    itemsCabinet = cabinetRig->FindDescendant("Cabinet");
    itemsContainer = cabinetRig->FindDescendant("Lockers");
    if (const auto item = cabinetRig->FindDescendant("Item")) itemTemplate = item->Object();
    if (itemTemplate) itemTemplate->SetActive(false);
    if (!itemsContainer || itemsContainer->Children().empty()) return;
    Engine::SceneObject& first = itemsContainer->Children().front()->Object();
    first.SetName("item_00");
    const Vector3 origin = first.GetTransform().LocalPosition();
    itemsLockers.push_back(first.GetComponent<UIMatchThreeLocker>());
    for (int i = 1; i < lockersCount; ++i) {
        Engine::SceneObject& copy = Engine::Instantiate(first, itemsContainer);
        copy.SetName(fmt::format("item_{:02}", i));
        const int column = i % columns;
        const int row = i / columns;
        copy.GetTransform().SetLocalPosition(origin + Vector3{itemsSpacing.x * static_cast<float>(column),
                                                              -itemsSpacing.y * static_cast<float>(row), 0.0f});
        itemsLockers.push_back(copy.GetComponent<UIMatchThreeLocker>());
    }
}

Engine::Ref<UIMatchThreeLocker> UIMatchThree::Locker(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < itemsLockers.size() ? itemsLockers[at] : Engine::Ref<UIMatchThreeLocker>();
}

Engine::Ref<UIMatchThreePrizeDisplay> UIMatchThree::PrizeRow(int kind) const {
    const auto at = static_cast<std::size_t>(kind - 1);
    return kind >= 1 && at < prizesDisplay.size() ? prizesDisplay[at] : Engine::Ref<UIMatchThreePrizeDisplay>();
}

bool UIMatchThree::ButtonTakesPicks(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < itemsButtons.size() && itemsButtons[at] && itemsButtons[at]->Interactable();
}

void UIMatchThree::SetActions(Engine::Action<int> onSelected) {
    onItemSelected = std::move(onSelected);
}

void UIMatchThree::OnButtonItem(int index) {
    if (!ButtonTakesPicks(index)) return;
    if (onItemSelected) onItemSelected(index);
}

void UIMatchThree::Hide(bool instant) {
    aniShow.Kill();
    aniCelebrate.Kill();
    for (const auto& item : visualItems) {
        if (item) Engine::Destroy(item->Object());
    }
    visualItems.clear();
    if (confettiParticles) confettiParticles->Hide();
    if (theCamera) theCamera->SetEnabled(false);
    if (prizeBallCamera) prizeBallCamera->SetEnabled(false);
    if (cabinetRig) cabinetRig->Object().SetActive(false);
    UIItem::Hide(instant);
}

Vector2 UIMatchThree::CanvasPointOf(const Vector3& world) const {
    if (!theCamera || !cabinetPicture) return Math::zero;
    const Vector3 viewport = theCamera->WorldToViewportPoint(world);
    const Vector2 size = cabinetPicture->GetComponent<Engine::RectTransform>()->Size();
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

Vector3 UIMatchThree::PrizeBallPoint() const {
    const Engine::Ref<UIMatchThreePrizeDisplay> row = PrizeRow(3);
    const Engine::Ref<Engine::RectTransform> marker = row ? row->BallMarker() : nullptr;
    if (!marker || !prizeBallPicture || !prizesContainer) return Math::zero;
    const auto picture = prizeBallPicture->GetComponent<Engine::RectTransform>();
    // The rows may still be coming down: the marker is taken where it stands once they are in place.
    const Vector2 drop = prizesContainer->AnchoredPosition() - prizesContainerPos;
    const Engine::Rect rect = picture->LocalRect();
    const Vector2 local = picture->ScreenToLocal(marker->ScreenPoint()) - drop;
    const Vector2 fraction = (local - rect.Min()) / glm::max(rect.Size(), 1.0f);
    return {fraction * Vector2(pictureSize), 0.0f};
}

void UIMatchThree::PlaceButtons() {
    for (std::size_t i = 0; i < itemsButtons.size() && i < itemsLockers.size(); ++i) {
        if (!itemsButtons[i] || !itemsLockers[i]) continue;
        itemsButtons[i]->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
            CanvasPointOf(itemsLockers[i]->GetTransform().Position()));
    }
}

void UIMatchThree::SetInitialDetails(bool animated) {
    BuildCabinet();
    if (cabinetRig) cabinetRig->Object().SetActive(true);
    if (theCamera) {
        if (!cabinetTexture)
            cabinetTexture = std::make_shared<Engine::RenderTexture>(pictureSize.x, pictureSize.y, true);
        theCamera->targetTexture = cabinetTexture;
        theCamera->SetEnabled(true);
        if (cabinetPicture) cabinetPicture->SetTexture(cabinetTexture);
    }
    if (prizeBallCamera) {
        if (!prizeBallTexture)
            prizeBallTexture = std::make_shared<Engine::RenderTexture>(pictureSize.x, pictureSize.y, true);
        prizeBallCamera->targetTexture = prizeBallTexture;
        prizeBallCamera->SetEnabled(true);
        if (prizeBallPicture) prizeBallPicture->SetTexture(prizeBallTexture);
    }
    if (confettiParticles) confettiParticles->Hide();
    aniCelebrate.Kill();
    if (congratulationsContainer) congratulationsContainer->GetTransform().SetLocalScale(0.0f);
    if (displayKeys) displayKeys->Hide(true);
    SetItemsIteractable(false);
    const auto pose = [this](float v) {
        if (itemsCabinet) {
            itemsCabinet->SetLocalPosition(Math::LerpUnclamped(cabinetPositionBack, cabinetPositionFront, v));
            itemsCabinet->SetLocalScale(Math::LerpUnclamped(Math::zero, cabinetScaleFront, v));
        }
        if (prizesContainer) {
            prizesContainer->SetAnchoredPosition(prizesContainerPos + Vector2{0.0f, prizesDrop * (1.0f - v)});
        }
    };
    const auto fade = [this](float v) {
        if (background) background->color.a = v * backgroundAlpha;
    };
    const auto opened = [this] {
        PlaceButtons();
        ShowKeys(true, 3, true);
        SetItemsIteractable(true);
    };
    if (!animated) {
        pose(1.0f), fade(1.0f);
        opened();
        return;
    }
    pose(0.0f), fade(0.0f);
    aniShow.Start(*this)
        .At(0.1f)
        .Progress(0.3f, Engine::Ease::OutSine, pose)
        .At(0.3f)
        .Progress(0.2f, Engine::Ease::OutSine, fade)
        .At(openingSeconds)
        .Call(opened);
}

void UIMatchThree::ShowKeys(bool state, int keysCount, bool animate) {
    if (!displayKeys) return;
    displayKeys->Show(state, false);
    if (!state) return;
    displayKeys->SetNumberOfStars(keysCount);
    if (animate) displayKeys->ShowAnimated(0, keysCount, 0.3f, 0.25f);
}

void UIMatchThree::SetItemsIteractable(bool state) {
    for (const auto& button : itemsButtons) {
        const auto at = static_cast<std::size_t>(&button - itemsButtons.data());
        if (button) button->SetInteractable(state && (at >= opened.size() || !opened[at]));
    }
}

void UIMatchThree::SetPrizeDetails(const std::array<MatchThreeUserData::PrizeType, 3>& prizes,
                                   const std::array<int, 3>& amounts, VessaSphereModels prizeSphere) {
    currentPrizes = prizes;
    const auto sprite = prizeSphere != VessaSphereModels::none ? SphereSprites::GetSprite(prizeSphere)
                                                               : Engine::Asset<Engine::Sprite>();
    for (std::size_t i = 0; i < prizesDisplay.size() && i < 3; ++i) {
        if (prizesDisplay[i]) prizesDisplay[i]->SetPrize(prizes[i], amounts[i], sprite);
    }
}

Engine::Ref<UIMatchThreeItem> UIMatchThree::GetVisualItem(int kind) {
    if (!itemTemplate || kind < 1 || kind > 3) return {};
    Engine::SceneObject& copy = Engine::Instantiate(*itemTemplate, itemTemplate->GetTransform().Parent());
    const Engine::Ref<UIMatchThreeItem> item = copy.GetComponent<UIMatchThreeItem>();
    item->SetActivePrize(currentPrizes[static_cast<std::size_t>(kind - 1)]);
    item->ShowHighlight(true);
    visualItems.push_back(item);
    return item;
}

void UIMatchThree::SetItemsDetails(const std::vector<int>& unlockedItems, const std::array<int, 12>& progression) {
    std::array<int, 3> counts{};
    opened.fill(false);
    for (std::size_t i = 0; i < itemsButtons.size(); ++i) {
        if (itemsButtons[i]) itemsButtons[i]->SetInteractable(true);
        if (i < itemsLockers.size() && itemsLockers[i]) itemsLockers[i]->SetUnlocked(false, false);
    }
    for (std::size_t n = 0; n < unlockedItems.size() && n < progression.size(); ++n) {
        const int locker = unlockedItems[n];
        const int kind = progression[n];
        if (locker < 0 || locker >= lockersCount) continue;
        const auto at = static_cast<std::size_t>(locker);
        opened[at] = true;
        if (at < itemsButtons.size() && itemsButtons[at]) itemsButtons[at]->SetInteractable(false);
        if (const auto lockerRef = Locker(locker)) {
            if (!lockerRef->ActiveItem()) lockerRef->SetActiveItem(GetVisualItem(kind));
            lockerRef->SetUnlocked(true, false);
        }
        int& count = counts[static_cast<std::size_t>(kind - 1)];
        count = std::min(count + 1, 3);
    }
    for (int kind = 1; kind <= 3; ++kind) {
        const auto row = PrizeRow(kind);
        if (!row) continue;
        row->ClearItems();
        const int count = counts[static_cast<std::size_t>(kind - 1)];
        for (int place = 0; place < count; ++place) row->SetItem(place);
        row->SetCompleted(count == 3, false, 0.0f);
    }
}

void UIMatchThree::UnlockItem(int itemIndex, int item, bool justMatchedThree) {
    aniCelebrate.Kill();
    if (congratulationsContainer) congratulationsContainer->GetTransform().SetLocalScale(0.0f);
    const auto at = static_cast<std::size_t>(itemIndex);
    if (itemIndex < 0 || itemIndex >= lockersCount) return;
    opened[at] = true;
    if (at < itemsButtons.size() && itemsButtons[at]) itemsButtons[at]->SetInteractable(false);
    const auto locker = Locker(itemIndex);
    if (!locker) return;
    if (!locker->ActiveItem()) locker->SetActiveItem(GetVisualItem(item));
    locker->SetUnlocked(true, true);
    const auto row = PrizeRow(item);
    if (!row || !row->CanAddItem()) return;
    row->AddItem(CanvasPointOf(locker->GetTransform().Position()), collectDelay);
    row->SetCompleted(justMatchedThree, true, checkDelay);
    if (!justMatchedThree) return;
    aniCelebrate.Start(*this).At(celebrateAt).Call([this, item] { ShowConfettiParticles(item); });
    if (congratulationsContainer) {
        aniCelebrate.At(celebrateAt)
            .Scale(congratulationsContainer->GetTransform(), 1.0f, bannerSeconds, Engine::Ease::InQuad);
    }
}

void UIMatchThree::ShowConfettiParticles(int kind) {
    if (confettiParticles) {
        const auto row = PrizeRow(kind);
        confettiParticles->Show(row ? row->Rect() : Rect());
    }
    UIPublicEvents::FireOnMiniGameFinish();
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::Success);
}

// The idle wave: the closed lockers pulse one after another.

void UIMatchThree::StartIdleAnimation() {
    delayedIdle.Kill();
    isIdle = true;
    lastIdleShowIndex = -1;
    lastIdleShowTime = Engine::Time::Now() + 1.0f;
}

void UIMatchThree::StartIdleAnimation(float delay) {
    delayedIdle = Engine::DelayedCall(*this, delay, [this] { StartIdleAnimation(); });
}

void UIMatchThree::StopIdleAnimation() {
    delayedIdle.Kill();
    isIdle = false;
}

void UIMatchThree::LateUpdate() {
    if (!isIdle || Engine::Time::Now() <= lastIdleShowTime + idleStep) return;
    lastIdleShowTime = Engine::Time::Now();
    for (int i = lastIdleShowIndex + 1; i < static_cast<int>(itemsLockers.size()); ++i) {
        const auto locker = Locker(i);
        if (!locker || locker->IsUnlocked()) continue;
        locker->StartIdle();
        lastIdleShowIndex = i;
        return;
    }
    lastIdleShowIndex = -1;
}

}  // namespace Vessa
