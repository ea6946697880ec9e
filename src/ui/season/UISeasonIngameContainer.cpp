/*
 * Fills a level's season container when it is shown, and reaches the bar and the doubler through
 * the body it then holds. Without a body there is no animation target and ShowDouble does nothing.
 */
#include "ui/season/UISeasonIngameContainer.h"

#include "engine/canvas/RectTransform.h"

namespace Vessa {

REGISTER_COMPONENT(UISeasonIngameProgress);
REGISTER_COMPONENT(UISeasonIngameContainer);

void UISeasonIngameProgress::Describe(Engine::Fields& fields) {
    fields("seasonProgressBar", seasonProgressBar)("seasonDoublerTimer", seasonDoublerTimer);
}

void UISeasonIngameContainer::Show(bool instant) {
    // Filling comes first so that the body is there when the container appears. A body already
    // held is kept, and a fill that gave none is tried again at the next showing.
    FillBody(&SeasonDetails::uiSeasonIngameProgress);
    UIItem::Show(instant);
}

std::optional<Vector3> UISeasonIngameContainer::GetAnimationTarget() const {
    if (!body || !body->seasonProgressBar) return std::nullopt;
    return body->seasonProgressBar->Handle()->GetTransform().Position();
}

void UISeasonIngameContainer::ShowDouble(bool state) {
    if (!body || !body->seasonDoublerTimer) return;
    if (state) return body->seasonDoublerTimer->ShowWithoutTimer();
    body->seasonDoublerTimer->Hide(true);
}

}  // namespace Vessa
