#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"

namespace Vessa {

class Mission;
class ScreenMissions;
struct MissionsRewards;

/// One visit to the missions window: it draws the sets that are due, plays the checks of missions done since the
/// last visit, pays a finished set and draws the next, skips one pro mission for free, and hands a pro mission to be
/// played to its caller.
class MediatorMissions final : public BaseMediator {
public:
    static constexpr std::string_view screenPath = "Prefabs/_UI/Missions/ScreenMissions";
    /// Pro missions come from this level on.
    static constexpr int proMissionsLevel = 20;

    using BaseMediator::BaseMediator;

    /// `delay` is kept for the callers' sake: the window shows as soon as it is loaded.
    static Engine::Ref<MediatorMissions> Create(SharedData& shared, Engine::Action<Mission&> onPlayMission,
                                                Engine::Action<> onContinue, float delay);
    void Init(Engine::Action<Mission&> onPlayMission, Engine::Action<> onContinue, float delay);

    /// Whether a mission's run can be started; none of the modes' states can yet.
    [[nodiscard]] static bool CanPlay(const Mission& mission);

private:
    void OnDestroyMediator() override;
    void OnScreenShown();
    void FillDaily();
    void FillPro();
    void NewDaily();
    void RestartDailyCountdown();
    void PlayJustCompleted(bool pro);
    void Pay(const MissionsRewards& reward, std::string_view context, int tabIndex);
    void ReportTab(int tabIndex, int action) const;
    void ReportMissions(int action, int count = 0) const;

    void Screen_OnTabChanged();
    void Screen_OnCollect();
    void Screen_OnProMission(int index);
    void Screen_OnDailyTimerComplete();
    void Screen_OnClaimPro();
    void OnClaimProGranted();
    void Screen_OnExit();

    Engine::Action<Mission&> OnPlayMission;
    Engine::Action<> OnContinue;
    int currentTabIndex = 0;
    Engine::Tween justCompleteAni;
    Engine::Ref<ScreenMissions> screenMissions;
};

}  // namespace Vessa
