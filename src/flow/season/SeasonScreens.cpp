/*
 * Fills the season's home button, pack card, windows and garage panel with their figures and
 * decides which of their buttons are seen. Each container gets its body in Show, through FillBody
 * and a field of SeasonDetails, and wires the body's buttons to its own actions there. Methods
 * that touch the body do nothing while there is none, so Show has to come before the figures are
 * set. In the details window and the garage panel, the doubler's timer and the claim button take
 * turns.
 */
#include "flow/season/SeasonScreens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Format.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/framework/UIParts.h"
#include "ui/season/SeasonBodies.h"
#include "ui/season/UISeasonWidgets.h"
#include "ui/text/AmountFormat.h"

namespace Vessa {

REGISTER_COMPONENT(UISeasonHomeButton);
REGISTER_COMPONENT(UISeasonIngamePackPopup);
REGISTER_COMPONENT(UISeasonScreenDetails);
REGISTER_COMPONENT(UISeasonScreenRewards);
REGISTER_COMPONENT(UISeasonScreenEnd);
REGISTER_COMPONENT(UISeasonShopDetails);
REGISTER_COMPONENT(UISeasonHomeContainer);
REGISTER_COMPONENT(UISeasonIngamePackPopupContainer);
REGISTER_COMPONENT(UISeasonScreenDetailsContainer);
REGISTER_COMPONENT(UISeasonScreenRewardsContainer);
REGISTER_COMPONENT(UISeasonScreenEndContainer);
REGISTER_COMPONENT(UISeasonShopDetailsContainer);
REGISTER_COMPONENT(UISeasonPrizePicture);

namespace {

// SetSeasonsBadge picks between these two: the first when the user has the sphere, the second when
// not.
constexpr Vector2 shopBadgeWithBall{-91.0f, -41.0f};
constexpr Vector2 shopBadgeAlone{0.0f, 130.0f};

// Call it after the text is set: a new text can change the label's size, and the layout around it
// has to be worked out again for its neighbours to make room. A label without a parent rebuilds
// itself alone.
void RebuildParent(const Engine::Ref<Engine::Text>& label) {
    if (!label) return;
    const Engine::Transform* parent = label->GetTransform().Parent();
    Engine::Layout::RebuildAll(parent ? parent->Object() : label->Object());
}

// A body may come without some of its labels, so a missing one is passed over.
void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

// Used by both the milestone window and the end window, so coins read the same in each. Ticket and
// pack counts are printed as plain numbers instead.
std::string SeasonCoinsLabel(int coins) {
    return fmt::format("+{}", FormatHighAmount(coins));
}

void UISeasonPrizePicture::Describe(Engine::Fields& fields) {
    fields("image", image);
}

// The sprite is looked up at each enabling, so the picture follows the season that is current
// then. With no season, or one without a prize sphere, the sprite already in place stays.
void UISeasonPrizePicture::OnEnable() {
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    if (image && details && details->prizeSphereModel != VessaSphereModels::none)
        image->sprite = SphereSprites::GetSprite(details->prizeSphereModel);
}

void UISeasonHomeButton::Describe(Engine::Fields& fields) {
    fields("button", button)("seasonProgressBar", seasonProgressBar)("seasonDoublerTimer", seasonDoublerTimer);
}

void UISeasonIngamePackPopup::Describe(Engine::Fields& fields) {
    fields("amountLabel", amountLabel)("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel);
}

void UISeasonScreenDetails::Describe(Engine::Fields& fields) {
    fields("buttonClaim", buttonClaim)("buttonExitBig", buttonExitBig)("buttonExitBigLabel", buttonExitBigLabel);
    fields("buttonExitSmall", buttonExitSmall)("buttonExitSmallLabel", buttonExitSmallLabel);
    fields("seasonProgressBar", seasonProgressBar)("seasonBadge", seasonBadge)("seasonDoublerTimer",
                                                                               seasonDoublerTimer);
}

// Reached in two ways: from the doubler's timer, through the action set in OnEnable, and from the
// container's SetDoubler when no time is left. The small exit goes with the claim button, the big
// one stands in when there is no claim.
void UISeasonScreenDetails::ShowClaim() {
    SetShown(seasonDoublerTimer, false, false);
    ShowClaimOrWayOut(true, buttonClaim, buttonExitSmall, buttonExitBig);
}

void UISeasonScreenDetails::OnEnable() {
    if (seasonDoublerTimer) seasonDoublerTimer->SetAction({*this, &UISeasonScreenDetails::ShowClaim});
}

// The timer's action points at this object, so it is taken off while the body is disabled;
// OnEnable sets it again.
void UISeasonScreenDetails::OnDisable() {
    if (seasonDoublerTimer) seasonDoublerTimer->SetAction({});
    UIItem::OnDisable();
}

void UISeasonScreenRewards::Describe(Engine::Fields& fields) {
    fields("buttonCollect", buttonCollect)("buttonCollectLabel", buttonCollectLabel);
    fields("seasonProgressBar", seasonProgressBar)("seasonBadge", seasonBadge)("milestonesRewards", milestonesRewards);
    fields("labelAmountCoins", labelAmountCoins)("labelAmountRVTickets", labelAmountRVTickets);
}

void UISeasonScreenEnd::Describe(Engine::Fields& fields) {
    fields("buttonCollect", buttonCollect)("buttonCollectLabel", buttonCollectLabel);
    fields("seasonProgressBar", seasonProgressBar)("seasonBadge", seasonBadge)("labelAmountCoins", labelAmountCoins);
}

void UISeasonShopDetails::Describe(Engine::Fields& fields) {
    fields("buttonClaim", buttonClaim)("buttonExit", buttonExit)("seasonBadge", seasonBadge);
    fields("seasonDoublerTimer", seasonDoublerTimer);
}

// Works as in the details window, but this panel has a single exit. It is passed as the big one,
// and the small one's place stays empty.
void UISeasonShopDetails::ShowClaim() {
    SetShown(seasonDoublerTimer, false, false);
    ShowClaimOrWayOut(true, buttonClaim, {}, buttonExit);
}

void UISeasonShopDetails::OnEnable() {
    if (seasonDoublerTimer) seasonDoublerTimer->SetAction({*this, &UISeasonShopDetails::ShowClaim});
}

void UISeasonShopDetails::OnDisable() {
    if (seasonDoublerTimer) seasonDoublerTimer->SetAction({});
    UIItem::OnDisable();
}

// Home's button

void UISeasonHomeContainer::Show(bool instant) {
    // The button is wired only when FillBody reports true, and before the base Show makes it
    // visible.
    if (FillBody(&SeasonDetails::uiSeasonHomeTabsButton)) WireButton(body->button, *this, action);
    UIItem::Show(instant);
}

// With zero or negative time the timer simply hides; unlike the windows' SetDoubler, there is no
// claim to offer in its place.
void UISeasonHomeContainer::SetDoubler(Engine::TimeSpan remaining) {
    if (!body || !body->seasonDoublerTimer) return;
    if (remaining > Engine::TimeSpan{}) return body->seasonDoublerTimer->Show(remaining);
    body->seasonDoublerTimer->Hide(false);
}

// The pack's card

void UISeasonIngamePackPopupContainer::Show(bool instant) {
    if (FillBody(&SeasonDetails::uiSeasonIngamePackPopup)) WireButton(body->buttonClaim, *this, OnClaim);
    UIItem::Show(instant);
}

// An amount of 5 reads "+5". Before the first Show there is no body, and the amount is dropped
// rather than kept for later.
void UISeasonIngamePackPopupContainer::SetDetails(int amount) {
    if (!body) return;
    SetLabel(body->amountLabel, fmt::format("+{}", amount));
    RebuildParent(body->amountLabel);
}

// The details

void UISeasonScreenDetailsContainer::Show(bool instant) {
    if (FillBody(&SeasonDetails::uiSeasonScreenDetails)) {
        WireButton(body->buttonClaim, *this, OnClaim);
        WireButton(body->buttonExitBig, *this, OnExit);
        WireButton(body->buttonExitSmall, *this, OnExit);
    }
    UIWindow::Show(instant);
}

void UISeasonScreenDetailsContainer::SetActions(Engine::Action<> onClaim, Engine::Action<> onExit) {
    OnClaim = std::move(onClaim);
    OnExit = std::move(onExit);
}

// With 30 minutes left the timer runs, the claim button is hidden and the big exit is shown. With
// zero or less, ShowClaim hides the timer and offers the claim.
void UISeasonScreenDetailsContainer::SetDoubler(Engine::TimeSpan remaining) {
    if (!body) return;
    if (remaining <= Engine::TimeSpan{}) return body->ShowClaim();
    if (body->seasonDoublerTimer) body->seasonDoublerTimer->Show(remaining);
    ShowClaimOrWayOut(false, body->buttonClaim, body->buttonExitSmall, body->buttonExitBig);
    // SetForStaticDetails writes its own text on this same button, so the label is set again each
    // time.
    SetLabel(body->buttonExitBigLabel, std::string(goLabel));
}

// Shows the window with nothing to claim: no timer, the caller's text on the big exit, and the bar
// at 0 whatever the player has collected.
void UISeasonScreenDetailsContainer::SetForStaticDetails(std::string_view label) {
    if (!body) return;
    SetShown(body->seasonDoublerTimer, false, true);
    ShowClaimOrWayOut(false, body->buttonClaim, body->buttonExitSmall, body->buttonExitBig);
    SetLabel(body->buttonExitBigLabel, std::string(label));
    if (body->seasonProgressBar) body->seasonProgressBar->SetProgress(0);
}

// The milestones' rewards

void UISeasonScreenRewardsContainer::Show(bool instant) {
    if (FillBody(&SeasonDetails::uiSeasonScreenRewards)) WireButton(body->buttonCollect, *this, OnCollect);
    UIWindow::Show(instant);
}

// Milestones count from 1 and the list from 0: milestone 2 turns on index 1 and turns the others
// off. A milestone of 0, or one past the list's end, leaves them all off.
void UISeasonScreenRewardsContainer::SetMilestoneReward(int milestone) {
    if (!body) return;
    for (int index = 0; index < static_cast<int>(body->milestonesRewards.size()); ++index) {
        const auto& reward = body->milestonesRewards[static_cast<std::size_t>(index)];
        if (reward) reward->Object().SetActive(milestone == index + 1);
    }
}

// Both labels are filled whichever milestone is paid; which reward is seen is left to
// SetMilestoneReward.
void UISeasonScreenRewardsContainer::SetRewardsDetails(int coins, int rvTickets) {
    if (!body) return;
    SetLabel(body->labelAmountCoins, SeasonCoinsLabel(coins));
    SetLabel(body->labelAmountRVTickets, fmt::format("+{}", rvTickets));
    RebuildParent(body->labelAmountCoins);
    RebuildParent(body->labelAmountRVTickets);
}

void UISeasonScreenRewardsContainer::ShowButton(bool state, bool instant) {
    if (body) SetShown(body->buttonCollect, state, instant);
}

// With three rewards, milestone 3 gives index 2, while 0 and 4 are out of range. Those, and an
// empty slot in the list, fall back to the window's own rectangle, so the caller has a valid
// reference in each case.
Engine::RectTransform& UISeasonScreenRewardsContainer::GetParticleSource(int milestone) const {
    if (body && milestone >= 1 && milestone <= static_cast<int>(body->milestonesRewards.size())) {
        if (const auto& reward = body->milestonesRewards[static_cast<std::size_t>(milestone - 1)]) return *reward;
    }
    return Rect();
}

// The season's end

void UISeasonScreenEndContainer::Show(bool instant) {
    if (FillBody(&SeasonDetails::uiSeasonScreenEnd)) WireButton(body->buttonCollect, *this, OnCollect);
    UIWindow::Show(instant);
}

// The label's surroundings are laid out again on each call, so a figure that grows from call to
// call keeps its room.
void UISeasonScreenEndContainer::SetRewardsDetails(int coins, int items) {
    if (!body) return;
    SetLabel(body->labelAmountCoins, SeasonCoinsLabel(coins));
    if (body->seasonProgressBar) body->seasonProgressBar->SetProgress(items);
    RebuildParent(body->labelAmountCoins);
}

// The bar's object is switched directly, so it comes and goes at once; ShowButton leaves that
// choice to its caller.
void UISeasonScreenEndContainer::ShowProgressBar(bool state) {
    if (body && body->seasonProgressBar) body->seasonProgressBar->Object().SetActive(state);
}

void UISeasonScreenEndContainer::ShowButton(bool state, bool instant) {
    if (body) SetShown(body->buttonCollect, state, instant);
}

// The coins label is a Text, so the rectangle is looked up on its object. Without a label or a
// rectangle, the window's own serves.
Engine::RectTransform& UISeasonScreenEndContainer::GetParticleSource() const {
    if (body && body->labelAmountCoins) {
        if (const auto rect = body->labelAmountCoins->Object().GetComponent<Engine::RectTransform>()) return *rect;
    }
    return Rect();
}

// The garage's panel

void UISeasonShopDetailsContainer::Show(bool instant) {
    if (FillBody(&SeasonDetails::uiSeasonShopDetails)) {
        WireButton(body->buttonClaim, *this, OnClaim);
        WireButton(body->buttonExit, *this, OnExit);
    }
    UIItem::Show(instant);
}

void UISeasonShopDetailsContainer::SetActions(Engine::Action<> onClaim, Engine::Action<> onExit) {
    OnClaim = std::move(onClaim);
    OnExit = std::move(onExit);
}

// Makes the same choice as the details window, with one exit and no label to change.
void UISeasonShopDetailsContainer::SetDoubler(Engine::TimeSpan remaining) {
    if (!body) return;
    if (remaining <= Engine::TimeSpan{}) return body->ShowClaim();
    if (body->seasonDoublerTimer) body->seasonDoublerTimer->Show(remaining);
    ShowClaimOrWayOut(false, body->buttonClaim, {}, body->buttonExit);
}

// The position is set on each call, so the badge moves when the user has gained the sphere since
// the last one.
void UISeasonShopDetailsContainer::SetSeasonsBadge(Engine::DateTime end, bool userHasSphere) {
    if (!body || !body->seasonBadge) return;
    body->seasonBadge->Show(end);
    body->seasonBadge->Rect().SetAnchoredPosition(userHasSphere ? shopBadgeWithBall : shopBadgeAlone);
}

// Hides all three at once, without a transition. A later SetDoubler decides again which of them to
// show.
void UISeasonShopDetailsContainer::HideButtons() {
    if (!body) return;
    SetShown(body->buttonClaim, false, true);
    SetShown(body->buttonExit, false, true);
    SetShown(body->seasonDoublerTimer, false, true);
}

}  // namespace Vessa
