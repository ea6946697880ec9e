#pragma once

#include "engine/core/Action.h"
#include "flow/analytics/EventVocabulary.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/GameModesManager.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

class ScreenPickGame;

/// The cards' tab: deals the pair that the game-mode offers choose onto the pick-a-game window, and starts the picked
/// mode through its opener. Dealing again and the super bonus's card are free offers, granted at once.
class MediatorPickGame final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;
    using Options = GameModesManager::Options;

    /// With `newOptions` a new pair is dealt at once, whatever was dealt before.
    static Engine::Ref<MediatorPickGame> Create(SharedData& shared, Engine::Action<GameMode> onPlay,
                                                Engine::Action<> onContinue, bool newOptions);
    void Init(Engine::Action<GameMode> onPlay, Engine::Action<> onContinue, bool newOptions);

    [[nodiscard]] Options CurrentOptions() const { return currentOptions; }

private:
    void OnDestroyMediator() override;
    void OnScreenShown();
    /// More than a day since the last finished super bonus level.
    [[nodiscard]] bool CanShowSuperBonus() const;
    void OnSelect(int card);
    void Continue();
    void OnContinueButton();
    void OnDealAgain();
    void DealAgainGranted();

    Engine::Action<GameMode> OnPlay;
    Engine::Action<> OnContinue;
    Engine::Ref<GameModesManager> gameModesManager;
    Engine::Ref<ScreenPickGame> screen;
    Options currentOptions{GameMode::none, GameMode::none};
    GameMode selectedOption = GameMode::none;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
};

}  // namespace Vessa
