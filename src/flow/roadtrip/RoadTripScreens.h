#pragma once

// The road trip's screens: home's button, the card over a pack in a level, the prize sticker and the wall of those
// collected, and the details, rewards and end windows. They show what their owners tell them.

#include <map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Camera;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;
class UIRoadTripDoublerTimer;
class UIRoadTripProgressBar;

/// The trip's prize: its sticker.
class UIRoadTripStickerPrize final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSticker(int roadTrip);

    Engine::Ref<Engine::Image> stickerImage;
    std::vector<Engine::Asset<Engine::Sprite>> stickerSprites;
};

/// The stickers of every trip, lit for those collected, on three walls that scroll by without end.
class UIRoadTripStickerWall final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActiveStickers(const std::vector<int>& stickers);

    std::vector<Engine::Ref<Engine::RectTransform>> walls;
    float wallSpeed = 10.0f;
    Color colorStickerOn;
    Color colorStickerOff;

private:
    void Update() override;

    std::map<int, std::vector<Engine::Ref<Engine::Image>>> stickerImages;
};

class UIRoadTripHomeButton final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetAction(Engine::Action<> value) { action = std::move(value); }
    void SetRewardsDetails(int roadTrip);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    void SetDoubler(Engine::TimeSpan remaining);

    Engine::Ref<UIButton> button;
    Engine::Ref<UIRoadTripProgressBar> progressBar;
    Engine::Ref<UIRoadTripDoublerTimer> doublerTimer;

private:
    Engine::Action<> action;
};

class UIRoadTripIngamePackPopup final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetAction(Engine::Action<> value) { OnClaim = std::move(value); }
    /// "+4".
    void SetDetails(int amount);

    Engine::Ref<Engine::Text> amountLabel;
    Engine::Ref<UIButton> buttonClaim;

private:
    Engine::Action<> OnClaim;
};

/// What the three windows share: the trip's sticker, its road, and the places of the ball and the glasses.
class UIRoadTripWindow : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetRewardsDetails(int roadTrip);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    [[nodiscard]] Vector3 GetScreenPointForSpherePrize() const;
    [[nodiscard]] Vector3 GetScreenPointForGlassesPrize() const;

    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::RectTransform> spherePrizeLocation;
    Engine::Ref<Engine::RectTransform> glassesPrizeLocation;
    Engine::Ref<UIRoadTripStickerPrize> stickerPrize;
    Engine::Ref<UIRoadTripProgressBar> progressBar;
};

class UIRoadTripScreenDetails final : public UIRoadTripWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    void SetActiveStickers(const std::vector<int>& stickers);
    /// While time is left: its countdown and one big exit; else the claim and the small exit.
    void SetDoubler(Engine::TimeSpan remaining);

    Engine::Ref<UIRoadTripStickerWall> stickerWall;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonExitBig;
    Engine::Ref<UIButton> buttonExitSmall;
    Engine::Ref<UIRoadTripDoublerTimer> doublerTimer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowClaim();

    Engine::Action<> OnClaim;
    Engine::Action<> OnExit;
};

class UIRoadTripScreenRewards final : public UIRoadTripWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onCollect) { OnCollect = std::move(onCollect); }
    void ShowButton(bool state, bool instant);

    Engine::Ref<UIButton> buttonCollect;

private:
    Engine::Action<> OnCollect;
};

class UIRoadTripScreenEnd final : public UIRoadTripWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onExit) { OnExit = std::move(onExit); }

    Engine::Ref<UIButton> buttonExit;

private:
    Engine::Action<> OnExit;
};

}  // namespace Vessa
