#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "progress/economy/GameMode.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

class PickGameCarousel;
class ScreenDailyTrialsCollect;
class ScreenGameModesHome;
class ScreenNoCoins;
class UIItem;

/// The cards' tab while the daily trials run: the player turns the carousel to a mode and plays it for coins, each
/// play of a mode dearer than the last, and collects the trials' milestones here for packs of world cards.
class MediatorPickGameHome final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    /// `onExitNeeded` follows a visit to the worlds collection, with whether a world and a ball were unlocked.
    static Engine::Ref<MediatorPickGameHome> Create(SharedData& shared, Engine::Action<GameMode> onPlay,
                                                    Engine::Action<bool, bool> onExitNeeded);
    void Init(Engine::Action<GameMode> onPlay, Engine::Action<bool, bool> onExitNeeded);

    [[nodiscard]] GameMode SelectedOption() const { return selectedOption; }

private:
    void OnDestroyMediator() override;
    void OnScreenShown();
    void FillPanel(int milestone);
    void UpdatePrice();
    void OnPlayButton();
    void PlaySelected();
    void ShowNoCoins();
    void OnNoCoinsShown();
    void OnNoCoinsClaim();
    void CloseNoCoins();
    void OnCollectShown();
    void OnCollectClaim();
    void OnWorldsExit(bool worldUnlocked, bool sphereUnlocked);
    /// Hides home's own buttons, or shows again those it hid.
    void HideHome(bool hide);
    void CloseScreens(bool instant);
    /// The daily-trials event, with the milestone, the milestones ever and the trials begun.
    void LogTrials(std::string_view action) const;
    [[nodiscard]] PickGameCarousel& Carousel() const;

    Engine::Action<GameMode> OnPlay;
    Engine::Action<bool, bool> OnExitNeeded;
    GameMode selectedOption = GameMode::none;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    Engine::Ref<ScreenGameModesHome> screenGameModesHome;
    Engine::Ref<ScreenNoCoins> screenNoCoins;
    Engine::Ref<ScreenDailyTrialsCollect> screenDailyTrialsCollect;
    int rewardCoinsAmount = 0;
    bool playing = false;
    std::vector<Engine::Ref<UIItem>> hiddenHome;
};

}  // namespace Vessa
