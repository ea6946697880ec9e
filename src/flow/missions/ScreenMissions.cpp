/*
 * Turns calls from the window's owner into the look of two tabs and passes button presses back
 * through a set of replaceable actions. Both tabs run through the same helpers on a Side, so daily
 * and pro differ only in their template names, the pro rows' Go presses and the claim button. Init
 * must come first: it gathers the rows and reward widgets and stores the window's resting pose, on
 * which the later calls rely. The window's own animation and each tab's finished-set animation are
 * separate tweens, and a new run kills the old one of its kind.
 */
#include "flow/missions/ScreenMissions.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/layout/Layout.h"
#include "flow/missions/ScreenMissionsMission.h"
#include "progress/missions/Mission.h"
#include "progress/missions/MissionsData.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/TextTimer.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenMissions);

namespace {

constexpr float windowSeconds = 0.25f;
// A bar value up to this counts as empty, and the fill is switched off.
constexpr float noProgress = 0.0001f;
/// Where the reward stands below the rows, and how far it rises into their place when the set is done.
constexpr float rewardsLow = -196.0f;
// The reward ends at -196 + 248 = 52, with its scale grown from 1 to 1.08.
constexpr float rewardsRise = 248.0f;
constexpr float rewardsSwell = 0.08f;
// Heights for the first three rows only; placeRows leaves a further row where it is.
constexpr std::array rowHeights{110.0f, 0.0f, -110.0f};
/// How far the rows slide out to the right before the reward takes their place.
constexpr float rowsAway = 500.0f;

// The order must match the order of the children in the template, since InitSide fills
// rewardWidgets by child index and SetReward reads it by these names.
enum RewardWidget { RVLabel, RVImage, FirstPlus, CoinsLabel, CoinsImage, SecondPlus, TicketsLabel, TicketsImage };

// An amount of zero or less hides both the label and its picture; either may be absent from the
// template.
void SetAmount(const Engine::Ref<Engine::SceneObject>& label, const Engine::Ref<Engine::SceneObject>& image,
               int amount) {
    if (label) {
        label->SetActive(amount > 0);
        if (const auto text = label->GetComponent<Engine::Text>()) text->text = std::to_string(amount);
    }
    if (image) image->SetActive(amount > 0);
}

}  // namespace

void ScreenMissions::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonTabDaily", buttonTabDaily)("buttonTabPro", buttonTabPro)("buttonCollectDaily", buttonCollectDaily);
    fields("buttonCollectPro", buttonCollectPro)("buttonClaimPro", buttonClaimPro)("buttonExit", buttonExit);
    fields("buttonDebug", buttonDebug)("buttonDebug2", buttonDebug2);
    // These names fill SideNames by position, so their order must follow the order of its members;
    // two swapped names would bind the wrong objects without a compile error.
    DescribeSide(
        fields, daily,
        {"tabDaily", "containerMissionsDaily", "containerMissionsDetailsDaily", "containerNoMissionsDetailsDaily",
         "containerMissionsCollectDaily", "containerRewardsDaily", "sliderRewardsDaily", "notificationBadgeDaily"});
    DescribeSide(fields, pro,
                 {"tabPro", "containerMissionsPro", "containerMissionsDetailsPro", "containerNoMissionsDetailsPro",
                  "containerMissionsCollectPro", "containerRewardsPro", "sliderRewardsPro", "notificationBadgePro"});
    fields("missionsDailyRemainingTime", missionsDailyRemainingTime);
    fields("containerWindow", containerWindow)("containerWindowSource", containerWindowSource);
    fields("background", background);
}

void ScreenMissions::DescribeSide(Engine::Fields& fields, Side& side, const SideNames& names) {
    fields(names.tab, side.tab)(names.containerMissions, side.containerMissions);
    fields(names.containerMissionsDetails, side.containerMissionsDetails);
    fields(names.containerNoMissionsDetails, side.containerNoMissionsDetails);
    fields(names.containerMissionsCollect, side.containerMissionsCollect);
    fields(names.containerRewards, side.containerRewards)(names.sliderRewards, side.sliderRewards);
    fields(names.notificationBadge, side.notificationBadge);
}

void ScreenMissions::Init() {
    UIWindow::Init();
    // The handlers read `actions` when the button is pressed, not now, so SetActions may come
    // after Init or replace the actions later.
    const auto listen = [this](const Engine::Ref<UIButton>& button, auto method) {
        if (button) button->AddListener(*this, method);
    };
    listen(buttonClaimPro, [this] { Call(actions.onClaimPro); });
    // Both tab buttons raise the same action without telling which was pressed. The window keeps
    // no current tab and does not switch by itself: the listener has to call ShowTab.
    listen(buttonTabDaily, [this] { Call(actions.onTabChanged); });
    listen(buttonTabPro, [this] { Call(actions.onTabChanged); });
    listen(buttonCollectDaily, [this] { Call(actions.onCollect); });
    listen(buttonCollectPro, [this] { Call(actions.onCollect); });
    listen(buttonExit, [this] { Call(actions.onExit); });
    InitSide(daily, false);
    InitSide(pro, true);
    if (containerWindow) {
        // The pose from the template is the end point of the flight in. It has to be read before
        // SetWindowTransition first moves the window, or a pose from mid-flight would become the
        // resting one.
        const Engine::Transform& window = containerWindow->GetTransform();
        restPosition = window.LocalPosition();
        restRotation = window.LocalRotation();
        restScale = window.LocalScale();
    }
    canvasGroup = Object().GetComponent<Engine::CanvasGroup>();
}

void ScreenMissions::InitSide(Side& side, bool isPro) {
    // The widgets are the children of the reward container's second child. With fewer children
    // than expected the remaining entries stay null, which SetReward and SetAmount check for.
    if (side.containerRewards && side.containerRewards->GetTransform().ChildCount() > 1) {
        const Engine::Transform& widgets = side.containerRewards->GetTransform().Child(1);
        for (int index = 0; index < static_cast<int>(side.rewardWidgets.size()) && index < widgets.ChildCount();
             ++index) {
            side.rewardWidgets[index] = widgets.Child(index).Object();
        }
    }
    if (!side.containerMissions) return;
    const Engine::Transform& rows = side.containerMissions->GetTransform();
    for (int index = 0; index < rows.ChildCount(); ++index) {
        // Children without the row component are skipped. Rows are appended, so a second run would
        // list each of them twice.
        const Engine::Ref<ScreenMissionsMission> row = rows.Child(index).Object().GetComponent<ScreenMissionsMission>();
        if (!row) continue;
        side.missions.push_back(row);
        if (!isPro) continue;
        // This is the child's place in the container, while side.missions counts rows only. The
        // two agree as long as no child without the component stands before a row, and the
        // listener's index relies on that.
        row->missionIndex = index;
        row->OnMissionGo = {*this, [this](int mission) {
                                if (actions.onProMission) actions.onProMission(mission);
                            }};
    }
}

void ScreenMissions::Call(const Engine::Action<>& action) const {
    if (action) action();
}

void ScreenMissions::Show(bool instant, float delay) {
    UIWindow::Show(instant);
    // A way out may still be running; its last step would hide the window that was just shown.
    aniWindow.Kill();
    if (instant) return SetWindowTransition(1.0f);
    // The start pose is set before the wait, so the window does not stand fully open during
    // `delay`.
    SetWindowTransition(0.0f);
    aniWindow.Start(*this).Wait(delay).Value(0.0f, 1.0f, windowSeconds, Engine::Ease::OutSine,
                                             [this](float v) { SetWindowTransition(v); });
}

void ScreenMissions::Hide(bool instant) {
    aniWindow.Kill();
    // A finished-set animation is cut off where it stands. ShowCompleted sets the full pose again
    // at its next call, so nothing has to be restored here.
    daily.aniCompleted.Kill();
    pro.aniCompleted.Kill();
    if (instant) return UIWindow::Hide(true);
    // The way out starts from the fully open pose, even if the flight in was cut short. The base
    // window is hidden only after the quarter second, instantly, because the fade has been done
    // here.
    aniWindow.Start(*this)
        .Value(1.0f, 0.0f, windowSeconds, Engine::Ease::OutSine, [this](float v) { SetWindowTransition(v); })
        .Call([this] { UIWindow::Hide(true); });
}

// Places the window between the source's pose at 0 and the resting pose at 1. The source is read
// at each step, so it may move meanwhile.
void ScreenMissions::SetWindowTransition(float v) {
    const float t = Math::Clamp01(v);
    if (containerWindow && containerWindowSource) {
        const Engine::Transform& source = containerWindowSource->GetTransform();
        Engine::Transform& window = containerWindow->GetTransform();
        window.SetLocalPosition(Math::Lerp(source.LocalPosition(), restPosition, t));
        window.SetLocalScale(Math::Lerp(source.LocalScale(), restScale, t));
        window.SetLocalRotation(Math::Slerp(source.LocalRotation(), restRotation, t));
    }
    // The window is opaque after a third of the way: t = 0.2 gives 0.6, and from t = 1/3 on it is
    // 1. The background darkens late instead, by InExpo.
    if (canvasGroup) canvasGroup->alpha = Math::Clamp01(3.0f * t);
    if (background) background->color = Color::black.WithAlpha(Math::Clamp01(Engine::Eased(Engine::Ease::InExpo, t)));
}

void ScreenMissions::ShowTab(int tabIndex, bool showNotification) {
    if (daily.tab) daily.tab->SetActive(tabIndex == tabDailyIndex);
    if (pro.tab) pro.tab->SetActive(tabIndex == tabProIndex);
    // The badge tells of the other tab.
    if (daily.notificationBadge) daily.notificationBadge->SetActive(showNotification && tabIndex == tabProIndex);
    if (pro.notificationBadge) pro.notificationBadge->SetActive(showNotification && tabIndex == tabDailyIndex);
    if (buttonDebug) buttonDebug->Hide(true);
    if (buttonDebug2) buttonDebug2->Hide(true);
}

void ScreenMissions::SetDailyRemainingTime(Engine::TimeSpan duration) {
    // An inactive timer is left alone and gets no action, so the call has to be repeated once the
    // timer is active.
    if (!missionsDailyRemainingTime || !missionsDailyRemainingTime->IsActiveAndEnabled()) return;
    missionsDailyRemainingTime->StartTimer(duration);
    missionsDailyRemainingTime->SetAction({*this, [this] { Call(actions.onDailyTimerComplete); }});
}

void ScreenMissions::SetMissionDetailsDaily(const std::vector<std::shared_ptr<Mission>>& missions,
                                            const std::vector<bool>& shown, const MissionsRewards& reward) {
    SetDetails(daily, missions, shown, reward);
}

void ScreenMissions::SetMissionDetailsPro(const std::vector<std::shared_ptr<Mission>>& missions,
                                          const std::vector<bool>& shown, const MissionsRewards& reward) {
    SetDetails(pro, missions, shown, reward);
    // An empty set has nothing to skip, so the claim button goes with it.
    ShowClaimPro(!missions.empty(), true);
}

void ScreenMissions::ShowClaimPro(bool state, bool instant) {
    if (buttonClaimPro) buttonClaimPro->Show(state, instant);
}

void ScreenMissions::SetProPlayable(const std::array<bool, 3>& playable) {
    // Stops at the shorter of the two lists, so a template with fewer rows is fine.
    for (size_t index = 0; index < pro.missions.size() && index < playable.size(); ++index) {
        pro.missions[index]->SetPlayable(playable[index]);
    }
}

// `shown` tells which missions already have their check on screen, which can lag behind the
// missions' own state. A mission without an entry counts as not shown.
void ScreenMissions::SetDetails(Side& side, const std::vector<std::shared_ptr<Mission>>& missions,
                                const std::vector<bool>& shown, const MissionsRewards& reward) {
    const bool any = !missions.empty();
    if (side.containerMissionsDetails) side.containerMissionsDetails->SetActive(any);
    if (side.containerNoMissionsDetails) side.containerNoMissionsDetails->SetActive(!any);
    // With no missions the rows, the bar and the reward keep their old contents behind the
    // switched-off details.
    if (!any) return;
    int done = 0;
    for (size_t index = 0; index < side.missions.size() && index < missions.size(); ++index) {
        const bool isShown = index < shown.size() && shown[index];
        side.missions[index]->SetMission(*missions[index]);
        side.missions[index]->SetCompleted(isShown);
        done += isShown ? 1 : 0;
    }
    // The bar counts the checks: shown as {true, false, true} sets it to 2.
    if (side.sliderRewards) SetProgressValue(*side.sliderRewards, static_cast<float>(done));
    SetReward(side, reward);
}

void ScreenMissions::SetReward(Side& side, const MissionsRewards& reward) {
    auto& widgets = side.rewardWidgets;
    SetAmount(widgets[RVLabel], widgets[RVImage], reward.rvTickets);
    SetAmount(widgets[CoinsLabel], widgets[CoinsImage], reward.coins);
    SetAmount(widgets[TicketsLabel], widgets[TicketsImage], reward.tickets);
    // Each plus follows the ticket amount beside it: 1 RV ticket, 50 coins and 0 tickets show the
    // first plus and hide the second.
    if (widgets[FirstPlus]) widgets[FirstPlus]->SetActive(reward.rvTickets > 0);
    if (widgets[SecondPlus]) widgets[SecondPlus]->SetActive(reward.tickets > 0);
    // The widgets switched on or off above change the row's width, so the layout is rebuilt after
    // them.
    if (side.containerRewards) Engine::Layout::RebuildAll(side.containerRewards->Object());
}

void ScreenMissions::SetProgressValue(Engine::Slider& slider, float value) {
    if (const Engine::Ref<Engine::RectTransform> fill = slider.Fill()) fill->Object().SetActive(value > noProgress);
    slider.SetValue(value, false);
}

void ScreenMissions::ShowMissionCompletedAnimationDaily(int index, float delay) {
    if (index < static_cast<int>(daily.missions.size())) daily.missions[index]->ShowCompletedAnimation(delay);
}

void ScreenMissions::ShowMissionCompletedAnimationPro(int index, float delay) {
    if (index < static_cast<int>(pro.missions.size())) pro.missions[index]->ShowCompletedAnimation(delay);
}

void ScreenMissions::ShowCompletedDaily(bool state, bool animated, float delay) {
    ShowCompleted(daily, state, animated, delay);
}

void ScreenMissions::ShowCompletedPro(bool state, bool animated, float delay) {
    // A finished set takes the claim button away, but state false does not bring it back;
    // SetMissionDetailsPro does that with the next set.
    if (state) ShowClaimPro(false, !animated);
    ShowCompleted(pro, state, animated, delay);
}

Engine::Ref<Engine::RectTransform> ScreenMissions::RewardsContainer(int tabIndex) const {
    // Any index other than the pro tab's gives the daily side, here and in ProgressBar.
    return tabIndex == tabProIndex ? pro.containerRewards : daily.containerRewards;
}

Engine::Ref<Engine::Slider> ScreenMissions::ProgressBar(int tabIndex) const {
    return tabIndex == tabProIndex ? pro.sliderRewards : daily.sliderRewards;
}

// Moves the reward between its place below the rows at 0 and its collect place at 1; w = 0.5 gives
// a height of -72 and a scale of 1.04.
void ScreenMissions::SetCollectTransition(Side& side, float w) {
    if (!side.containerRewards) return;
    const float t = Math::Clamp01(w);
    side.containerRewards->SetAnchoredPosition({0.0f, rewardsLow + rewardsRise * t});
    side.containerRewards->GetTransform().SetLocalScale(1.0f + rewardsSwell * t);
}

void ScreenMissions::ShowCompleted(Side& side, bool state, bool animated, float delay) {
    // Puts the rows back at x = 0 as well, which undoes the slide to rowsAway.
    const auto placeRows = [&side](float scale) {
        for (size_t index = 0; index < side.missions.size() && index < rowHeights.size(); ++index) {
            side.missions[index]->Rect().SetAnchoredPosition({0.0f, rowHeights[index]});
            side.missions[index]->GetTransform().SetLocalScale(scale);
        }
    };
    const auto setPanel = [&side](bool active) {
        if (side.containerMissionsCollect) side.containerMissionsCollect->SetActive(active);
    };
    // Each path below sets the whole starting pose, so a run killed halfway leaves no trace.
    side.aniCompleted.Kill();
    if (!animated) {
        SetCollectTransition(side, state ? 1.0f : 0.0f);
        placeRows(state ? 0.0f : 1.0f);
        setPanel(state);
        return;
    }
    Engine::Tween& sequence = side.aniCompleted.Start(*this);
    sequence.Wait(std::max(delay, 0.0f));
    if (state) {
        SetCollectTransition(side, 0.0f);
        placeRows(1.0f);
        setPanel(false);
        for (size_t index = 0; index < side.missions.size(); ++index) {
            // The rows leave one after another: with three, they start at 0, 0.1 and 0.2 seconds
            // after the delay and take 0.2 each, so the last is gone at 0.4, when the reward
            // begins to rise.
            sequence.At(delay + 0.1f * static_cast<float>(index))
                .AnchorX(side.missions[index]->Rect(), rowsAway, 0.2f, Engine::Ease::InSine);
        }
        sequence.At(delay + 0.4f)
            .Value(0.0f, 1.0f, 0.3f, Engine::Ease::OutSine, [&side](float w) { SetCollectTransition(side, w); })
            .OnComplete([setPanel, placeRows] {
                // The rows wait out of sight, as the set's shown look has them, to grow back for the next set.
                placeRows(0.0f);
                // The collect panel comes up only when the reward has arrived, 0.7 seconds after
                // the delay. Both lambdas are captured by copy, since the locals are gone by then;
                // the side they refer to is a member of the window.
                setPanel(true);
            });
    } else {
        SetCollectTransition(side, 1.0f);
        placeRows(0.0f);
        setPanel(false);
        sequence.At(delay).Value(1.0f, 0.0f, 0.3f, Engine::Ease::OutSine,
                                 [&side](float w) { SetCollectTransition(side, w); });
        for (size_t index = 0; index < side.missions.size(); ++index) {
            // The first row starts to grow while the reward is still sinking, 0.1 seconds before
            // it is down. With three rows the last is full size at 0.6 seconds after the delay.
            sequence.At(delay + 0.2f + 0.1f * static_cast<float>(index))
                .Scale(side.missions[index]->Rect(), 1.0f, 0.2f, Engine::Ease::OutBack);
        }
    }
}

}  // namespace Vessa
