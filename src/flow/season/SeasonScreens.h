#pragma once

// The season's screens. The look changes with every season, so the interface holds only empty containers; each fills
// itself, the first time it is shown, from the template that the current season's details name. They show what their
// owners tell them and hand taps back through their callbacks. Without a season and without a body, a container shows
// empty and ignores its setters.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIWindow.h"
#include "ui/season/UISeasonContainer.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The body of home's season button.
class UISeasonHomeButton final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UIButton> button;
    Engine::Ref<UISeasonProgressBar> seasonProgressBar;
    Engine::Ref<UISeasonDoublerTimer> seasonDoublerTimer;
};

/// The body of the card over a season's pack in a level: the items it holds and the button that claims them.
class UISeasonIngamePackPopup final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> amountLabel;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
};

class UISeasonScreenDetails final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    /// With no time left on the doubler: its claim again.
    void ShowClaim();

    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonExitBig;
    Engine::Ref<Engine::Text> buttonExitBigLabel;
    Engine::Ref<UIButton> buttonExitSmall;
    Engine::Ref<Engine::Text> buttonExitSmallLabel;
    Engine::Ref<UISeasonProgressBar> seasonProgressBar;
    Engine::Ref<UISeasonBadge> seasonBadge;
    Engine::Ref<UISeasonDoublerTimer> seasonDoublerTimer;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class UISeasonScreenRewards final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UIButton> buttonCollect;
    Engine::Ref<Engine::Text> buttonCollectLabel;
    Engine::Ref<UISeasonProgressBar> seasonProgressBar;
    Engine::Ref<UISeasonBadge> seasonBadge;
    /// Milestone 1 first.
    std::vector<Engine::Ref<Engine::RectTransform>> milestonesRewards;
    Engine::Ref<Engine::Text> labelAmountCoins;
    Engine::Ref<Engine::Text> labelAmountRVTickets;
};

class UISeasonScreenEnd final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UIButton> buttonCollect;
    Engine::Ref<Engine::Text> buttonCollectLabel;
    Engine::Ref<UISeasonProgressBar> seasonProgressBar;
    Engine::Ref<UISeasonBadge> seasonBadge;
    Engine::Ref<Engine::Text> labelAmountCoins;
};

/// The season's corner of the garage: the time left, and the doubler's claim.
class UISeasonShopDetails final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void ShowClaim();

    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonExit;
    Engine::Ref<UISeasonBadge> seasonBadge;
    Engine::Ref<UISeasonDoublerTimer> seasonDoublerTimer;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Home's season button, with its bar to a hundred and its three milestones.
class UISeasonHomeContainer final : public UISeasonContainer<UISeasonHomeButton> {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    void SetAction(Engine::Action<> value) { action = std::move(value); }
    void SetDoubler(Engine::TimeSpan remaining);

private:
    Engine::Action<> action;
};

class UISeasonIngamePackPopupContainer final : public UISeasonContainer<UISeasonIngamePackPopup> {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    void SetAction(Engine::Action<> value) { OnClaim = std::move(value); }
    /// "+5".
    void SetDetails(int amount);

private:
    Engine::Action<> OnClaim;
};

class UISeasonScreenDetailsContainer final : public UISeasonContainer<UISeasonScreenDetails, UIWindow> {
public:
    static constexpr std::string_view goLabel = "GO!";

    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    /// While time is left: its countdown and the big "GO!"; else the claim and the small exit.
    void SetDoubler(Engine::TimeSpan remaining);
    /// A notice with one button that only closes it.
    void SetForStaticDetails(std::string_view label);

private:
    Engine::Action<> OnClaim;
    Engine::Action<> OnExit;
};

class UISeasonScreenRewardsContainer final : public UISeasonContainer<UISeasonScreenRewards, UIWindow> {
public:
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onCollect) { OnCollect = std::move(onCollect); }
    void SetProgressCompletedMilestones(int completed) { SetCompletedMilestones(completed); }
    /// Shows only the reward of milestone `milestone`, counted from 1.
    void SetMilestoneReward(int milestone);
    void SetRewardsDetails(int coins, int rvTickets);
    void ShowButton(bool state, bool instant);
    [[nodiscard]] Engine::RectTransform& GetParticleSource(int milestone) const;

    Engine::Action<> OnCollect;
};

class UISeasonScreenEndContainer final : public UISeasonContainer<UISeasonScreenEnd, UIWindow> {
public:
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onCollect) { OnCollect = std::move(onCollect); }
    void SetRewardsDetails(int coins, int items);
    void ShowProgressBar(bool state);
    void ShowButton(bool state, bool instant);
    [[nodiscard]] Engine::RectTransform& GetParticleSource() const;

    Engine::Action<> OnCollect;
};

class UISeasonShopDetailsContainer final : public UISeasonContainer<UISeasonShopDetails> {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    void SetDoubler(Engine::TimeSpan remaining);
    /// Beside the prize ball when the player has it, else in its place.
    void SetSeasonsBadge(Engine::DateTime end, bool userHasSphere);
    void HideButtons();

private:
    Engine::Action<> OnClaim;
    Engine::Action<> OnExit;
};

/// The picture of the season's prize ball, on an image beside it.
class UISeasonPrizePicture final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> image;

private:
    void OnEnable() override;
};

/// "+1,200": coins as the interface writes large amounts.
std::string SeasonCoinsLabel(int coins);

}  // namespace Vessa
