/*
 * Starts the services in two stages and then ties the ad buttons to them. Start builds the shared
 * data and the economy and ends by handing the publisher's controller a callback; OnPublisherReady
 * goes on from there with the consent-aware mediator, the notifications and the ads. The button
 * handlers are added in that second stage, so a press before it does nothing here. Ad results come
 * back through the controller's events to one label, while NextNetworkBehaviour changes how the
 * placeholder network acts in between.
 */
#include "devtools/ServicesShowcase.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Scene.h"
#include "flow/analytics/MediatorLoadWithConsent.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "flow/notifications/NotificationsController.h"
#include "foundation/session/SessionManager.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/OutsideServices.h"
#include "services/account/PlatformAccount.h"
#include "services/ads/AdController.h"
#include "services/ads/PlaceholderAdSdk.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {

using Telvane::AdController;
using Telvane::AdPlacement;

REGISTER_COMPONENT(ServicesShowcase);

// Defined here rather than in the header, where SharedData is only declared: the unique_ptr to it
// needs the complete type to destroy it.
ServicesShowcase::ServicesShowcase() = default;
ServicesShowcase::~ServicesShowcase() = default;

void ServicesShowcase::Describe(Engine::Fields& fields) {
    fields("rewarded", rewarded)("interstitial", interstitial)("network", network)("outcome", outcome);
}

void ServicesShowcase::Start() {
    ResourceHandler::LoadSessionManager();
    shared = std::make_unique<SharedData>();
    shared->mediatorManager = MediatorManager::Create();
    shared->worldsManager = WorldsCollectionManager::Create();
    shared->economy = shared->Keep(std::make_shared<Economy>());
    // The worlds manager has to exist by now, since the economy is initialised with it.
    shared->economy->Init(shared->worldsManager);
    shared->economy->SetPlayerName("Ada");  // a name of the player's own, so the account's is only offered
    PlatformAccount::Bind(*shared->economy);
    HalcynController::Instance()->Init({*this, &ServicesShowcase::OnPublisherReady});
}

// Runs as the callback given to the publisher's controller and relies on `shared` as Start filled
// it.
void ServicesShowcase::OnPublisherReady() {
    MediatorLoadWithConsent::Create(*shared, {});
    // The scene's own controller, which its offline-earnings panel shows, started as the loading state starts one.
    shared->notificationsController = Engine::Scene::FindComponent<NotificationsController>();
    // The scene must hold a NotificationsController, because the one found is used at once.
    shared->notificationsController->Init();

    AdController& ads = AdController::Instance();
    // Both events share this handler, so the label shows the latest result of either kind of ad.
    const auto show = [this](const Telvane::AdViewInfo& info) { outcome->text = Engine::EnumName(info.result); };
    ads.RewardedResultEvent.Add(*this, show);
    ads.InterstitialResultEvent.Add(*this, show);
    // `ads` names the object that Instance returned, not a local one, so the handlers can capture
    // it by reference and still reach it after this method has returned.
    rewarded->onClick.Add(*this, [&ads] { ads.ForceShowRewarded(AdPlacement::DefaultRewardedVideo); });
    interstitial->onClick.Add(*this, [&ads] { ads.ForceShowInterstitial(AdPlacement::DefaultInterstitial); });
    network->onClick.Add(*this, &ServicesShowcase::NextNetworkBehaviour);
}

void ServicesShowcase::NextNetworkBehaviour() {
    using Behaviour = Telvane::PlaceholderAdSdk::Behaviour;
    // The cast is to a reference, so it throws std::bad_cast when the ads service is anything but
    // the placeholder.
    auto& placeholder = dynamic_cast<Telvane::PlaceholderAdSdk&>(*OutsideServices::Get().ads);
    const std::vector<Behaviour> behaviours = Engine::EnumValues<Behaviour>();
    // Steps to the value after the current one and wraps at the end: with three behaviours, the
    // third gives end() and so the first again. The current behaviour has to be among the listed
    // values.
    const auto next = std::ranges::find(behaviours, placeholder.behaviour) + 1;
    placeholder.behaviour = next == behaviours.end() ? behaviours.front() : *next;
    // The caption is the first Text found under the button; it keeps what the scene gave it until
    // the first press.
    network->Object().GetComponentInChildren<Engine::Text>()->text =
        "Network: " + Engine::EnumName(placeholder.behaviour);
}

}  // namespace Vessa
