#include "ui/season/UISeasonIngameContainer.h"

#include "engine/canvas/RectTransform.h"
#include "ui/season/SeasonBodies.h"
#include "ui/season/UISeasonWidgets.h"

namespace Vessa {

REGISTER_COMPONENT(UISeasonIngameProgress);
REGISTER_COMPONENT(UISeasonIngameContainer);

void UISeasonIngameProgress::Describe(Engine::Fields& fields) {
    fields("seasonProgressBar", seasonProgressBar)("seasonDoublerTimer", seasonDoublerTimer);
}

void UISeasonIngameContainer::Show(bool instant) {
    if (!body) body = SeasonBodies::Fill<UISeasonIngameProgress>(*this, &SeasonDetails::uiSeasonIngameProgress);
    UIItem::Show(instant);
}

void UISeasonIngameContainer::SetCompletedMilestones(int completed) {
    if (body && body->seasonProgressBar) body->seasonProgressBar->SetCompletedMilestones(completed);
}

void UISeasonIngameContainer::SetProgress(int amount) {
    if (body && body->seasonProgressBar) body->seasonProgressBar->SetProgress(amount);
}

void UISeasonIngameContainer::SetProgress(int from, int to, float duration, float delay) {
    if (body && body->seasonProgressBar) body->seasonProgressBar->SetProgress(from, to, duration, delay);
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
