#pragma once

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/GameMode.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

class PickGameCarousel;
class ScreenGameModesInGame;

/// The carousel of the six game modes over a level in progress: the player turns it to a mode and plays it, for free,
/// or leaves it and rolls on. It closes itself either way, then calls the opener back.
class MediatorPickGameCarousel final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    /// `coreGame` when it opens over a level run.
    static Engine::Ref<MediatorPickGameCarousel> Create(SharedData& shared, Engine::Action<GameMode> onPlay,
                                                        Engine::Action<> onContinue, bool coreGame);
    void Init(Engine::Action<GameMode> onPlay, Engine::Action<> onContinue, bool coreGame);

    /// Any mode but none; the super bonus only when asked for.
    static GameMode RandomGameMode(bool includeSuperBonus);

private:
    void OnPanelShown();
    void OnClaim();
    void OnClaimGranted();
    void OnExit();
    void OnDestroyMediator() override;
    [[nodiscard]] PickGameCarousel& Carousel() const;

    Engine::Action<GameMode> OnPlay;
    Engine::Action<> OnContinue;
    GameMode selectedOption = GameMode::none;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    bool openInCoreGame = false;
    Engine::Ref<ScreenGameModesInGame> screenGameModesInGame;
    bool claiming = false;
};

}  // namespace Vessa
