#pragma once

#include <array>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/render/RenderTexture.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/MatchThreeUserData.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Button;
class Camera;
class Image;
}  // namespace Engine

class StarsDisplay;

namespace Vessa {

class UIConfettiParticles;
class UIMatchThreeItem;
class UIMatchThreeLocker;
class UIMatchThreePrizeDisplay;

/// The lockers game's screen: a cabinet of twelve lockers in 3D, drawn by its own camera into a picture, a touch area
/// over each locker, the three prize rows and the keys. It opens the lockers it is told to, on the kinds it is told,
/// and holds no rules: its owner hears the picks.
class UIMatchThree final : public UIItem {
public:
    static constexpr int columns = 3;
    static constexpr int lockersCount = 12;
    static constexpr float openingSeconds = 0.5f;
    static constexpr float idleStep = 0.15f;  // s between two lockers' pulses

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Hide;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<int> onItemSelected);
    void OnButtonItem(int index);
    void SetInitialDetails(bool animated);
    void ShowKeys(bool state, int keysCount, bool animate);
    void SetItemsIteractable(bool state);
    void SetPrizeDetails(const std::array<MatchThreeUserData::PrizeType, 3>& prizes, const std::array<int, 3>& amounts,
                         VessaSphereModels prizeSphere);
    void SetItemsDetails(const std::vector<int>& unlockedItems, const std::array<int, 12>& progression);
    void UnlockItem(int itemIndex, int item, bool justMatchedThree);
    void StartIdleAnimation();
    void StartIdleAnimation(float delay);
    void StopIdleAnimation();

    [[nodiscard]] Engine::Ref<UIMatchThreeLocker> Locker(int index) const;
    [[nodiscard]] Engine::Ref<UIMatchThreePrizeDisplay> PrizeRow(int kind) const;
    [[nodiscard]] bool ButtonTakesPicks(int index) const;

    /// The cabinet's 3D rig, which stands apart from the world with its own camera. Its lockers are made here, once.
    void SetCabinetRig(Engine::Ref<Engine::Transform> rig);

    /// The camera that draws the prize ball over the prize rows, and where, in its picture's pixels, the ball row's
    /// marker stands once the rows have come down.
    [[nodiscard]] Engine::Ref<Engine::Camera> PrizeBallCamera() const { return prizeBallCamera; }
    [[nodiscard]] Vector3 PrizeBallPoint() const;

private:
    void LateUpdate() override;
    void BuildCabinet();
    [[nodiscard]] Engine::Ref<UIMatchThreeItem> GetVisualItem(int kind);
    [[nodiscard]] Vector2 CanvasPointOf(const Vector3& world) const;
    void PlaceButtons();
    void ShowConfettiParticles(int row);

    Engine::Action<int> onItemSelected;
    Engine::Ref<Engine::Transform> cabinetRig;
    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> cabinetPicture;
    Vector2Int pictureSize{720, 1280};
    Engine::Asset<Engine::RenderTexture> cabinetTexture;
    Engine::Ref<Engine::Camera> prizeBallCamera;
    Engine::Ref<Engine::Image> prizeBallPicture;
    Engine::Asset<Engine::RenderTexture> prizeBallTexture;
    Engine::Ref<Engine::RectTransform> congratulationsContainer;
    Engine::Ref<StarsDisplay> displayKeys;
    Engine::Ref<Engine::RectTransform> itemsButtonsContainer;
    std::vector<Engine::Ref<Engine::Button>> itemsButtons;
    /// The lockers opened in this game, which take no more picks.
    std::array<bool, lockersCount> opened{};
    Engine::Ref<Engine::Transform> itemsCabinet;
    Engine::Ref<Engine::Transform> itemsContainer;
    std::vector<Engine::Ref<UIMatchThreeLocker>> itemsLockers;
    Vector2 itemsSpacing{1.0f, 1.0f};
    Vector3 cabinetPositionBack = Math::zero;
    Vector3 cabinetPositionFront = Math::zero;
    Vector3 cabinetScaleFront = Math::one;
    Engine::Ref<Engine::RectTransform> prizesContainer;
    Vector2 prizesContainerPos = Math::zero;
    std::vector<Engine::Ref<UIMatchThreePrizeDisplay>> prizesDisplay;
    Engine::Ref<UIConfettiParticles> confettiParticles;
    std::array<MatchThreeUserData::PrizeType, 3> currentPrizes{};
    Engine::Ref<Engine::SceneObject> itemTemplate;
    std::vector<Engine::Ref<UIMatchThreeItem>> visualItems;
    bool isIdle = false;
    int lastIdleShowIndex = -1;
    float lastIdleShowTime = 0.0f;
    Engine::Tween aniShow;
    Engine::Tween delayedIdle;
    Engine::Tween aniCelebrate;
    bool built = false;
};

}  // namespace Vessa
