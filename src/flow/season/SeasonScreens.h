#pragma once

// The season's screens. The look changes with every season, so the interface holds only empty containers; each fills
// itself, the first time it is shown, from the template that the current season's details name. They show what their
// owners tell them and hand taps back through their callbacks. Without a season and without a body, a container shows
// empty and ignores its setters.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;
class UISeasonBadge;
class UISeasonDoublerTimer;
class UISeasonProgressBar;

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
class UISeasonHomeContainer final : public UIItem {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    void SetAction(Engine::Action<> value) { action = std::move(value); }
    void SetCompletedMilestones(int completed);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    void SetDoubler(Engine::TimeSpan remaining);

    [[nodiscard]] Engine::Ref<UISeasonHomeButton> Body() const { return body; }

private:
    Engine::Action<> action;
    Engine::Ref<UISeasonHomeButton> body;
};

class UISeasonIngamePackPopupContainer final : public UIItem {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    void SetAction(Engine::Action<> value) { OnClaim = std::move(value); }
    /// "+5".
    void SetDetails(int amount);

    [[nodiscard]] Engine::Ref<UISeasonIngamePackPopup> Body() const { return body; }

private:
    Engine::Action<> OnClaim;
    Engine::Ref<UISeasonIngamePackPopup> body;
};

class UISeasonScreenDetailsContainer final : public UIWindow {
public:
    static constexpr std::string_view goLabel = "GO!";

    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    void SetCompletedMilestones(int completed);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    /// While time is left: its countdown and the big "GO!"; else the claim and the small exit.
    void SetDoubler(Engine::TimeSpan remaining);
    void SetSeasonsBadge(Engine::DateTime end);
    /// A notice with one button that only closes it.
    void SetForStaticDetails(std::string_view label);

    [[nodiscard]] Engine::Ref<UISeasonScreenDetails> Body() const { return body; }

private:
    Engine::Action<> OnClaim;
    Engine::Action<> OnExit;
    Engine::Ref<UISeasonScreenDetails> body;
};

class UISeasonScreenRewardsContainer final : public UIWindow {
public:
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onCollect) { OnCollect = std::move(onCollect); }
    void SetProgressCompletedMilestones(int completed);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    /// Shows only the reward of milestone `milestone`, counted from 1.
    void SetMilestoneReward(int milestone);
    void SetRewardsDetails(int coins, int rvTickets);
    void SetSeasonsBadge(Engine::DateTime end);
    void ShowButton(bool state, bool instant);
    [[nodiscard]] Engine::RectTransform& GetParticleSource(int milestone) const;

    [[nodiscard]] Engine::Ref<UISeasonScreenRewards> Body() const { return body; }

    Engine::Action<> OnCollect;

private:
    Engine::Ref<UISeasonScreenRewards> body;
};

class UISeasonScreenEndContainer final : public UIWindow {
public:
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onCollect) { OnCollect = std::move(onCollect); }
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    void SetRewardsDetails(int coins, int items);
    void SetSeasonsBadge(Engine::DateTime end);
    void ShowProgressBar(bool state);
    void ShowButton(bool state, bool instant);
    [[nodiscard]] Engine::RectTransform& GetParticleSource() const;

    [[nodiscard]] Engine::Ref<UISeasonScreenEnd> Body() const { return body; }

    Engine::Action<> OnCollect;

private:
    Engine::Ref<UISeasonScreenEnd> body;
};

class UISeasonShopDetailsContainer final : public UIItem {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    void SetDoubler(Engine::TimeSpan remaining);
    void SetSeasonsBadge(Engine::DateTime end, bool userHasSphere);
    void HideButtons();

    [[nodiscard]] Engine::Ref<UISeasonShopDetails> Body() const { return body; }

private:
    Engine::Action<> OnClaim;
    Engine::Action<> OnExit;
    Engine::Ref<UISeasonShopDetails> body;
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
