/*
 * Lets the player tap a row of stars and hands the number chosen to the opener's action. Each Show
 * starts again from no stars and a disabled submit button, which the first tap on a star enables.
 * Submit and close both end in Report.
 */
#include "flow/home/ScreenRateUs.h"

#include "engine/canvas/Text.h"
#include "ui/buttons/UIButtonToggle.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenRateUs);

void ScreenRateUs::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonClose", buttonClose)("buttonSubmit", buttonSubmit)("buttonStars", buttonStars);
    fields("labelTitle", labelTitle)("labelDescription", labelDescription)("labelThankYou", labelThankYou);
    fields("labelContinue", labelContinue);
}

void ScreenRateUs::Init() {
    buttonSubmit->AddListener(*this, [this] { Report(); });
    buttonClose->AddListener(*this, [this] { Report(); });
    // Stars count from 1, the vector from 0. `star` is captured by value, so each button keeps its
    // own number.
    for (int star = 1; star <= static_cast<int>(buttonStars.size()); ++star) {
        buttonStars[static_cast<std::size_t>(star - 1)]->AddListener(*this, [this, star] { OnButtonStar(star); });
    }
    UIWindow::Init();
}

void ScreenRateUs::Show(bool instant) {
    UIWindow::Show(instant);
    Localization::Localize(labelTitle, &Localization::txtHavingFunAsk);
    Localization::Localize(labelDescription, &Localization::txtTapStarToRateUs);
    Localization::Localize(labelThankYou, &Localization::txtThankYou);
    Localization::Localize(labelContinue, &Localization::txtRate);
    SetRatedStars(0);
    buttonSubmit->SetInteractable(false);
    labelThankYou->Object().SetActive(false);
}

void ScreenRateUs::SetRatedStars(int count) {
    ratedStars = count;
    // With a count of 3, indexes 0 to 2 are lit and the rest put out, so a lower choice also
    // clears the stars lit before.
    for (int index = 0; index < static_cast<int>(buttonStars.size()); ++index) {
        buttonStars[static_cast<std::size_t>(index)]->SetToggle(index < count);
    }
}

void ScreenRateUs::OnButtonStar(int star) {
    SetRatedStars(star);
    buttonSubmit->SetInteractable(true);
    labelThankYou->Object().SetActive(true);
}

// Closing says as much as submitting: the stars chosen so far.
void ScreenRateUs::Report() {
    Hide(false);
    OnSubmit(ratedStars);
}

}  // namespace Vessa
