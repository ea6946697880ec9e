#pragma once

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

/// The season's window: the items towards the three milestones, the days left, and the doubler, whose claim makes
/// every item of a level count two for 15 minutes. Below level 10 it is only a notice.
class MediatorSeasonScreenDetails final : public BaseMediator {
public:
    enum class OpenSource { seasonStart, homeOfferPopup, directWidget, deepLink };
    static constexpr std::string_view reachLevelLabel = "REACH LEVEL 10!";
    static constexpr float claimLands = 0.85f;  // s: the ticket's animation

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorSeasonScreenDetails> Create(SharedData& shared, Engine::Action<> onContinue,
                                                           OpenSource openSource);
    void Init(Engine::Action<> onContinue, OpenSource openSource);

private:
    void ScreenDetails_OnClaim();
    void OnClaimSuccess();
    void ScreenDetails_OnExit();
    void OnDestroyMediator() override;

    Engine::Action<> OnContinue;
    OpenSource source = OpenSource::seasonStart;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
};

}  // namespace Vessa
