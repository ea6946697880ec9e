#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/scene/CameraUse.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

class UIRoadTripWindow;
class VisualSphereUIController;
class VisualSphereView;

/// The road-trip ball, with the stickers of the trips finished, and the trip's glasses, over a road-trip window.
class RoadTripPrizeShow {
public:
    static constexpr float showAfter = 0.35f;  // s

    explicit RoadTripPrizeShow(SharedData& shared) : shared(shared) {}

    void Show(const Engine::Owner& owner, const UIRoadTripWindow& window);
    void Release();

private:
    SharedData& shared;
    Engine::Ref<VisualSphereView> view;
    Engine::Ref<VisualSphereUIController> controller;
    Engine::Tween pending;
    CameraUse cameraUse;
};

/// The running trip's window: its sticker, the wall of stickers collected, its road, the road-trip ball in the trip's
/// glasses, and the doubler's claim: every item counts two for 15 minutes.
class MediatorRoadTripScreenDetails final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorRoadTripScreenDetails> Create(SharedData& shared, Engine::Action<> onContinue,
                                                             bool directWidget);
    void Init(Engine::Action<> onContinue, bool directWidget);

private:
    void ScreenDetails_OnClaim();
    void OnClaimSuccess();
    void ScreenDetails_OnExit();
    void OnDestroyMediator() override;

    Engine::Action<> OnContinue;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    bool isPopup = false;
    RoadTripPrizeShow prize{shared};
};

/// The end of a trip: at 30 items its sticker goes on the road-trip ball, which is selected; a trip that ended with 11
/// to 29 shows how far it came.
class MediatorRoadTripScreenRewards final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorRoadTripScreenRewards> Create(SharedData& shared, Engine::Action<> onContinue,
                                                             Engine::Action<> onCollected);
    void Init(Engine::Action<> onContinue, Engine::Action<> onCollected);

private:
    void ScreenRewards_OnCollect();
    void ScreenEnd_OnExit();
    void OnDestroyMediator() override;

    Engine::Action<> OnContinue;
    Engine::Action<> OnCollected;
    bool rewardsCollected = false;
    RoadTripPrizeShow prize{shared};
};

}  // namespace Vessa
