#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "ui/season/SeasonBodies.h"
#include "ui/season/UISeasonWidgets.h"

namespace Vessa {

template <class Body>
concept SeasonBodyWithProgressBar = requires(Body& body) {
    body.seasonProgressBar;
};

template <class Body>
concept SeasonBodyWithBadge = requires(Body& body) {
    body.seasonBadge;
};

/// What the season's containers share: the body they hold once the current season's template has filled them, and
/// the setters of the progress bar and the badge of a body that has them. Without a body the setters do nothing.
template <class TBody, class TBase = UIItem>
class UISeasonContainer : public TBase {
public:
    [[nodiscard]] Engine::Ref<TBody> Body() const { return body; }

    void SetProgress(int amount) requires SeasonBodyWithProgressBar<TBody> {
        if (body && body->seasonProgressBar) body->seasonProgressBar->SetProgress(amount);
    }
    void SetProgress(int from, int to, float duration, float delay) requires SeasonBodyWithProgressBar<TBody> {
        if (body && body->seasonProgressBar) body->seasonProgressBar->SetProgress(from, to, duration, delay);
    }
    void SetCompletedMilestones(int completed) requires SeasonBodyWithProgressBar<TBody> {
        if (body && body->seasonProgressBar) body->seasonProgressBar->SetCompletedMilestones(completed);
    }
    void SetSeasonsBadge(Engine::DateTime end) requires SeasonBodyWithBadge<TBody> {
        if (body && body->seasonBadge) body->seasonBadge->Show(end);
    }

protected:
    /// The body from the template that `templatePath` of the season's details names, unless there is one already;
    /// true when it is new and wants its buttons wired.
    bool FillBody(std::string SeasonDetails::*templatePath) {
        bool made = false;
        if (!body) body = SeasonBodies::Fill<TBody>(*this, templatePath, &made);
        return made;
    }

    Engine::Ref<TBody> body;
};

}  // namespace Vessa
